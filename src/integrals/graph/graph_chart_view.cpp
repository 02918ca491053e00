#include "integrals/graph/graph_chart_view.hpp"

#include "services/focus_style.hpp"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineSeries>
#include <QPainter>
#include <QRubberBand>
#include <QValueAxis>
#include <QWheelEvent>
#include <cmath>

namespace quantera::integrals {
namespace {

// A mouse wheel turns 120 units a notch; a touchpad sends less at a time.
constexpr int WheelNotch = 120;
constexpr int WheelStep = WheelNotch / 4;
// A rectangle side shorter than this keeps that axis as it is, so that a nearly straight drag
// zooms one axis and never narrows the other to a sliver; shorter both ways, it is a click.
constexpr int SmallestRectangleSide = 12;
const QString HomeLabelFormat = QStringLiteral("%.6g");

void showHomeScale(QValueAxis* axis, const AxisScale& scale) {
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setLabelFormat(HomeLabelFormat);
    axis->setRange(scale.low, scale.high);
    axis->setTickCount(scale.tickCount);
}

// The range and the tick interval change in the order that never pairs a wide range with a
// narrow interval, which would be a great many ticks to lay out.
void showViewAxis(QValueAxis* axis, const ViewAxis& view) {
    const bool narrower = view.high - view.low < axis->max() - axis->min();
    if (narrower) {
        axis->setRange(view.low, view.high);
    }
    axis->setTickAnchor(std::round(view.low / view.tickInterval) * view.tickInterval);
    axis->setTickInterval(view.tickInterval);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setLabelFormat(QStringLiteral("%.%1g").arg(view.labelDigits));
    if (!narrower) {
        axis->setRange(view.low, view.high);
    }
}

ViewRange rangeOf(const QValueAxis* axis) {
    return {axis->min(), axis->max()};
}

double middleOf(ViewRange range) {
    return range.low / 2 + range.high / 2;
}

// Larger than the marks of measured points, so that a dot read on one of them shows round it.
constexpr qreal ReadDotRadius = 6;

} // namespace

GraphChartView::GraphChartView(QValueAxis* xAxis, QValueAxis* yAxis, QWidget* parent)
    : QChartView(parent), xAxis_(xAxis), yAxis_(yAxis),
      rubberBand_(new QRubberBand(QRubberBand::Rectangle, viewport())) {
    setFocusPolicy(Qt::StrongFocus);
    // Moves without a button pressed keep the status line and the point tip up to date.
    viewport()->setMouseTracking(true);
}

// QChartView gives up its chart when it takes another, and no one else holds the blank one.
void GraphChartView::placeChart(std::unique_ptr<QChart> chart) {
    const std::unique_ptr<QChart> blank(this->chart());
    setChart(chart.release());
}

void GraphChartView::setHomeScales(const AxisScale& x, const AxisScale& y) {
    homeX_ = x;
    homeY_ = y;
    resetView();
}

void GraphChartView::resetView() {
    showHomeScale(xAxis_, homeX_);
    showHomeScale(yAxis_, homeY_);
    chosenX_.reset();
    viewShown();
}

// Every way into a view ends here, and roundViewAxis holds it to the floor and the double range.
void GraphChartView::showRanges(ViewRange x, ViewRange y) {
    showAxes(roundViewAxis(x.low, x.high), roundViewAxis(y.low, y.high));
}

void GraphChartView::showAxes(const ViewAxis& x, const ViewAxis& y) {
    showViewAxis(xAxis_, x);
    showViewAxis(yAxis_, y);
    chosenX_ = x;
    viewShown();
}

// The values under a resting pointer change with the view.
void GraphChartView::viewShown() {
    emit viewChanged();
    if (pointer_) {
        followPointer(*pointer_);
    }
}

void GraphChartView::zoom(QPointF anchor, Qt::Orientations axes, double factor) {
    const ViewRange x = xRange();
    const ViewRange y = yRange();
    changeRanges(axes & Qt::Horizontal ? zoomedRange(x, anchor.x(), factor) : x,
                 axes & Qt::Vertical ? zoomedRange(y, anchor.y(), factor) : y);
}

void GraphChartView::zoomTo(ViewRange x, ViewRange y) {
    showRanges(x, y);
}

void GraphChartView::showExactly(ViewRange x, ViewRange y) {
    showAxes(exactViewAxis(x.low, x.high), exactViewAxis(y.low, y.high));
}

void GraphChartView::moveView(double xShift, double yShift) {
    changeRanges(movedRange(xRange(), xShift), movedRange(yRange(), yShift));
}

// Steps of a tenth keep the cursor a tenth inside the edge it went past, as an arrow key would.
void GraphChartView::bringIntoView(double x) {
    const ViewRange range = xRange();
    const double span = range.high - range.low;
    if (!std::isfinite(x) || !(span > 0) || (x >= range.low && x <= range.high)) {
        return;
    }
    const double past = x < range.low ? x - range.low : x - range.high;
    const double shift = std::ceil(std::abs(past) / (MoveShare * span) + 1) * MoveShare * span;
    moveView(past < 0 ? -shift : shift, 0);
}

void GraphChartView::markWholeAtTheEdge(const QLineSeries* line, qreal size) {
    edgeMarked_ = line;
    edgeMarkSize_ = size;
}

void GraphChartView::setReadMark(std::optional<ReadMark> mark) {
    mark_ = std::move(mark);
    viewport()->update();
}

// A zoom past its limit, or a move past the double range, leaves the view as it is.
void GraphChartView::changeRanges(ViewRange x, ViewRange y) {
    if (x != xRange() || y != yRange()) {
        showRanges(x, y);
    }
}

void GraphChartView::zoomAboutMiddle(double factor) {
    zoom({middleOf(xRange()), middleOf(yRange())}, Qt::Horizontal | Qt::Vertical, factor);
}

ViewRange GraphChartView::xRange() const {
    return rangeOf(xAxis_);
}

ViewRange GraphChartView::yRange() const {
    return rangeOf(yAxis_);
}

QRectF GraphChartView::plotArea() const {
    return viewportTransform().mapRect(chart()->mapRectToScene(chart()->plotArea()));
}

QPointF GraphChartView::valueAt(QPointF position) const {
    const QRectF area = plotArea();
    const ViewRange x = xRange();
    const ViewRange y = yRange();
    return {x.low + (position.x() - area.left()) / area.width() * (x.high - x.low),
            y.high - (position.y() - area.top()) / area.height() * (y.high - y.low)};
}

QPointF GraphChartView::positionOf(QPointF value) const {
    const QRectF area = plotArea();
    const ViewRange x = xRange();
    const ViewRange y = yRange();
    return {area.left() + (value.x() - x.low) / (x.high - x.low) * area.width(),
            area.top() + (y.high - value.y()) / (y.high - y.low) * area.height()};
}

QPointF GraphChartView::valuesPerPixel() const {
    const QRectF area = plotArea();
    const ViewRange x = xRange();
    const ViewRange y = yRange();
    return {(x.high - x.low) / area.width(), (y.high - y.low) / area.height()};
}

void GraphChartView::wheelEvent(QWheelEvent* event) {
    const QPoint turned = event->angleDelta();
    // Some systems turn Shift and the wheel into a sideways turn.
    wheelRest_ += turned.y() != 0 ? turned.y() : turned.x();
    const int steps = wheelRest_ / WheelStep;
    wheelRest_ -= steps * WheelStep;
    event->accept();
    if (steps == 0) {
        return;
    }
    Qt::Orientations axes = Qt::Horizontal | Qt::Vertical;
    if (event->modifiers() & Qt::ShiftModifier) {
        axes = Qt::Horizontal;
    } else if (event->modifiers() & Qt::ControlModifier) {
        axes = Qt::Vertical;
    }
    const double notches = double(steps * WheelStep) / WheelNotch;
    zoom(valueAt(event->position()), axes, std::pow(ZoomInFactor, notches));
}

void GraphChartView::startDrag(Drag drag, QPoint at) {
    drag_ = drag;
    dragOrigin_ = at;
    dragStartX_ = xRange();
    dragStartY_ = yRange();
    dragValuesPerPixel_ = valuesPerPixel();
    if (drag == Drag::Move) {
        viewport()->setCursor(Qt::ClosedHandCursor);
    } else {
        rubberBand_->setGeometry(QRect(at, QSize()));
        rubberBand_->show();
    }
}

void GraphChartView::endDrag() {
    drag_ = Drag::None;
    rubberBand_->hide();
    if (spaceHeld_) {
        viewport()->setCursor(Qt::OpenHandCursor);
    } else {
        viewport()->unsetCursor();
    }
}

// The rectangle from where the drag began to `at`, kept inside the plot area.
QRectF GraphChartView::rectangleTo(QPoint at) const {
    return QRectF(dragOrigin_, at).normalized().intersected(plotArea());
}

void GraphChartView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && spaceHeld_)) {
        startDrag(Drag::Move, at);
    } else if (event->button() == Qt::LeftButton && plotArea().contains(at)) {
        startDrag(Drag::Rectangle, at);
    } else {
        QChartView::mousePressEvent(event);
        return;
    }
    event->accept();
}

