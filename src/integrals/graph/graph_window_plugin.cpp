// The graph module's entry: the object that the program's loader finds in it.
#include "integrals/graph/graph_window.hpp"
#include "integrals/graph/graph_window_module.hpp"

#include <QObject>

namespace quantera::integrals {

class GraphWindowPlugin final : public QObject, public GraphWindowModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUANTERA_GRAPH_WINDOW_MODULE_IID)
    Q_INTERFACES(quantera::integrals::GraphWindowModule)

public:
    QWidget* openGraphWindow(AppContext& context, const GraphPoints& points) override {
        return GraphWindow::open(context, points);
    }
};

} // namespace quantera::integrals

#include "graph_window_plugin.moc"
