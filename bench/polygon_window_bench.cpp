// The polygon window with 100 000 vertices: pasting them into the data box, computing the area
// of them all, and clearing the box, each until the window has painted.
#include "app/application_groups.hpp"
#include "geometry/irregular_polygon_window.hpp"
#include "menu_items.hpp"
#include "platform/doubles/recording_platform.hpp"
#include "shell/app_context.hpp"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

using namespace quantera;

namespace {

// Line i carries X = i mod 1000 plus .25 and Y = i / 1000 plus .5, so i = 1234 gives "234.25 1.5".
// With 100 000 lines, no vertex repeats.
QString vertices(int count) {
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QStringLiteral("%1.25 %2.5\n").arg(i % 1000).arg(i / 1000);
    }
    return text;
}

struct PolygonBench {
    PolygonBench() : window(geometry::IrregularPolygonWindow::open(context)) {
        platform.clipboard.setText(vertices(100000));
    }
    // The windows go while the context and platform they were opened with still exist. No event
    // loop is running here, so the deferred deletions have to be delivered by hand.
    ~PolygonBench() {
        context.windows().closeAll();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Grabbing renders the window at once into a pixmap, so the painting falls inside the measured
    // time without waiting for the event loop.
    void paint() { benchmark::DoNotOptimize(window->grab()); }

    // The order of these members matters: the context is built from the platform's services, and
    // the window is opened from the context.
    RecordingPlatform platform;
    AppContext context{platform.services(), applicationGroups(), shellWindows()};
    QMainWindow* window;
};

} // namespace

static void paste100000Vertices(benchmark::State& state) {
    PolygonBench bench;
    QAction* paste = menuItem(bench.window, {"&Edit", "&Paste"});
    QAction* clear = menuItem(bench.window, {"&File", "C&lear"});
    for (auto _ : state) {
        paste->trigger();
        bench.paint();
        state.PauseTiming();
        // Emptied off the clock, so that each paste starts from a cleared box instead of adding to
        // the last one.
        clear->trigger();
        state.ResumeTiming();
    }
}
BENCHMARK(paste100000Vertices)->Unit(benchmark::kMillisecond);

static void compute100000Vertices(benchmark::State& state) {
    PolygonBench bench;
    menuItem(bench.window, {"&Edit", "&Paste"})->trigger();
    auto* compute = bench.window->findChild<QPushButton*>(QStringLiteral("Command3D1"));
    for (auto _ : state) {
        compute->click();
        bench.paint();
    }
}
BENCHMARK(compute100000Vertices)->Unit(benchmark::kMillisecond);

static void clear100000Vertices(benchmark::State& state) {
    PolygonBench bench;
    QAction* paste = menuItem(bench.window, {"&Edit", "&Paste"});
    QAction* clear = menuItem(bench.window, {"&File", "C&lear"});
    for (auto _ : state) {
        state.PauseTiming();
        // The previous iteration cleared the box, so it is filled again untimed.
        paste->trigger();
        state.ResumeTiming();
        clear->trigger();
        bench.paint();
    }
}
BENCHMARK(clear100000Vertices)->Unit(benchmark::kMillisecond);

// A key typed at the end of the 100 000 lines, as the user goes on typing.
static void typeAfter100000Vertices(benchmark::State& state) {
    PolygonBench bench;
    menuItem(bench.window, {"&Edit", "&Paste"})->trigger();
    auto* box = bench.window->findChild<QPlainTextEdit*>(QStringLiteral("FileTextBox"));
    for (auto _ : state) {
        // The text goes in at the box's cursor, which the loop never moves itself, and stays
        // there: the box gains one character an iteration.
        box->insertPlainText(QStringLiteral("1"));
        bench.paint();
    }
}
BENCHMARK(typeAfter100000Vertices)->Unit(benchmark::kMillisecond);
