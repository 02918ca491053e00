// The integrals-from-data window with 500 points: Compute from the typed box to the value on
// view, the box rewritten and the window painted, in the orders that cost the sort most
// (already sorted, all with the same X) beside a shuffled order.
#include "app/application_groups.hpp"
#include "integrals/data_integral_window.hpp"
#include "platform/doubles/recording_platform.hpp"
#include "shell/app_context.hpp"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

using namespace quantera;

namespace {

constexpr int PointCount = 500;

// 373 is prime to 500, so k * 373 mod 500 visits every X once, out of order.
int shuffledX(int k) {
    return k * 373 % PointCount;
}
int sortedX(int k) {
    return k;
}
int sameX(int) {
    return 15;
}

QString points(int (*x)(int)) {
    QString text;
    for (int k = 0; k < PointCount; ++k) {
        text += QStringLiteral("%1.25 %2.5\n").arg(x(k)).arg(k);
    }
    return text;
}

void computeFromTheBox(benchmark::State& state, int (*x)(int)) {
    RecordingPlatform platform;
    AppContext context(platform.services(), applicationGroups(), shellWindows());
    QMainWindow* window = integrals::DataIntegralWindow::open(context);
    auto* box = window->findChild<QPlainTextEdit*>(QStringLiteral("FileTextBox"));
    auto* compute = window->findChild<QPushButton*>(QStringLiteral("Compute"));
    const QString typed = points(x);
    for (auto _ : state) {
        state.PauseTiming();
        box->setPlainText(typed);
        state.ResumeTiming();
        compute->click();
        benchmark::DoNotOptimize(window->grab());
    }
    context.windows().closeAll();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

BENCHMARK_CAPTURE(computeFromTheBox, Shuffled500, shuffledX)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(computeFromTheBox, AlreadySorted500, sortedX)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(computeFromTheBox, AllSameX500, sameX)->Unit(benchmark::kMillisecond);
