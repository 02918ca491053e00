// A graph module of another release, as an older install would leave it: it offers the graph
// window's interface as this program declares it, but its metadata names another interface
// number (one this program's interface has long passed). Used, it would show no graph and no
// message.
#include "integrals/graph/graph_window_module.hpp"

#include <QObject>

class StaleGraphModule final : public QObject, public quantera::integrals::GraphWindowModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUANTERA_GRAPH_WINDOW_MODULE_IID_OF(1))
    Q_INTERFACES(quantera::integrals::GraphWindowModule)

public:
    QWidget* openGraphWindow(quantera::AppContext&,
                             const quantera::integrals::GraphPoints&) override {
        return nullptr;
    }
};

#include "stale_graph_module.moc"
