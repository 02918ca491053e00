// The graph window with the most points the program hands it: opening it until it is painted,
// and one zoom step, one pan step, one trace step, Value at X and Set View from the event until
// the changed view is painted (the last three as medians of nine runs).
#include "app/application_groups.hpp"
#include "integrals/graph/graph_window.hpp"
#include "platform/doubles/recording_platform.hpp"
#include "shell/app_context.hpp"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

using namespace quantera;

namespace {

struct LargestGraph {
    LargestGraph() {
        for (int i = 0; i < 500; ++i) {
            const double x = i / 10.0;
            rows.push_back({x, std::sin(x), 1 - std::cos(x)});
        }
    }
    ~LargestGraph() {
        context.windows().closeAll();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    integrals::GraphWindow* open() { return integrals::GraphWindow::open(context, {rows, true}); }

    std::vector<GraphRow> rows;
    RecordingPlatform platform;
    AppContext context{platform.services(), applicationGroups(), shellWindows()};
};

void paintPending() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

} // namespace

static void openGraphWith500Points(benchmark::State& state) {
    LargestGraph graph;
    for (auto _ : state) {
        auto* window = graph.open();
        paintPending();
        state.PauseTiming();
        if (!window->isVisible()) {
            state.SkipWithError("the graph did not open");
        }
        window->close();
        // Outside a running event loop a closed window is deleted only when asked.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(openGraphWith500Points)->Unit(benchmark::kMillisecond);

// A notch of the wheel in the middle of the plot, in and out by turns so that the view stays
// near the whole graph.
static void zoomGraphOf500PointsOneNotch(benchmark::State& state) {
    LargestGraph graph;
    integrals::GraphChartView* view = graph.open()->chartView();
    paintPending();
    QWidget* viewport = view->viewport();
    const QPointF middle = view->plotArea().center();
    int angle = 120;
    for (auto _ : state) {
        QWheelEvent wheel(middle, viewport->mapToGlobal(middle), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        paintPending();
        angle = -angle;
    }
}
BENCHMARK(zoomGraphOf500PointsOneNotch)->Unit(benchmark::kMillisecond);

// One move of a drag with the middle button, 20 pixels to and fro, on a view zoomed in once.
static void panGraphOf500PointsOneMove(benchmark::State& state) {
    LargestGraph graph;
    integrals::GraphChartView* view = graph.open()->chartView();
    paintPending();
    QWidget* viewport = view->viewport();
    const QPointF middle = view->plotArea().center();
    view->zoom(view->valueAt(middle), Qt::Horizontal | Qt::Vertical, integrals::ZoomInFactor);
    paintPending();
    QMouseEvent press(QEvent::MouseButtonPress, middle, viewport->mapToGlobal(middle),
                      Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    qreal shift = 20;
    for (auto _ : state) {
        const QPointF to = middle + QPointF(shift, 0);
        QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton,
                         Qt::MiddleButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        paintPending();
        shift = -shift;
    }
    QMouseEvent release(QEvent::MouseButtonRelease, middle, viewport->mapToGlobal(middle),
                        Qt::MiddleButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
}
BENCHMARK(panGraphOf500PointsOneMove)->Unit(benchmark::kMillisecond);

namespace {

QAction* contextItem(integrals::GraphWindow* window, const char* name) {
    for (QAction* action : window->contextMenu()->actions()) {
        if (action->objectName() == QLatin1String(name)) {
            return action;
        }
    }
    return nullptr;
}

void pressKey(QWidget* widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

} // namespace

// One step of the trace, to the next point and back by turns, until the cursor and the status
// line are painted.
static void traceStepOf500Points(benchmark::State& state) {
    LargestGraph graph;
    integrals::GraphWindow* window = graph.open();
    paintPending();
    integrals::GraphChartView* view = window->chartView();
    view->setFocus();
    contextItem(window, "Trace")->trigger();
    paintPending();
    Qt::Key key = Qt::Key_Right;
    for (auto _ : state) {
        pressKey(view, key);
        paintPending();
        key = key == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Right;
    }
}
BENCHMARK(traceStepOf500Points)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// V with an X answered at once, read between the measured points, until the mark is painted.
static void valueAtXOf500Points(benchmark::State& state) {
    LargestGraph graph;
    integrals::GraphWindow* window = graph.open();
    paintPending();
    integrals::GraphChartView* view = window->chartView();
    view->setFocus();
    bool left = true;
    for (auto _ : state) {
        graph.platform.inputs.answers = {left ? QStringLiteral("12.34") : QStringLiteral("37.5")};
        pressKey(view, Qt::Key_V);
        paintPending();
        left = !left;
    }
}
BENCHMARK(valueAtXOf500Points)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Set View with four answers at once, two views by turns, until the new view is painted.
static void setViewOf500Points(benchmark::State& state) {
    LargestGraph graph;
    integrals::GraphWindow* window = graph.open();
    paintPending();
    QAction* setView = contextItem(window, "SetView");
    bool near = true;
    for (auto _ : state) {
        graph.platform.inputs.formAnswers = {near ? QStringList{"10", "20", "-1", "1"}
                                                  : QStringList{"0", "49.9", "-1.5", "2"}};
        setView->trigger();
        paintPending();
        near = !near;
    }
}
BENCHMARK(setViewOf500Points)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
