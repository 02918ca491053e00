#include "integrals/graph/graph_picture.hpp"

#include "integrals/graph/graph_chart_view.hpp"
#include "integrals/graph/graph_view.hpp"

#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <utility>

namespace quantera::integrals {
namespace {

// A chart's lines and marks hidden while it lives, their legend kept.
class LinesHidden {
public:
    explicit LinesHidden(QList<QLineSeries*> series) : series_(std::move(series)) {
        for (QLineSeries* line : series_) {
            line->setOpacity(0);
        }
    }
    ~LinesHidden() {
        for (QLineSeries* line : series_) {
            line->setOpacity(1);
        }
    }
    LinesHidden(const LinesHidden&) = delete;
    LinesHidden& operator=(const LinesHidden&) = delete;

private:
    QList<QLineSeries*> series_;
};

Box boxOf(const QRectF& area) {
    return {area.left(), area.top(), area.right(), area.bottom()};
}

void drawLineWithin(QPainter& painter, const QPen& pen, const QList<QPointF>& drawnAt,
                    const QRectF& area) {
    painter.setPen(pen);
    for (qsizetype i = 1; i < drawnAt.size(); ++i) {
        const QPointF from = drawnAt[i - 1];
        const QPointF to = drawnAt[i];
        if (const auto inside = segmentInside({from.x(), from.y(), to.x(), to.y()}, boxOf(area))) {
            painter.drawLine(QPointF(inside->x0, inside->y0), QPointF(inside->x1, inside->y1));
        }
    }
}

void drawMarksWithin(QPainter& painter, const QColor& colour, qreal size,
                     const QList<QPointF>& drawnAt, const QRectF& area) {
    const qreal radius = size / 2;
    QPainterPath within;
    within.addRect(area);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // A point on the plot area's edge, or within half a pixel of it, keeps its whole mark, as on
    // the screen; the mark of a point outside is cut at the edge like the lines.
    const QRectF edge = area.adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const QPointF& at : drawnAt) {
        const QRectF mark(at - QPointF(radius, radius), QSizeF(size, size));
        if (edge.contains(at)) {
            painter.drawEllipse(mark);
        } else if (area.intersects(mark)) {
            QPainterPath cut;
            cut.addEllipse(mark);
            painter.drawPath(cut.intersected(within));
        }
    }
}

QList<QLineSeries*> linesOf(const QChart& chart) {
    QList<QLineSeries*> lines;
    for (QAbstractSeries* series : chart.series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series)) {
            lines.append(line);
        }
    }
    return lines;
}

// Where the view draws the points of `series`, in its viewport's coordinates.
QList<QPointF> drawnPoints(const GraphChartView& view, QLineSeries* series) {
    QChart* chart = view.chart();
    QList<QPointF> drawnAt;
    for (const QPointF& point : series->points()) {
        drawnAt.append(
            view.viewportTransform().map(chart->mapToScene(chart->mapToPosition(point, series))));
    }
    return drawnAt;
}

} // namespace

void paintGraphView(QPainter& painter, const QRectF& target, GraphChartView& view, qreal markSize) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF source(view.viewport()->rect());
    const QList<QLineSeries*> lines = linesOf(*view.chart());
    {
        const LinesHidden hidden(lines);
        view.render(&painter, target, source.toRect());
    }
    // The viewport's mapping into the target, as render() scales it with the aspect kept.
    const qreal scale =
        std::min(target.width() / source.width(), target.height() / source.height());
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    const QRectF plot = view.plotArea();
    for (QLineSeries* line : lines) {
        const QList<QPointF> drawnAt = drawnPoints(view, line);
        drawLineWithin(painter, line->pen(), drawnAt, plot);
        if (line->pointsVisible()) {
            drawMarksWithin(painter, line->pen().color(), markSize, drawnAt, plot);
        }
    }
    painter.restore();
}

} // namespace quantera::integrals
