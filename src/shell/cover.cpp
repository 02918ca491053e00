/*
 * Shows the start picture with a busy cursor, which busy_ holds from construction until the
 * hand-over. The timer, a mouse press and the Esc, Return and Enter keys all end in giveWay, which
 * passes control to the contents panel. The first paint also queues a single signal that the
 * picture is on the screen.
 */
#include "shell/cover.hpp"

#include "shell/app_context.hpp"
#include "shell/window_names.hpp"

#include <QKeyEvent>
#include <QSvgWidget>
#include <QTimer>

namespace quantera {

Cover::Cover(AppContext& context)
    : AppWindow(context, QStringLiteral("Cover")), busy_(std::in_place, context.platform().cursor),
      timer_(new QTimer(this)) {
    auto* picture = new QSvgWidget(QStringLiteral(":/shell/cover.svg"), this);
    picture->setAccessibleName(QStringLiteral("Quantera+"));
    setCentralWidget(picture);
    setFixedSize(720, 450);
    setFocusPolicy(Qt::StrongFocus);
    placeOnScreen();
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setSingleShot(true);
    timer_->setInterval(Interval);
    connect(timer_, &QTimer::timeout, this, &Cover::giveWay);
    timer_->start();
}

Cover* Cover::open(AppContext& context) {
    return context.windows().showSingle(CoverName, [&context] { return new Cover(context); });
}

void Cover::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (!painted_) {
        // Later repaints find the flag set, so the signal goes out once.
        painted_ = true;
        // The picture paints after this, and the frame reaches the screen before the next turn
        // of the event loop.
        QTimer::singleShot(0, this, &Cover::shown);
    }
}

void Cover::mousePressEvent(QMouseEvent* event) {
    event->accept();
    giveWay();
}

void Cover::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        giveWay();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void Cover::giveWay() {
    // Stopped first: after a click at two seconds, no timeout is left to call this again at five.
    timer_->stop();
    busy_.reset();
    context().navigator().showContents({this});
}

} // namespace quantera
