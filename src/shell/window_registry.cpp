/*
 * Tracks windows through guarded pointers, which turn null when a window is deleted, and counts a
 * hidden window as closed. Lookups by name and closeAll both work from openWindows.
 */
#include "shell/window_registry.hpp"

namespace quantera {

QWidget* WindowRegistry::find(const QString& objectName) const {
    for (QWidget* window : openWindows()) {
        if (window->objectName() == objectName) {
            return window;
        }
    }
    return nullptr;
}

void WindowRegistry::track(QWidget* window, const QString& objectName) {
    window->setObjectName(objectName);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Drops the entries of windows deleted since the last opening, so the list does not grow with
    // each one.
    windows_.removeAll(nullptr);
    windows_.append(window);
}

QList<QWidget*> WindowRegistry::openWindows() const {
    QList<QWidget*> open;
    for (const QPointer<QWidget>& window : windows_) {
        // A closed window is hidden at once but deleted only later: it is no longer open.
        if (window && !window->isHidden()) {
            open.append(window);
        }
    }
    return open;
}

void WindowRegistry::closeAll() {
    // The loop runs over a separate list, and Qt defers deletion on close, so the pointers still
    // to come stay valid.
    for (QWidget* window : openWindows()) {
        window->close();
    }
}

void WindowRegistry::present(QWidget* window) {
    // A plain show would leave a minimised window minimised.
    if (window->isMinimized()) {
        window->showNormal();
    } else {
        window->show();
    }
    window->raise();
    window->activateWindow();
}

} // namespace quantera
