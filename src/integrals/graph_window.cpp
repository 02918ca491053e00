#include "integrals/graph_window.hpp"

#include "core/numbers.hpp"
#include "integrals/axis_scale.hpp"
#include "integrals/label_editor.hpp"
#include "services/form_widgets.hpp"
#include "shell/app_context.hpp"

#include <QChartView>
#include <QHelpEvent>
#include <QLineSeries>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace quantera::integrals {
namespace {

const QColor FunctionColour(Qt::blue);
const QColor IntegralColour(Qt::red);

// Lines as wide as the toolkit draws them by default, which stay clear on an ordinary screen;
// on a denser screen and in print they widen with the scale.
QLineSeries* makeSeries(const QColor& colour, QChart* chart) {
    auto* series = new QLineSeries(chart);
    QPen pen(colour);
    pen.setWidthF(2);
    pen.setCosmetic(false);
    series->setPen(pen);
    chart->addSeries(series);
    return series;
}

void setScale(QValueAxis* axis, const AxisScale& scale) {
    axis->setRange(scale.low, scale.high);
    axis->setTickCount(scale.tickCount);
}

// The scale is set before the axis joins the chart, which would otherwise lay out its labels
// for each setting.
QValueAxis* makeAxis(Qt::Alignment side, const AxisScale& scale, QChart* chart) {
    auto* axis = new QValueAxis(chart);
    axis->setLabelFormat(QStringLiteral("%.6g"));
    setScale(axis, scale);
    chart->addAxis(axis, side);
    return axis;
}

// Points whose X or value is not a finite number cannot be placed; they are left out.
QList<QPointF> finitePoints(std::span<const double> x, std::span<const double> y) {
    QList<QPointF> points;
    const std::size_t count = std::min(x.size(), y.size());
    points.reserve(static_cast<qsizetype>(count));
    for (std::size_t i = 0; i < count; ++i) {
        if (std::isfinite(x[i]) && std::isfinite(y[i])) {
            points.append({x[i], y[i]});
        }
    }
    return points;
}

double xOf(const QPointF& point) {
    return point.x();
}

double yOf(const QPointF& point) {
    return point.y();
}

AxisScale scaleOf(const QList<QPointF>& a, const QList<QPointF>& b,
                  double (*coordinate)(const QPointF&)) {
    if (a.isEmpty() && b.isEmpty()) {
        return {};
    }
    double lowest = std::numeric_limits<double>::max();
    double highest = std::numeric_limits<double>::lowest();
    for (const QList<QPointF>* points : {&a, &b}) {
        for (const QPointF& point : *points) {
            lowest = std::min(lowest, coordinate(point));
            highest = std::max(highest, coordinate(point));
        }
    }
    return NiceAxisScale(lowest, highest);
}

// The value of the point of `series` whose X lies nearest to `x`.
double valueNear(const QLineSeries* series, double x) {
    const QList<QPointF> points = series->points();
    const auto nearest = std::min_element(points.begin(), points.end(), [x](auto a, auto b) {
        return std::abs(a.x() - x) < std::abs(b.x() - x);
    });
    return nearest == points.end() ? std::nan("") : nearest->y();
}

// How far from a line, in pixels, the pointer still shows the tip.
constexpr qreal TipReach = 6;

qreal distanceToStretch(const QPointF& point, const QPointF& start, const QPointF& end) {
    const QPointF along = end - start;
    const qreal length2 = QPointF::dotProduct(along, along);
    const qreal t = length2 == 0
                        ? 0
                        : std::clamp(QPointF::dotProduct(point - start, along) / length2, 0.0, 1.0);
    return QLineF(point, start + t * along).length();
}

QString numberText(double value) {
    return toQt(GeneralNumberText(value));
}

} // namespace

GraphWindow::GraphWindow(AppContext& context, const GraphPoints& points)
    : AppWindow(context, QStringLiteral("Graphs of Function and Definite Integral")),
      view_(new QChartView(this)), chart_(new QChart), chartToPlace_(chart_),
      labels_(DefaultGraphLabels()), functionPoints_(finitePoints(points.x, points.function)),
      integralPoints_(finitePoints(points.x, points.integral)) {
    chart_->legend()->setAlignment(Qt::AlignBottom);
    function_ = makeSeries(FunctionColour, chart_);
    integral_ = makeSeries(IntegralColour, chart_);
    xAxis_ = makeAxis(Qt::AlignBottom, scaleOf(functionPoints_, integralPoints_, &xOf), chart_);
    yAxis_ = makeAxis(Qt::AlignLeft, scaleOf(functionPoints_, integralPoints_, &yOf), chart_);
    for (QLineSeries* series : {function_, integral_}) {
        series->attachAxis(xAxis_);
        series->attachAxis(yAxis_);
    }
    // Moves without a button pressed let a tip go as soon as the pointer leaves its point.
    view_->viewport()->setMouseTracking(true);
    view_->viewport()->installEventFilter(this);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setAccessibleName(QStringLiteral("Graph"));
    view_->setMinimumSize(320, 240);
    setCentralWidget(view_);
    setMenus({
        menu(QStringLiteral("&File"),
             {printCommand(QStringLiteral("&Print"), [this] { print(); }),
              command(QStringLiteral("&Return to Work Sheet"), [this] { close(); })}),
        menu(QStringLiteral("&Edit"),
             {command(QStringLiteral("Copy To C&lipboard"), [this] { copyToClipboard(); }),
              command(QStringLiteral("C&hange Labels"), [this] { changeLabels(); })}),
    });
    applyLabels(labels_);
    // A graph has no natural size: it takes a good share of the screen and opens in its middle.
    placeOnScreen(QSize(820, 580));
}

