/*
 * Resolves a window name to its opener, shows that window and closes the ones being left. Both
 * forms of moveTo end in the same present-then-close step, and showContents is the named form with
 * the contents panel as its target.
 */
#include "shell/navigator.hpp"

#include "shell/window_names.hpp"
#include "shell/window_registry.hpp"

#include <QCoreApplication>
#include <QDebug>

namespace quantera {

void Navigator::moveTo(QWidget* target, const QList<QWidget*>& leaving) {
    WindowRegistry::present(target);
    for (QWidget* window : leaving) {
        // A target that is also in the leaving list stays open, and null entries are passed over.
        if (window != nullptr && window != target) {
            window->close();
        }
    }
}

QWidget* Navigator::moveTo(WindowName windowName, const QList<QWidget*>& leaving) {
    const NamedWindow* window = namedWindow(windowName);
    if (window == nullptr) {
        qWarning().noquote() << "No window is named" << toQt(windowName);
        return nullptr;
    }
    QWidget* target = window->open(context_);
    moveTo(target, leaving);
    return target;
}

const NamedWindow* Navigator::namedWindow(WindowName windowName) const {
    const auto find = [windowName](std::span<const NamedWindow> windows) -> const NamedWindow* {
        for (const NamedWindow& window : windows) {
            if (window.name == windowName) {
                return &window;
            }
        }
        return nullptr;
    };
    // Groups are searched in order and the shell's windows last, so a name held twice opens the
    // first match.
    for (const Group& group : groups_) {
        if (const NamedWindow* window = find(group.windows)) {
            return window;
        }
    }
    return find(shellWindows_);
}

void Navigator::showContents(const QList<QWidget*>& leaving) {
    moveTo(ContentsPanelName, leaving);
}

void Navigator::exitProgram() {
    windows_.closeAll();
    QCoreApplication::quit();
}

} // namespace quantera
