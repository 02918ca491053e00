#pragma once

#include "core/export.hpp"
#include "integrals/graph/axis_scale.hpp"
#include "integrals/graph/graph_view.hpp"

#include <QChartView>
#include <QColor>
#include <QList>
#include <memory>
#include <optional>

class QLineSeries;
class QRubberBand;
class QValueAxis;

namespace quantera::integrals {

// A point read off the graph: a dot of its line's colour on each curve at X, and while the
// graph is traced the cursor, a vertical line at X.
struct ReadMark {
    struct Dot {
        double value = 0;
        QColor colour;
    };
    double x = 0;
    QList<Dot> dots;
    bool cursor = false;
};

// The view of a graph that the user looks closer with. The wheel zooms about the pointer
// (with Shift only X, with Ctrl only Y); a drag with the left button zooms into the rectangle
// it draws; a drag with the middle button, or with the left while Space is held, moves the
// view; a double-click returns to the graph's own axes. With the focus, which it takes by Tab
// and shows with the focus ring of every control, + and - zoom about the middle, the arrow keys
// move the view by a tenth and Home returns. Every view shows round axis ends; printing and copying
// take it as it is.
class QUANTERA_EXPORT GraphChartView : public QChartView {
    Q_OBJECT
public:
    GraphChartView(QValueAxis* xAxis, QValueAxis* yAxis, QWidget* parent);

    // Shows `chart`, which the view then owns, in place of the blank one it was made with.
    void placeChart(std::unique_ptr<QChart> chart);

    // The graph's own axes, where Home returns; shows them.
    void setHomeScales(const AxisScale& x, const AxisScale& y);
    void resetView();
    // Zooms `axes` by `factor` (below 1 closer) about `anchor`, a point of values.
    void zoom(QPointF anchor, Qt::Orientations axes, double factor);
    void zoomTo(ViewRange x, ViewRange y);
    // Shows the ranges with their ends as they are, not rounded.
    void showExactly(ViewRange x, ViewRange y);
    void moveView(double xShift, double yShift);
    // Moves the view along X, by a whole share of it, as far as it takes to show `x`.
    void bringIntoView(double x);
    // The mark drawn over the graph (not into pictures); nothing for none.
    void setReadMark(std::optional<ReadMark> mark);
    const std::optional<ReadMark>& readMark() const { return mark_; }
    // The line whose marks, `size` across, are drawn whole where their point lies on the edge
    // of the plot area, which the chart would cut to a half or a quarter.
    void markWholeAtTheEdge(const QLineSeries* line, qreal size);

    ViewRange xRange() const;
    ViewRange yRange() const;
    // The X axis of the view the user chose; nothing while the graph shows its own axes.
    const std::optional<ViewAxis>& chosenXAxis() const { return chosenX_; }
    // The plot area in the viewport's coordinates, the values at one of its points, and the
    // values one pixel spans.
    QRectF plotArea() const;
    QPointF valueAt(QPointF position) const;
    QPointF positionOf(QPointF value) const;
    QPointF valuesPerPixel() const;

signals:
    void viewChanged();
    // The pointer moved over the plot area, to these values; or it left the plot area.
    void pointerOver(QPointF value);
    void pointerLeft();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    enum class Drag { None, Rectangle, Move };

    void showRanges(ViewRange x, ViewRange y);
    // Both axes as given, kept until the next view.
    void showAxes(const ViewAxis& x, const ViewAxis& y);
    void changeRanges(ViewRange x, ViewRange y);
    void viewShown();
    void zoomAboutMiddle(double factor);
    void startDrag(Drag drag, QPoint at);
    void endDrag();
    QRectF rectangleTo(QPoint at) const;
    void followPointer(QPoint at);
    void paintReadMark(QPainter& painter) const;
    void paintEdgeMarks(QPainter& painter) const;

    QValueAxis* xAxis_;
    QValueAxis* yAxis_;
    AxisScale homeX_;
    AxisScale homeY_;
    std::optional<ViewAxis> chosenX_;
    std::optional<ReadMark> mark_;
    const QLineSeries* edgeMarked_ = nullptr;
    qreal edgeMarkSize_ = 0;
    QRubberBand* rubberBand_;
    Drag drag_ = Drag::None;
    QPoint dragOrigin_;
    ViewRange dragStartX_;
    ViewRange dragStartY_;
    QPointF dragValuesPerPixel_;
    bool spaceHeld_ = false;
    // Where the pointer is over the viewport, while it is.
    std::optional<QPoint> pointer_;
    // Wheel turns smaller than a notch, as a touchpad sends them, until they make a step.
    int wheelRest_ = 0;
};

} // namespace quantera::integrals