GraphWindow* GraphWindow::open(AppContext& context, const GraphPoints& points) {
    if (auto* open = context.windows().find<GraphWindow>(QStringLiteral("KNOPF3"))) {
        open->showPoints(points);
    }
    return context.windows().showSingle(
        QStringLiteral("KNOPF3"), [&context, &points] { return new GraphWindow(context, points); });
}

void GraphWindow::showPoints(const GraphPoints& points) {
    functionPoints_ = finitePoints(points.x, points.function);
    integralPoints_ = finitePoints(points.x, points.integral);
    setScale(xAxis_, scaleOf(functionPoints_, integralPoints_, &xOf));
    setScale(yAxis_, scaleOf(functionPoints_, integralPoints_, &yOf));
    if (!chartToPlace_) {
        function_->replace(functionPoints_);
        integral_->replace(integralPoints_);
    }
}

// Every change of size lays out the axes and the lines afresh, so the graph joins its view,
// and the points their lines, only once the view has its size on the screen.
void GraphWindow::showEvent(QShowEvent* event) {
    AppWindow::showEvent(event);
    if (chartToPlace_) {
        view_->setChart(chartToPlace_.release());
        function_->replace(functionPoints_);
        integral_->replace(integralPoints_);
    }
}

void GraphWindow::applyLabels(const GraphLabels& labels) {
    labels_ = labels;
    chart_->setTitle(toQt(labels.title));
    yAxis_->setTitleText(toQt(labels.leftTitle));
    xAxis_->setTitleText(toQt(labels.bottomTitle));
    function_->setName(toQt(labels.functionLegend));
    integral_->setName(toQt(labels.integralLegend));
    chart_->update();
}

// The view answers a resting pointer by hiding every tip, as no item of the chart has one;
// the window answers first.
bool GraphWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_->viewport() && event->type() == QEvent::ToolTip) {
        showPointTip(*static_cast<QHelpEvent*>(event));
        return true;
    }
    return AppWindow::eventFilter(watched, event);
}

// The pointer need not be on a line: the tip names the table point at the nearer end of the
// nearest stretch of either line within a few pixels, and goes when the pointer leaves them.
void GraphWindow::showPointTip(const QHelpEvent& help) {
    const std::optional<double> x = pointNear(view_->mapToScene(help.pos()));
    if (!x) {
        QToolTip::hideText();
        return;
    }
    const QString tip = QStringLiteral("X = %1\nF(X) = %2\nIntegral = %3")
                            .arg(numberText(*x), numberText(valueNear(function_, *x)),
                                 numberText(valueNear(integral_, *x)));
    const int reach = static_cast<int>(TipReach);
    QToolTip::showText(help.globalPos(), tip, view_->viewport(),
                       QRect(help.pos() - QPoint(reach, reach), QSize(2 * reach, 2 * reach)));
}

std::optional<double> GraphWindow::pointNear(const QPointF& scenePosition) const {
    std::optional<double> nearestX;
    qreal nearest = TipReach;
    for (QLineSeries* series : {function_, integral_}) {
        const QList<QPointF> points = series->points();
        QList<QPointF> drawnAt;
        drawnAt.reserve(points.size());
        for (const QPointF& point : points) {
            drawnAt.append(chart_->mapToScene(chart_->mapToPosition(point, series)));
        }
        for (qsizetype i = 0; i < drawnAt.size(); ++i) {
            const qsizetype next = std::min(i + 1, drawnAt.size() - 1);
            const qreal distance = distanceToStretch(scenePosition, drawnAt[i], drawnAt[next]);
            if (distance <= nearest) {
                nearest = distance;
                const bool nearerNext = QLineF(scenePosition, drawnAt[next]).length() <
                                        QLineF(scenePosition, drawnAt[i]).length();
                nearestX = points[nearerNext ? next : i].x();
            }
        }
    }
    return nearestX;
}

void GraphWindow::paintGraph(QPainter& painter, const QRectF& target) const {
    painter.setRenderHint(QPainter::Antialiasing);
    view_->render(&painter, target, view_->viewport()->rect());
}

QImage GraphWindow::picture() const {
    QImage image(view_->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintGraph(painter, QRectF(image.rect()));
    return image;
}

void GraphWindow::print() {
    BusyCursor busy(context().platform().cursor);
    std::unique_ptr<PrintJob> job = context().platform().printers.startJob();
    job->printDrawing(
        {QSizeF(view_->viewport()->size()),
         [this](QPainter& painter, const QRectF& target) { paintGraph(painter, target); }});
    job->end();
}

void GraphWindow::copyToClipboard() {
    context().platform().clipboard.setImage(picture());
}

void GraphWindow::changeLabels() {
    LabelEditor* editor = LabelEditor::open(context(), *this);
    connect(editor, &LabelEditor::labelsChosen, this, &GraphWindow::applyLabels,
            Qt::UniqueConnection);
}

} // namespace quantera::integrals