void GraphChartView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (drag_ == Drag::Move) {
        const QPoint moved = at - dragOrigin_;
        showRanges(movedRange(dragStartX_, -moved.x() * dragValuesPerPixel_.x()),
                   movedRange(dragStartY_, moved.y() * dragValuesPerPixel_.y()));
    } else if (drag_ == Drag::Rectangle) {
        rubberBand_->setGeometry(rectangleTo(at).toRect());
    }
    followPointer(at);
    QChartView::mouseMoveEvent(event);
}

void GraphChartView::mouseReleaseEvent(QMouseEvent* event) {
    if (drag_ == Drag::None) {
        QChartView::mouseReleaseEvent(event);
        return;
    }
    if (drag_ == Drag::Rectangle) {
        const QRectF chosen = rectangleTo(event->position().toPoint());
        const bool wide = chosen.width() >= SmallestRectangleSide;
        const bool tall = chosen.height() >= SmallestRectangleSide;
        if (wide || tall) {
            const QPointF topLeft = valueAt(chosen.topLeft());
            const QPointF bottomRight = valueAt(chosen.bottomRight());
            zoomTo(wide ? rangeBetween(topLeft.x(), bottomRight.x()) : xRange(),
                   tall ? rangeBetween(topLeft.y(), bottomRight.y()) : yRange());
        }
    }
    endDrag();
    event->accept();
}

void GraphChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QChartView::mouseDoubleClickEvent(event);
        return;
    }
    endDrag();
    resetView();
    event->accept();
}

void GraphChartView::keyPressEvent(QKeyEvent* event) {
    const ViewRange x = xRange();
    const ViewRange y = yRange();
    switch (event->key()) {
    case Qt::Key_Plus:
        zoomAboutMiddle(ZoomInFactor);
        break;
    case Qt::Key_Minus:
        zoomAboutMiddle(1 / ZoomInFactor);
        break;
    case Qt::Key_Left:
        moveView(-MoveShare * (x.high - x.low), 0);
        break;
    case Qt::Key_Right:
        moveView(MoveShare * (x.high - x.low), 0);
        break;
    case Qt::Key_Up:
        moveView(0, MoveShare * (y.high - y.low));
        break;
    case Qt::Key_Down:
        moveView(0, -MoveShare * (y.high - y.low));
        break;
    case Qt::Key_Home:
        resetView();
        break;
    case Qt::Key_Escape:
        if (drag_ == Drag::None) {
            QChartView::keyPressEvent(event);
            return;
        }
        endDrag();
        break;
    case Qt::Key_Space:
        if (!event->isAutoRepeat()) {
            spaceHeld_ = true;
            if (drag_ == Drag::None) {
                viewport()->setCursor(Qt::OpenHandCursor);
            }
        }
        break;
    case Qt::Key_F10:
        if (event->modifiers() != Qt::ShiftModifier) {
            QChartView::keyPressEvent(event);
            return;
        }
        {
            // The context menu's key on keyboards without one.
            const QPoint middle = viewport()->rect().center();
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, middle,
                                   viewport()->mapToGlobal(middle));
            QApplication::sendEvent(viewport(), &menu);
        }
        break;
    default:
        QChartView::keyPressEvent(event);
        return;
    }
    event->accept();
}

