#include "integrals/show_graph.hpp"

#include "integrals/graph_window.hpp"
#include "shell/app_context.hpp"

#include <algorithm>
#include <span>
#include <vector>

namespace quantera::integrals {

GraphWindow* ShowGraph(AppContext& context, GraphSource source) {
    const GraphData& graph = context.state().graph;
    const auto count =
        static_cast<std::size_t>(std::clamp(graph.graphPointCount, 0, GraphData::Capacity));
    const auto points = [count](const std::vector<double>& values) {
        return std::span<const double>(values).first(count);
    };
    return GraphWindow::open(
        context, {points(graph.graphXValues), points(graph.graphFunctionValues),
                  points(graph.graphIntegralValues), source == GraphSource::Measurements});
}

} // namespace quantera::integrals
