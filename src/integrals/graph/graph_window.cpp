#include "integrals/graph/graph_window.hpp"

#include "core/numbers.hpp"
#include "integrals/data_points.hpp"
#include "integrals/graph/axis_scale.hpp"
#include "integrals/graph/chart_look.hpp"
#include "integrals/graph/graph_area.hpp"
#include "integrals/graph/graph_chart_view.hpp"
#include "integrals/graph/graph_export.hpp"
#include "integrals/graph/graph_picture.hpp"
#include "integrals/graph/graph_view.hpp"
#include "integrals/graph/label_editor.hpp"
#include "integrals/graph_reading.hpp"
#include "integrals/integral_pages.hpp"
#include "integrals/window_names.hpp"
#include "services/form_widgets.hpp"
#include "shell/app_context.hpp"

#include <QAccessible>
#include <QAction>
#include <QAreaSeries>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace quantera::integrals {
namespace {

const QString Title = toQt(GraphWindowTitle);

// Measured points are marked each; more than this many are marked only while their marks
// stay apart.
constexpr qsizetype MarkAllUpTo = 200;
constexpr qreal MarkSize = 8;

// Its colour and width come with the chart's look (integrals/chart_look.hpp).
QLineSeries* makeSeries(QChart* chart) {
    auto* series = new QLineSeries(chart);
    // The chart reads the size of a series' marks when the series joins it, and draws a line's
    // marks with that size as their radius.
    series->setMarkerSize(MarkSize / 2);
    chart->addSeries(series);
    return series;
}

// An area under the lines, from its edge down or up to the axis, without a legend entry.
QAreaSeries* makeArea(QChart* chart) {
    auto* area = new QAreaSeries(new QLineSeries(chart), new QLineSeries(chart));
    area->setParent(chart);
    chart->addSeries(area);
    return area;
}

// The lines join the chart again after the areas, so that they are drawn over them.
void drawOnTop(QChart* chart, QLineSeries* line) {
    chart->removeSeries(line);
    chart->addSeries(line);
}

// Whether the marks of neighbouring points in view stay apart, `perPixel` values a pixel.
bool marksApart(const QList<QPointF>& points, QPointF perPixel, ViewRange x, ViewRange y) {
    const auto inView = [x, y](QPointF point) {
        return point.x() >= x.low && point.x() <= x.high && point.y() >= y.low &&
               point.y() <= y.high;
    };
    for (qsizetype i = 1; i < points.size(); ++i) {
        if (!inView(points[i - 1]) || !inView(points[i])) {
            continue;
        }
        const QPointF apart = points[i] - points[i - 1];
        if (std::hypot(apart.x() / perPixel.x(), apart.y() / perPixel.y()) < MarkSize) {
            return false;
        }
    }
    return true;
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

QList<QPointF> finitePoints(std::span<const GraphRow> rows, double GraphRow::*value) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(rows.size()));
    for (const GraphRow& row : rows) {
        if (std::isfinite(row.x) && std::isfinite(row.*value)) {
            points.append({row.x, row.*value});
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
    return niceAxisScale(lowest, highest);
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

// The reading handed over with the points, or, without one, the kept points read between them.
GraphReading readingOf(const GraphPoints& points, std::span<const GraphRow> kept) {
    if (points.reading != nullptr && points.reading->rowAt) {
        return *points.reading;
    }
    return {[kept](double x) { return interpolatedRow(kept, x); },
            points.measured ? &dataValueText : nullptr};
}

// Where the first save dialog opens: where the last data file was opened or saved.
QString firstSaveFolder(AppContext& context) {
    const std::string& last = context.state().files.lastFolder;
    return last.empty() ? context.platform().files.defaultFolder() : toQt(last);
}

} // namespace

GraphWindow::GraphWindow(AppContext& context, const GraphPoints& points)
    : AppWindow(context, Title), chart_(new QChart), chartToPlace_(chart_),
      function_(makeSeries(chart_)), integral_(makeSeries(chart_)), areaAbove_(makeArea(chart_)),
      areaBelow_(makeArea(chart_)), xAxis_(new QValueAxis(chart_)), yAxis_(new QValueAxis(chart_)),
      view_(new GraphChartView(xAxis_, yAxis_, this)), labels_(defaultGraphLabels()),
      files_(context.platform(), firstSaveFolder(context)) {
    chart_->legend()->setAlignment(Qt::AlignBottom);
    drawOnTop(chart_, function_);
    drawOnTop(chart_, integral_);
    for (QAreaSeries* area : {areaAbove_, areaBelow_}) {
        for (QLegendMarker* marker : chart_->legend()->markers(area)) {
            marker->setVisible(false);
        }
    }
    applyChartLook(*chart_, screenLook(palette()));
    keepPoints(points);
    // The scales are set before the axes join the chart, which would otherwise lay out their
    // labels for each setting.
    view_->setHomeScales(scaleOf(functionPoints_, integralPoints_, &xOf),
                         scaleOf(functionPoints_, integralPoints_, &yOf));
    chart_->addAxis(xAxis_, Qt::AlignBottom);
    chart_->addAxis(yAxis_, Qt::AlignLeft);
    for (QAbstractSeries* series :
         std::initializer_list<QAbstractSeries*>{areaAbove_, areaBelow_, function_, integral_}) {
        series->attachAxis(xAxis_);
        series->attachAxis(yAxis_);
    }
    view_->viewport()->installEventFilter(this);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setAccessibleName(QStringLiteral("Graph"));
    view_->markWholeAtTheEdge(function_, MarkSize);
    view_->setMinimumSize(320, 240);
    setCentralWidget(view_);
    buildContextMenu();
    buildStatusLine();
    connect(view_, &GraphChartView::viewChanged, this, &GraphWindow::showView);
    connect(view_, &GraphChartView::pointerOver, this, &GraphWindow::showPointer);
    connect(view_, &GraphChartView::pointerLeft, pointerText_, &QLabel::clear);
    connect(chart_, &QChart::plotAreaChanged, this, &GraphWindow::markPoints);
    view_->installEventFilter(this);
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
    placeOnScreen(QSize(820, 600));
}

GraphWindow* GraphWindow::open(AppContext& context, const GraphPoints& points) {
    if (auto* open = context.windows().find<GraphWindow>(GraphWindowName)) {
        open->showPoints(points);
    }
    return context.windows().showSingle(
        GraphWindowName, [&context, &points] { return new GraphWindow(context, points); });
}

void GraphWindow::keepPoints(const GraphPoints& points) {
    points_.assign(points.rows.begin(), points.rows.end());
    measured_ = points.measured;
    reading_ = readingOf(points, points_);
    tracing_ = false;
    tracedPoint_ = 0;
    read_.reset();
    functionPoints_ = finitePoints(points_, &GraphRow::function);
    integralPoints_ = finitePoints(points_, &GraphRow::integral);
    const AreaOutline outline = areaOutline(points_);
    const std::vector<double> axis(outline.x.size(), 0.0);
    areaX_ = finitePoints(outline.x, axis);
    aboveEdge_ = finitePoints(outline.x, outline.above);
    belowEdge_ = finitePoints(outline.x, outline.below);
}

void GraphWindow::showArea() {
    areaAbove_->upperSeries()->replace(aboveEdge_);
    areaAbove_->lowerSeries()->replace(areaX_);
    areaBelow_->upperSeries()->replace(areaX_);
    areaBelow_->lowerSeries()->replace(belowEdge_);
}

void GraphWindow::showPoints(const GraphPoints& points) {
    keepPoints(points);
    traceItem_->setChecked(false);
    copyValuesItem_->setEnabled(false);
    readingText_->clear();
    view_->setReadMark(std::nullopt);
    if (!chartToPlace_) {
        function_->replace(functionPoints_);
        integral_->replace(integralPoints_);
        showArea();
    }
    view_->setHomeScales(scaleOf(functionPoints_, integralPoints_, &xOf),
                         scaleOf(functionPoints_, integralPoints_, &yOf));
}

// Every change of size lays out the axes and the lines afresh, so the graph joins its view,
// and the points their lines, only once the view has its size on the screen.
void GraphWindow::showEvent(QShowEvent* event) {
    AppWindow::showEvent(event);
    if (chartToPlace_) {
        view_->placeChart(std::move(chartToPlace_));
        function_->replace(functionPoints_);
        integral_->replace(integralPoints_);
        showArea();
    }
}

QAction* GraphWindow::addContextItem(const QString& caption, const QString& name) {
    auto* action = new QAction(caption, view_);
    action->setObjectName(name);
    view_->addAction(action);
    contextMenu_->addAction(action);
    return action;
}

// One menu for the window's life: a screen reader keeps the items of the first menu it saw.
// The keys of its items act while the chart has the focus.
void GraphWindow::buildContextMenu() {
    contextMenu_ = new QMenu(this);
    contextMenu_->setObjectName(QStringLiteral("GraphMenu"));
    traceItem_ = addContextItem(QStringLiteral("&Trace"), QStringLiteral("Trace"));
    traceItem_->setCheckable(true);
    traceItem_->setShortcut(Qt::Key_T);
    connect(traceItem_, &QAction::toggled, this,
            [this](bool on) { on ? startTrace() : endTrace(); });
    QAction* valueAt = addContextItem(QStringLiteral("&Value at X…"), QStringLiteral("ValueAtX"));
    valueAt->setShortcut(Qt::Key_V);
    connect(valueAt, &QAction::triggered, this, &GraphWindow::askValueAtX);
    connect(addContextItem(QStringLiteral("&Set View…"), QStringLiteral("SetView")),
            &QAction::triggered, this, &GraphWindow::askView);
    copyValuesItem_ = addContextItem(QStringLiteral("&Copy Values"), QStringLiteral("CopyValues"));
    copyValuesItem_->setEnabled(false);
    connect(copyValuesItem_, &QAction::triggered, this, &GraphWindow::copyValues);
    shadeItem_ = addContextItem(QStringLiteral("Sh&ade Area"), QStringLiteral("ShadeArea"));
    shadeItem_->setCheckable(true);
    shadeItem_->setChecked(true);
    connect(shadeItem_, &QAction::toggled, this, [this](bool on) {
        areaAbove_->setVisible(on);
        areaBelow_->setVisible(on);
    });
    contextMenu_->addSeparator();
    connect(addContextItem(QStringLiteral("Save &Picture As…"), QStringLiteral("SavePicture")),
            &QAction::triggered, this, [this] { files_.savePicture(drawing(), *view_, Title); });
    connect(addContextItem(QStringLiteral("Save &Data As…"), QStringLiteral("SaveData")),
            &QAction::triggered, this, [this] { files_.saveData(graphCsvText(points_)); });
    contextMenu_->addSeparator();
    connect(addContextItem(QStringLiteral("&Reset View"), QStringLiteral("ResetView")),
            &QAction::triggered, view_, &GraphChartView::resetView);
    for (QAction* action : view_->actions()) {
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { contextMenu_->popup(view_->viewport()->mapToGlobal(at)); });
}

// The cursor starts at the table point nearest the middle of the view, or where it stood.
void GraphWindow::startTrace() {
    if (points_.empty()) {
        traceItem_->setChecked(false);
        return;
    }
    tracing_ = true;
    const ViewRange x = view_->xRange();
    traceTo(read_ ? nearestPoint(points_, read_->x)
                  : nearestPoint(points_, x.low / 2 + x.high / 2));
}

// Escape ends the trace by unchecking its item, whose change ends it.
void GraphWindow::endTrace() {
    if (traceItem_->isChecked()) {
        traceItem_->setChecked(false);
        return;
    }
    tracing_ = false;
    if (read_) {
        showReading(*read_, false);
    }
}

bool GraphWindow::traceKey(const QKeyEvent& key) {
    if (!tracing_ || key.modifiers() != Qt::NoModifier) {
        return false;
    }
    switch (key.key()) {
    case Qt::Key_Left:
        traceTo(tracedPoint_ > 0 ? tracedPoint_ - 1 : 0);
        return true;
    case Qt::Key_Right:
        traceTo(std::min(tracedPoint_ + 1, points_.size() - 1));
        return true;
    case Qt::Key_Home:
        traceTo(0);
        return true;
    case Qt::Key_End:
        traceTo(points_.size() - 1);
        return true;
    case Qt::Key_Escape:
        endTrace();
        return true;
    default:
        return false;
    }
}

void GraphWindow::traceTo(std::size_t point) {
    tracedPoint_ = point;
    showReading(points_[point], true);
}

void GraphWindow::askValueAtX() {
    const QString proposed = read_ ? toQt(PatternText(read_->x, patterns::TableColumn)) : QString();
    const QString answer = context().platform().inputs.ask(QStringLiteral("X ="),
                                                           QStringLiteral("Value at X"), proposed);
    if (answer.isEmpty()) {
        return;
    }
    const Outcome<GraphRow> read = reading_.rowAt(EntryNumber(toStd(answer)));
    if (const GraphRow* row = accepted(read)) {
        tracedPoint_ = nearestPoint(points_, row->x);
        showReading(*row, tracing_);
    }
}

// The point in the status line, marked on both curves, kept in view, and told to a screen
// reader by the chart's description.
void GraphWindow::showReading(const GraphRow& row, bool cursor) {
    read_ = row;
    readingText_->setText(toQt(pointReadingText(row, reading_)));
    copyValuesItem_->setEnabled(true);
    view_->bringIntoView(row.x);
    view_->setReadMark(ReadMark{
        row.x,
        {{row.function, function_->pen().color()}, {row.integral, integral_->pen().color()}},
        cursor});
    describeChart();
}

// The four boxes hold the view as it is, to fifteen digits.
void GraphWindow::askView() {
    const ViewRange x = view_->xRange();
    const ViewRange y = view_->yRange();
    QStringList prompts;
    for (std::string_view box : ViewBoxes) {
        prompts.append(toQt(box));
    }
    const QStringList proposed{toQt(significantText(x.low)), toQt(significantText(x.high)),
                               toQt(significantText(y.low)), toQt(significantText(y.high))};
    const std::optional<QStringList> answers =
        context().platform().inputs.askAll(QStringLiteral("Set View"), prompts, proposed);
    if (!answers || answers->size() != qsizetype(ViewBoxes.size())) {
        return;
    }
    std::array<std::string, ViewBoxes.size()> texts;
    for (std::size_t box = 0; box < texts.size(); ++box) {
        texts[box] = toStd(answers->at(qsizetype(box)));
    }
    const Outcome<TypedView> typed = typedView(texts);
    if (const TypedView* view = accepted(typed)) {
        view_->showExactly(view->x, view->y);
    }
}

void GraphWindow::copyValues() {
    context().platform().clipboard.setText(readingText_->text());
}

// The point read, if any, then what the chart shows.
void GraphWindow::describeChart() {
    const std::string shows =
        graphDescription(labels_.functionLegend, labels_.integralLegend,
                         roundViewAxis(view_->xRange().low, view_->xRange().high),
                         roundViewAxis(view_->yRange().low, view_->yRange().high), points_.size());
    const QString description =
        read_ ? readingText_->text() + QStringLiteral(". ") + toQt(shows) : toQt(shows);
    if (view_->accessibleDescription() != description) {
        view_->setAccessibleDescription(description);
        QAccessibleEvent changed(view_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

// The pointer's values on the left, the X range of a chosen view on the right; both plain
// labels, which a screen reader reads as text.
void GraphWindow::buildStatusLine() {
    pointerText_ = new QLabel(this);
    pointerText_->setObjectName(QStringLiteral("PointerPosition"));
    readingText_ = new QLabel(this);
    readingText_->setObjectName(QStringLiteral("PointRead"));
    readingText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    viewText_ = new QLabel(this);
    viewText_->setObjectName(QStringLiteral("ViewRange"));
    statusBar()->addWidget(pointerText_, 1);
    statusBar()->addWidget(readingText_);
    statusBar()->addPermanentWidget(viewText_);
}

void GraphWindow::showPointer(QPointF value) {
    if (tracing_) {
        const std::size_t nearest = nearestPoint(points_, value.x());
        if (nearest != tracedPoint_) {
            traceTo(nearest);
        }
    }
    const QPointF perPixel = view_->valuesPerPixel();
    pointerText_->setText(toQt(pointerText(value.x(), value.y(), perPixel.x(), perPixel.y())));
}

void GraphWindow::showView() {
    const std::optional<ViewAxis>& chosen = view_->chosenXAxis();
    viewText_->setText(chosen ? toQt(viewRangeText(*chosen)) : QString());
    markPoints();
    describeChart();
}

void GraphWindow::markPoints() {
    const bool marked = measured_ && (functionPoints_.size() <= MarkAllUpTo ||
                                      marksApart(functionPoints_, view_->valuesPerPixel(),
                                                 view_->xRange(), view_->yRange()));
    if (function_->pointsVisible() != marked) {
        function_->setPointsVisible(marked);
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
    describeChart();
}

// The screen follows a change of the colour scheme.
void GraphWindow::changeEvent(QEvent* event) {
    AppWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyChartLook(*chart_, screenLook(palette()));
    }
}

// The view answers a resting pointer by hiding every tip, as no item of the chart has one;
// the window answers first.
bool GraphWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::KeyPress &&
        traceKey(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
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

// Every picture of the graph is dark on white, whichever scheme the screen shows.
void GraphWindow::paintGraph(QPainter& painter, const QRectF& target) const {
    const PaperLook paper(*chart_);
    paintGraphView(painter, target, *view_, MarkSize);
}

Drawing GraphWindow::drawing() const {
    return {QSizeF(view_->viewport()->size()),
            [this](QPainter& painter, const QRectF& target) { paintGraph(painter, target); }};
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
    job->printDrawing(drawing());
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
