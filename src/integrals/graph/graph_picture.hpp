#pragma once

#include <QRectF>

class QPainter;

namespace quantera::integrals {

class GraphChartView;

// The graph as `view` shows it, drawn into `target` of any painter with its aspect kept: the
// view's chart with its texts as text, and its lines and marks (`markSize` across) drawn here,
// cut at the plot area's edges. An SVG drawing keeps no clipping, so the chart's own lines
// would run past the axes of a zoomed view.
void paintGraphView(QPainter& painter, const QRectF& target, GraphChartView& view, qreal markSize);

} // namespace quantera::integrals
