#pragma once
// A walk through every window of the program, as a user would take it, shared by the memory
// benchmarks: each group from the contents panel; on the algebraic integral page the integral
// of X^2, its table and its graph, then the data-points window; the irregular polygon from the
// geometry panel. It starts and ends at the contents panel.
#include "menu_items.hpp"
#include "shell/app_context.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <cstring>
#include <functional>

namespace quantera {

// A field of /proc/self/status (VmRSS:, VmHWM:, ...) in KiB.
inline double statusKiB(const char* field) {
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
                .toDouble();
        }
    }
    qFatal("no %s in /proc/self/status", field);
}

class Walk {
public:
    // `settle` lets each step's windows be shown and painted; it is told the step's name.
    Walk(AppContext& context, std::function<void(const char*)> settle)
        : context_(context), settle_(std::move(settle)) {}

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
        settle_(button);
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
        settle_(qPrintable(captions.join(QStringLiteral(" > "))));
    }

    // Opens the group of that ribbon from the contents panel, lets `within` open its windows,
    // and goes back to the contents panel from `last`, the window it leaves open in front.
    template <class Within> void group(const char* ribbon, const char* last, Within within) {
        press("Form3", ribbon);
        within();
        choose(last, {QStringLiteral("&File"), QStringLiteral("&Contents Panel")});
    }

    // Every window once, from the contents panel back to it.
    void everyWindow() {
        group("GroupPush3D1", "INTGRAL3", [this] {
            control<QRadioButton>("INTEGRAL", "L1")->click();
            type("INTEGRAL", "ConstantN", "2");
            type("INTEGRAL", "UpperBound", "1");
            type("INTEGRAL", "LowerBound", "0");
            press("INTEGRAL", "Compute");
            press("INTEGRAL", "Tabular");
            press("INTEGRAL", "Graphical");
            choose("KNOPF3", {QStringLiteral("&File"), QStringLiteral("&Return to Work Sheet")});
            choose("INTEGRAL", {QStringLiteral("&File"), QStringLiteral("&UNknown Function")});
        });
        group("GroupPush3D4", "PERMUTE", [] {});
        group("GroupPush3D5", "GEOTRIG", [this] { press("GEOTRIG", "IrregularPolygonButton"); });
        group("GroupPush3D6", "RANDUM", [] {});
        group("GroupPush3D2", "Conversn", [] {});
    }

private:
    AppContext& context_;
    std::function<void(const char*)> settle_;
};

} // namespace quantera
