#pragma once
// The graph window is a module of its own (libquantera_graph.so), the only part of the program
// that draws with the charting library: ShowGraph loads it, and with it that library, when
// the first graph is shown, so that the runs that never show one start without it.

#include "core/graph_data.hpp"

#include <QtPlugin>
#include <span>

class QWidget;

namespace quantera {

class AppContext;

namespace integrals {

// The points a graph is drawn from, each with X, the function's value and the running
// integral's value, seen where they lie: the graph window keeps the one copy of them. Measured
// points (data points rather than a formula's table) are marked where they are. The graph reads
// any X off `reading`, which it copies; without one it reads between its points.
struct GraphPoints {
    std::span<const GraphRow> rows;
    bool measured = false;
    const GraphReading* reading = nullptr;
};

// What the graph module offers: the graph window, shown as GraphWindow::open shows it.
class GraphWindowModule {
public:
    virtual ~GraphWindowModule() = default;
    virtual QWidget* openGraphWindow(AppContext& context, const GraphPoints& points) = 0;
};

} // namespace integrals
} // namespace quantera

// The module's name, and the interface it must offer. The interface's number goes up with every
// change to GraphPoints or GraphWindowModule: the loader refuses a module that names another
// number in its metadata (one left by an older install) before any of its code runs.
#define QUANTERA_GRAPH_WINDOW_MODULE "quantera_graph"
#define QUANTERA_GRAPH_WINDOW_INTERFACE 6
#define QUANTERA_GRAPH_WINDOW_MODULE_IID_OF(number)                                                \
    "io.github.quantera.QuanteraPlus.GraphWindowModule/" QUANTERA_GRAPH_WINDOW_NUMBER_TEXT(number)
#define QUANTERA_GRAPH_WINDOW_NUMBER_TEXT(number) #number
#define QUANTERA_GRAPH_WINDOW_MODULE_IID                                                           \
    QUANTERA_GRAPH_WINDOW_MODULE_IID_OF(QUANTERA_GRAPH_WINDOW_INTERFACE)
Q_DECLARE_INTERFACE(quantera::integrals::GraphWindowModule, QUANTERA_GRAPH_WINDOW_MODULE_IID)
