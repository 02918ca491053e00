// Opening the graph with 500 points the first time, when it loads the graph module and Qt
// Charts with it, and the openings after, each from the call until the window is painted. As
// in the program, the graph opens from an integral page already on the screen. A first load
// happens once a process: the program starts itself afresh for each of them and prints the
// medians as rows of the benchmark table (CSV, in milliseconds).
#include "app/groups.hpp"
#include "integrals/graph_data.hpp"
#include "integrals/integral_page_window.hpp"
#include "integrals/integral_pages.hpp"
#include "integrals/show_graph.hpp"
#include "platform/doubles/recording_platform.hpp"
#include "shell/app_context.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace quantera;

namespace {

constexpr int Starts = 15;
constexpr int LaterOpenings = 20;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void PaintPending() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

void FillLargestGraph(integrals::GraphData& graph) {
    graph.graphPointCount = 500;
    for (int i = 1; i <= 500; ++i) {
        const double x = (i - 1) / 10.0;
        graph.graphXValues[i] = x;
        graph.graphFunctionValues[i] = std::sin(x);
        graph.graphIntegralValues[i] = 1 - std::cos(x);
    }
}

// Milliseconds from the call until the window is painted.
double OpenGraph(AppContext& context) {
    QElapsedTimer timer;
    timer.start();
    QWidget* window = integrals::ShowGraph(context, integrals::GraphSource::Measurements);
    PaintPending();
    const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (window == nullptr || !window->isVisible()) {
        qFatal("the graph did not open");
    }
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return elapsed;
}

// One process's openings: prints the first and the median of the later ones.
int MeasureOnce(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    RecordingPlatform platform;
    AppContext context{platform.services(), applicationGroups()};
    FillLargestGraph(context.state().graph);
    integrals::IntegralPageWindow::open(context, integrals::AlgebraicPage());
    PaintPending();
    const double first = OpenGraph(context);
    std::vector<double> later;
    for (int i = 0; i < LaterOpenings; ++i) {
        later.push_back(OpenGraph(context));
    }
    std::printf("%f %f\n", first, Median(later));
    return 0;
}

void PrintRow(const char* name, int iterations, double milliseconds, const char* label) {
    std::printf("\"%s\",%d,%f,,ms,,,\"%s\"\n", name, iterations, milliseconds, label);
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--once") == 0) {
        return MeasureOnce(argc, argv);
    }
    QCoreApplication application(argc, argv);
    std::vector<double> first, later;
    for (int start = 0; start < Starts; ++start) {
        QProcess once;
        once.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--once")});
        if (!once.waitForFinished(60000) || once.exitCode() != 0) {
            std::fprintf(stderr, "a measuring start failed: %s\n",
                         once.readAllStandardError().constData());
            return 1;
        }
        const QList<QByteArray> numbers = once.readAllStandardOutput().trimmed().split(' ');
        first.push_back(numbers.value(0).toDouble());
        later.push_back(numbers.value(1).toDouble());
    }
    std::printf("name,iterations,real_time,cpu_time,time_unit,bytes_per_second,items_per_second,"
                "label\n");
    PrintRow("OpenGraphWith500PointsFirstLoad", Starts, Median(first),
             "from an integral page: loads the graph module and Qt Charts; median of fresh starts");
    PrintRow("OpenGraphWith500PointsLater", Starts * LaterOpenings, Median(later),
             "from an integral page; the module loaded");
    return 0;
}
