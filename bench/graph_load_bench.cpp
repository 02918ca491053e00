// Opening the graph with 500 points the first time, when it loads the graph module and Qt
// Charts with it, and the openings after, each from the call until the window is painted. As
// in the program, the graph opens from an integral page already on the screen. A first load
// happens once a process: the program starts itself afresh for each of them and prints the
// medians as rows of the benchmark table (CSV, in milliseconds).
#include "app/application_groups.hpp"
#include "core/graph_data.hpp"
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

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void paintPending() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

void fillLargestGraph(GraphData& graph) {
    graph.graphPointCount = GraphData::Capacity;
    for (int i = 0; i < GraphData::Capacity; ++i) {
        const double x = i / 10.0;
        graph.graphPoints[static_cast<std::size_t>(i)] = {x, std::sin(x), 1 - std::cos(x)};
    }
}

// Milliseconds from the call until the window is painted.
double openGraph(AppContext& context) {
    QElapsedTimer timer;
    timer.start();
    QWidget* window = integrals::ShowGraph(context, integrals::GraphSource::Measurements);
    paintPending();
    const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (window == nullptr || !window->isVisible()) {
        qFatal("the graph did not open");
    }
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return elapsed;
}

// One process's openings: prints the first and the median of the later ones.
int measureOnce(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    RecordingPlatform platform;
    AppContext context{platform.services(), applicationGroups(), shellWindows()};
    fillLargestGraph(context.state().graph);
    integrals::IntegralPageWindow::open(context, integrals::algebraicPage());
    paintPending();
    const double first = openGraph(context);
    std::vector<double> later;
    for (int i = 0; i < LaterOpenings; ++i) {
        later.push_back(openGraph(context));
    }
    std::printf("%f %f\n", first, median(later));
    return 0;
}

void printRow(const char* name, int iterations, double milliseconds, const char* label) {
    std::printf("\"%s\",%d,%f,,ms,,,\"%s\"\n", name, iterations, milliseconds, label);
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--once") == 0) {
        return measureOnce(argc, argv);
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
    printRow("openGraphWith500PointsFirstLoad", Starts, median(first),
             "from an integral page: loads the graph module and Qt Charts; median of fresh starts");
    printRow("openGraphWith500PointsLater", Starts * LaterOpenings, median(later),
             "from an integral page; the module loaded");
    return 0;
}
