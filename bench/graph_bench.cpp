// Opening the graph window with the most points the program hands it, until it is painted.
#include "app/groups.hpp"
#include "integrals/graph_window.hpp"
#include "platform/doubles/recording_platform.hpp"
#include "shell/app_context.hpp"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

using namespace quantera;

static void OpenGraphWith500Points(benchmark::State& state) {
    std::vector<double> x(500), function(500), integral(500);
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = static_cast<double>(i) / 10;
        function[i] = std::sin(x[i]);
        integral[i] = 1 - std::cos(x[i]);
    }
    RecordingPlatform platform;
    AppContext context(platform.services(), applicationGroups(), shellWindows());
    for (auto _ : state) {
        auto* graph = integrals::GraphWindow::open(context, {x, function, integral});
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        state.PauseTiming();
        if (!graph->isVisible()) {
            state.SkipWithError("the graph did not open");
        }
        graph->close();
        // Outside a running event loop a closed window is deleted only when asked.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(OpenGraphWith500Points)->Unit(benchmark::kMillisecond);
