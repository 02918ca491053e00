#include "shell/window_placement.hpp"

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

// In the middle of the screen's available area, the expected frame counted, never above or left
// of it.
void moveToTheMiddle(QWidget* window) {
    const QRect available = window->screen()->availableGeometry();
    const QSize outer = window->size().grownBy(expectedFrame(window));
    const QPoint middle = available.center() - QPoint(outer.width() / 2, outer.height() / 2);
    window->move(std::max(available.left(), middle.x()), std::max(available.top(), middle.y()));
}

} // namespace

void placeOnScreen(QWidget* window) {
    // The whole size the contents ask for; adjustSize would cut a window to two thirds of the
    // screen without scroll bars.
    window->ensurePolished();
    if (window->layout() != nullptr) {
        window->layout()->activate();
    }
    window->resize(window->sizeHint().expandedTo(window->minimumSizeHint()));
    window->resize(fittedSize(window, roomOnScreen(window)));
    moveToTheMiddle(window);
}

void placeOnScreen(QWidget* window, QSize size) {
    const QSize available = window->screen()->availableGeometry().size();
    window->resize(size.boundedTo(available * 0.9).boundedTo(roomOnScreen(window)));
    moveToTheMiddle(window);
}

QSize roomOnScreen(const QWidget* window) {
    return window->screen()->availableGeometry().size().shrunkBy(expectedFrame(window));
}

} // namespace quantera
