/*
 * Loads the graph module through the platform and hands it a view of the shared graph points. If
 * loading fails, the user gets a message and the graph data are not touched.
 */
#include "integrals/show_graph.hpp"

#include "integrals/graph/graph_window_module.hpp"
#include "integrals/integral_pages.hpp"
#include "services/form_widgets.hpp"
#include "shell/app_context.hpp"

#include <QObject>
#include <algorithm>
#include <span>
#include <vector>

namespace quantera::integrals {
namespace {

// The graph module, or nothing once the user has been told why it cannot be loaded.
GraphWindowModule* graphModule(Platform& platform) {
    const Modules::Loaded loaded =
        platform.modules.load(QStringLiteral(QUANTERA_GRAPH_WINDOW_MODULE),
                              QStringLiteral(QUANTERA_GRAPH_WINDOW_MODULE_IID));
    // The cast gives null both when nothing was loaded and when the loaded object lacks the
    // expected interface. The instance itself tells the two apart: null reports the loader's fault
    // text, anything else a release mismatch.
    auto* module = qobject_cast<GraphWindowModule*>(loaded.instance);
    if (module == nullptr) {
        const QString reason =
            loaded.instance == nullptr
                ? loaded.fault
                : QStringLiteral("the module %1 is of another release of the program.")
                      .arg(QStringLiteral(QUANTERA_GRAPH_WINDOW_MODULE));
        platform.messages.show({QStringLiteral("The graph cannot be shown: ") + reason,
                                toQt(GraphWindowTitle), MessageButtons::Ok, MessageIcon::Stop,
                                std::nullopt});
    }
    return module;
}

} // namespace

QWidget* ShowGraph(AppContext& context, GraphSource source) {
    GraphWindowModule* module = graphModule(context.platform());
    if (module == nullptr) {
        return nullptr;
    }
    const GraphData& graph = context.state().graph;
    // Taking more points than the span holds would be undefined, so the count is limited first: -1
    // becomes 0, and anything above Capacity becomes Capacity.
    const auto count =
        static_cast<std::size_t>(std::clamp(graph.graphPointCount, 0, GraphData::Capacity));
    // The points and the reading are passed without copying; both still belong to the shared
    // state.
    return module->openGraphWindow(context, {std::span(graph.graphPoints).first(count),
                                             source == GraphSource::Measurements, &graph.reading});
}

} // namespace quantera::integrals
