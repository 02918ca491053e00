/*
 * Resolves a window name to its opener, shows that window and then closes the ones being left. The
 * move by name ends in the move by pointer, and showContents is a move by name to the contents
 * panel.
 */
#include "shell/navigator.hpp"

#include "shell/window_registry.hpp"

#include <QCoreApplication>

namespace quantera {

void Navigator::moveTo(QWidget* target, const QList<QWidget*>& leaving) {
    WindowRegistry::present(target);
    for (QWidget* window : leaving) {
        // The target may be in the list too, and then stays open; null entries are skipped.
        if (window != nullptr && window != target) {
            window->close();
        }
    }
}

QWidget* Navigator::moveTo(const QString& windowName, const QList<QWidget*>& leaving) {
    const NamedWindow* window = namedWindow(windowName);
    if (window == nullptr) {
        return nullptr;
    }
    QWidget* target = window->open(context_);
    moveTo(target, leaving);
    return target;
}

const NamedWindow* Navigator::namedWindow(const QString& windowName) const {
    const auto find = [&windowName](std::span<const NamedWindow> windows) -> const NamedWindow* {
        for (const NamedWindow& window : windows) {
            if (windowName == QLatin1String(window.name)) {
                return &window;
            }
        }
        return nullptr;
    };
    // Groups are searched before the shell's windows, so on a duplicate name the first group's
    // entry wins.
    for (const Group& group : groups_) {
        if (const NamedWindow* window = find(group.windows)) {
            return window;
        }
    }
    return find(shellWindows_);
}

void Navigator::showContents(const QList<QWidget*>& leaving) {
    moveTo(QLatin1String(ContentsPanelName), leaving);
}

void Navigator::exitProgram() {
    windows_.closeAll();
    QCoreApplication::quit();
}

} // namespace quantera
