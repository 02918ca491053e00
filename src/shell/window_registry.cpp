#include "shell/window_registry.hpp"

#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace quantera {
namespace {

// The title bar and borders a window manager adds; their real size is known only once the
// window is shown, so room is kept for a generous title bar at the window's text size.
QMargins expectedFrame(const QWidget* window) {
    const int border = 4;
    return {border, window->fontMetrics().height() * 2 + border, border, border};
}

// The window's contents move into a scroll area, so the window can be smaller than they are.
void makeScrollable(QMainWindow* window) {
    if (qobject_cast<QScrollArea*>(window->centralWidget()) != nullptr) {
        return;
    }
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("WindowScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The Tab key goes from control to control; the area scrolls to the one with the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(window->takeCentralWidget());
    window->setCentralWidget(scroll);
    // The window's least size follows the scroll area at once, not at the next event loop pass.
    window->layout()->activate();
}

// The window's size within `room`; a window that needs more gets scroll bars where it can.
QSize fittedSize(QWidget* window, const QSize& room) {
    QSize size = window->size();
    if (size.width() <= room.width() && size.height() <= room.height()) {
        return size;
    }
    auto* main = qobject_cast<QMainWindow*>(window);
    if (main == nullptr) {
        return size.boundedTo(room);
    }
    makeScrollable(main);
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize content = size;
    if (content.width() > room.width()) {
        size.rheight() += bar;
    }
    if (content.height() > room.height()) {
        size.rwidth() += bar;
    }
    return size.boundedTo(room);
}

} // namespace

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
    for (QWidget* window : openWindows()) {
        window->close();
    }
}

void WindowRegistry::centre(QWidget* window) {
    // The whole size the contents ask for; adjustSize would cut a window to two thirds of the
    // screen without scroll bars.
    window->ensurePolished();
    if (window->layout() != nullptr) {
        window->layout()->activate();
    }
    window->resize(window->sizeHint().expandedTo(window->minimumSizeHint()));
    const QRect available = window->screen()->availableGeometry();
    window->resize(fittedSize(window, room(window)));
    const QSize outer = window->size().grownBy(expectedFrame(window));
    const QPoint middle = available.center() - QPoint(outer.width() / 2, outer.height() / 2);
    window->move(std::max(available.left(), middle.x()), std::max(available.top(), middle.y()));
}

QSize WindowRegistry::room(const QWidget* window) {
    return window->screen()->availableGeometry().size().shrunkBy(expectedFrame(window));
}

void WindowRegistry::present(QWidget* window) {
    if (window->isMinimized()) {
        window->showNormal();
    } else {
        window->show();
    }
    window->raise();
    window->activateWindow();
}

} // namespace quantera
