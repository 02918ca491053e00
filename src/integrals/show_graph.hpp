#pragma once

namespace quantera {

class AppContext;

namespace integrals {

class GraphWindow;

// Opens the graph window on the program's shared graph data, points 1 to graphPointCount;
// an open graph window only comes to the front, keeping the data it opened with.
GraphWindow* ShowGraph(AppContext& context);

} // namespace integrals
} // namespace quantera
