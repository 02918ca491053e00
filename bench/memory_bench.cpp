// The program's peak memory (VmHWM) at the contents panel, and after opening every window once
// as a user would: each group from the contents panel; on the algebraic integral page the
// integral of X^2, its table and its graph, then the data-points window; the irregular polygon
// from the geometry panel. It runs the program's own windows with the Qt platform on the
// display it is given, the graph module loaded from the build as the program loads it, and
// prints the two figures, in MiB, as rows of the benchmark table (CSV). With --steps it also
// prints the resident and peak memory after each step, for finding where memory goes.
#include "app/application_groups.hpp"
#include "menu_items.hpp"
#include "platform/qt_platform.hpp"
#include "shell/app_context.hpp"
#include "shell/cover.hpp"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <cstdio>
#include <cstring>

using namespace quantera;

namespace {

// A field of /proc/self/status in MiB.
double statusMiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        qFatal("cannot read /proc/self/status");
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(static_cast<qsizetype>(std::strlen(field)))
                       .trimmed()
                       .split(' ')
                       .front()
                       .toDouble() /
                   1024;
        }
    }
    qFatal("no %s in /proc/self/status", field);
}

// Lets the windows be shown and painted, with the X server's answers.
void letEventsSettle() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 60) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

class Walk {
public:
    Walk(AppContext& context, bool steps) : context_(context), steps_(steps) {}

    QWidget* window(const char* name) const {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget* found = context_.windows().find(QString::fromLatin1(name));
        if (found == nullptr) {
            qFatal("window %s is not open", name);
        }
        return found;
    }

    template <class Control> Control* control(const char* windowName, const char* name) const {
        auto* found = window(windowName)->findChild<Control*>(QString::fromLatin1(name));
        if (found == nullptr) {
            qFatal("no %s in %s", name, windowName);
        }
        return found;
    }

    void press(const char* windowName, const char* button) {
        control<QAbstractButton>(windowName, button)->click();
        settle(button);
    }

    void type(const char* windowName, const char* box, const char* text) {
        control<QLineEdit>(windowName, box)->setText(QString::fromLatin1(text));
    }

    void choose(const char* windowName, const QStringList& captions) {
        QAction* found = menuItem(window(windowName), captions);
        if (found == nullptr) {
            qFatal("no menu item %s in %s", qPrintable(captions.join(QStringLiteral(" > "))),
                   windowName);
        }
        found->trigger();
        settle(qPrintable(captions.join(QStringLiteral(" > "))));
    }

    void settle(const char* step) {
        letEventsSettle();
        if (steps_) {
            std::printf("# %-32s resident %5.1f MiB (heap and stacks %5.1f, files %5.1f, shared "
                        "memory %5.1f), peak %5.1f MiB\n",
                        step, statusMiB("VmRSS:"), statusMiB("RssAnon:"), statusMiB("RssFile:"),
                        statusMiB("RssShmem:"), statusMiB("VmHWM:"));
        }
    }

    // Opens the group of that ribbon from the contents panel, lets `within` open its windows,
    // and goes back to the contents panel from `last`, the window it leaves open in front.
    template <class Within> void group(const char* ribbon, const char* last, Within within) {
        press("Form3", ribbon);
        within();
        choose(last, {QStringLiteral("&File"), QStringLiteral("&Contents Panel")});
    }

private:
    AppContext& context_;
    bool steps_;
};

void printRow(const char* name, double mebibytes, const QString& label) {
    std::printf("\"%s\",1,%f,,MiB,,,\"%s\"\n", name, mebibytes, qPrintable(label));
}

} // namespace

int main(int argc, char** argv) {
    const bool steps = argc > 1 && std::strcmp(argv[1], "--steps") == 0;
    QApplication application(argc, argv);
    QtPlatform platform({QStringLiteral(QUANTERA_BUILT_MODULES)});
    AppContext context(platform.services(), applicationGroups(), shellWindows());
    Walk walk(context, steps);

    QWidget* cover = Cover::open(context);
    walk.settle("cover");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(cover, &enter);
    walk.settle("contents panel");
    const double atContents = statusMiB("VmHWM:");

    walk.group("GroupPush3D1", "INTGRAL3", [&walk] {
        walk.control<QRadioButton>("INTEGRAL", "L1")->click();
        walk.type("INTEGRAL", "ConstantN", "2");
        walk.type("INTEGRAL", "UpperBound", "1");
        walk.type("INTEGRAL", "LowerBound", "0");
        walk.press("INTEGRAL", "Compute");
        walk.press("INTEGRAL", "Tabular");
        walk.press("INTEGRAL", "Graphical");
        walk.choose("KNOPF3", {QStringLiteral("&File"), QStringLiteral("&Return to Work Sheet")});
        walk.choose("INTEGRAL", {QStringLiteral("&File"), QStringLiteral("&UNknown Function")});
    });
    walk.group("GroupPush3D4", "PERMUTE", [] {});
    walk.group("GroupPush3D5", "GEOTRIG",
               [&walk] { walk.press("GEOTRIG", "IrregularPolygonButton"); });
    walk.group("GroupPush3D6", "RANDUM", [] {});
    walk.group("GroupPush3D2", "Conversn", [] {});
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
