#pragma once

#include "core/export.hpp"
#include "shell/group.hpp"

#include <QList>
#include <QString>
#include <QWidget>
#include <span>

namespace quantera {

class AppContext;
class WindowRegistry;

// Moving between windows always shows the target first and then closes the windows left.
class QUANTERA_EXPORT Navigator {
public:
    // The named windows are the groups' and the shell's; `context` is what their openers get.
    Navigator(AppContext& context, std::span<const Group> groups,
              std::span<const NamedWindow> shellWindows, WindowRegistry& windows)
        : context_(context), groups_(groups), shellWindows_(shellWindows), windows_(windows) {}

    void moveTo(QWidget* target, const QList<QWidget*>& leaving);
    // Opens a window by its object name, one a group lets others open or one of the shell's
    // (see shell/group.hpp), shows it, and closes the windows left. A name no table holds is
    // a mistake of the program: it is logged as a warning, which fails any window test, and
    // nothing opens or closes (nullptr).
    QWidget* moveTo(WindowName windowName, const QList<QWidget*>& leaving);
    // The contents panel again, in its design state; the group's windows close. No file is
    // left open to close: every file step opens and closes its own.
    void showContents(const QList<QWidget*>& leaving);
    // Every window closes, which ends the program.
    void exitProgram();

private:
    const NamedWindow* namedWindow(WindowName windowName) const;

    AppContext& context_;
    std::span<const Group> groups_;
    std::span<const NamedWindow> shellWindows_;
    WindowRegistry& windows_;
};

} // namespace quantera