void GraphChartView::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        spaceHeld_ = false;
        if (drag_ == Drag::None) {
            viewport()->unsetCursor();
        }
        event->accept();
        return;
    }
    QChartView::keyReleaseEvent(event);
}

void GraphChartView::focusInEvent(QFocusEvent* event) {
    QChartView::focusInEvent(event);
    viewport()->update();
}

void GraphChartView::focusOutEvent(QFocusEvent* event) {
    spaceHeld_ = false;
    QChartView::focusOutEvent(event);
    viewport()->update();
}

// The ring is drawn over the viewport, not into the scene, so pictures and print leave it out.
void GraphChartView::paintEvent(QPaintEvent* event) {
    QChartView::paintEvent(event);
    QPainter painter(viewport());
    if (edgeMarked_ != nullptr && edgeMarked_->pointsVisible()) {
        paintEdgeMarks(painter);
    }
    if (mark_) {
        paintReadMark(painter);
    }
    if (hasFocus()) {
        paintFocusRing(painter, viewport()->rect(), palette());
    }
}

// Over the chart's own half marks, whole ones of the same colour and size.
void GraphChartView::paintEdgeMarks(QPainter& painter) const {
    const QRectF area = plotArea();
    const qreal radius = edgeMarkSize_ / 2;
    const QRectF inner = area.adjusted(radius, radius, -radius, -radius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(edgeMarked_->pen().color());
    for (const QPointF& point : edgeMarked_->points()) {
        const QPointF centre = positionOf(point);
        const bool onTheEdge = centre.x() >= area.left() - 0.5 &&
                               centre.x() <= area.right() + 0.5 && centre.y() >= area.top() - 0.5 &&
                               centre.y() <= area.bottom() + 0.5 && !inner.contains(centre);
        if (onTheEdge) {
            painter.drawEllipse(centre, radius, radius);
        }
    }
    painter.restore();
}

// The cursor in the text colour, each dot ringed in the ground's colour so that it stands out
// on its line in either scheme; all within the plot area.
void GraphChartView::paintReadMark(QPainter& painter) const {
    const QRectF area = plotArea();
    const qreal at = positionOf({mark_->x, 0}).x();
    if (at < area.left() - ReadDotRadius || at > area.right() + ReadDotRadius) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(
        area.adjusted(-ReadDotRadius, -ReadDotRadius, ReadDotRadius, ReadDotRadius));
    if (mark_->cursor && at >= area.left() && at <= area.right()) {
        QPen cursor(palette().color(QPalette::WindowText), 1, Qt::DashLine);
        painter.setPen(cursor);
        painter.drawLine(QPointF(at, area.top()), QPointF(at, area.bottom()));
    }
    for (const ReadMark::Dot& dot : mark_->dots) {
        const QPointF centre = positionOf({mark_->x, dot.value});
        if (!std::isfinite(centre.y()) || centre.y() < area.top() - ReadDotRadius ||
            centre.y() > area.bottom() + ReadDotRadius) {
            continue;
        }
        painter.setPen(QPen(palette().color(QPalette::Base), 2));
        painter.setBrush(dot.colour);
        painter.drawEllipse(centre, ReadDotRadius, ReadDotRadius);
    }
    painter.restore();
}

void GraphChartView::followPointer(QPoint at) {
    pointer_ = at;
    if (plotArea().contains(at)) {
        emit pointerOver(valueAt(at));
    } else {
        emit pointerLeft();
    }
}

bool GraphChartView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave) {
        pointer_.reset();
        emit pointerLeft();
    }
    return QChartView::viewportEvent(event);
}

} // namespace quantera::integrals
