#pragma once

#include "core/export.hpp"

class QWidget;

namespace quantera {

class AppContext;

namespace integrals {

// Where the shared graph data come from: a formula's table (the integral pages), or measured
// data points, which the graph marks each.
enum class GraphSource { Formula, Measurements };

// Shows the graph window in front with the program's shared graph data, its first
// graphPointCount points; an open graph window takes them in place of its old ones and keeps its
// labels. The first graph loads the graph module; when it cannot be loaded a message says why,
// and nothing else changes (nullptr).
QUANTERA_EXPORT QWidget* ShowGraph(AppContext& context, GraphSource source = GraphSource::Formula);

} // namespace integrals
} // namespace quantera
