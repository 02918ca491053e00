// The program's peak memory (VmHWM) at the contents panel, and after opening every window once
// as a user would: each group from the contents panel; on the algebraic integral page the
// integral of X^2, its table and its graph, then the data-points window; the irregular polygon
// from the geometry panel. It runs the program's own windows with the Qt platform on the
// display it is given, the graph module loaded from the build as the program loads it, and
// prints the two figures, in MiB, as rows of the benchmark table (CSV). With --steps it also
// prints the resident and peak memory after each step, for finding where memory goes.
#include "app/application_groups.hpp"
#include "every_window_walk.hpp"
#include "platform/qt_platform.hpp"
#include "shell/app_context.hpp"
#include "shell/cover.hpp"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <cstdio>
#include <cstring>

using namespace quantera;

namespace {

double statusMiB(const char* field) {
    return statusKiB(field) / 1024;
}

// Lets the windows be shown and painted, with the X server's answers; with `steps` it prints
// the resident and peak memory after the step.
void settle(const char* step, bool steps) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 60) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (steps) {
        std::printf("# %-32s resident %5.1f MiB (heap and stacks %5.1f, files %5.1f, shared "
                    "memory %5.1f), peak %5.1f MiB\n",
                    step, statusMiB("VmRSS:"), statusMiB("RssAnon:"), statusMiB("RssFile:"),
                    statusMiB("RssShmem:"), statusMiB("VmHWM:"));
    }
}

void printRow(const char* name, double mebibytes, const QString& label) {
    std::printf("\"%s\",1,%f,,MiB,,,\"%s\"\n", name, mebibytes, qPrintable(label));
}

} // namespace

int main(int argc, char** argv) {
    const bool steps = argc > 1 && std::strcmp(argv[1], "--steps") == 0;
    QApplication application(argc, argv);
    QtPlatform platform({QStringLiteral(QUANTERA_BUILT_MODULES)});
    AppContext context(platform.services(), applicationGroups(), shellWindows());
    Walk walk(context, [steps](const char* step) { settle(step, steps); });

    QWidget* cover = Cover::open(context);
    settle("cover", steps);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(cover, &enter);
    settle("contents panel", steps);
    const double atContents = statusMiB("VmHWM:");

    walk.everyWindow();
    const double afterAll = statusMiB("VmHWM:");

    const QString bridge = QAccessible::isActive() ? QStringLiteral("accessibility bridge on")
                                                   : QStringLiteral("accessibility bridge off");
    std::printf("name,iterations,real_time,cpu_time,time_unit,bytes_per_second,items_per_second,"
                "label\n");
    printRow("peakMemoryAtContentsPanel", atContents, bridge);
    printRow("peakMemoryAfterEveryWindow", afterAll,
             QStringLiteral("rise %1 MiB over the contents panel; ratio %2")
                 .arg(afterAll - atContents, 0, 'f', 1)
                 .arg(afterAll / atContents, 0, 'f', 2));
    return 0;
}
