#pragma once

namespace quantera {

class AppContext;

namespace integrals {

class GraphWindow;

// Shows the graph window in front with the program's shared graph data, its first
// graphPointCount points; an open graph window takes them in place of its old ones and keeps its
// labels.
GraphWindow* ShowGraph(AppContext& context);

} // namespace integrals
} // namespace quantera
