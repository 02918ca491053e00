#pragma once
// One fixture for every window test: an offscreen platform, the program's style, a temporary
// working folder, fresh program-wide state and recording platform doubles, so no case can
// open a real dialog.
//
//     std::unique_ptr<WindowFixture> fx;
//     void init() { fx = std::make_unique<WindowFixture>(); }
//     void cleanup() { fx.reset(); }

#include "app/application_groups.hpp"
#include "menu_items.hpp"
#include "platform/doubles/recording_platform.hpp"
#include "services/focus_style.hpp"
#include "shell/app_context.hpp"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QWidget>

namespace quantera {

struct WindowFixture {
    WindowFixture() : previousFolder(QDir::currentPath()) {
        // A hand-over to a name that no window has fails the case that makes it.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^No window is named ")));
        installFocusStyle();
        QDir::setCurrent(workFolder.path());
    }

    ~WindowFixture() {
        context.windows().closeAll();
        // Windows delete themselves on close, later; let that happen before the state goes.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(previousFolder);
    }

    // The open window of that object name, cast to its class; nullptr when it is not open.
    template <class Window = QWidget> Window* window(const QString& objectName) const {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return context.windows().find<Window>(objectName);
    }

    QTemporaryDir workFolder;
    QString previousFolder;
    RecordingPlatform platform;
    mutable AppContext context{platform.services(), applicationGroups(), shellWindows()};
};

// The first child of the window of that class with that accessible name, as a screen reader
// finds it; nullptr when there is none.
template <class Widget = QWidget>
inline Widget* byAccessibleName(QWidget* window, const QString& name) {
    for (Widget* widget : window->findChildren<Widget*>()) {
        if (widget->accessibleName() == name) {
            return widget;
        }
    }
    return nullptr;
}

// Selects `count` characters of the box from `start`, as a drag of the mouse would.
inline void select(QPlainTextEdit* box, int start, int count) {
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + count, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
}

// The captions of menu items, "-" for a separator.
inline QStringList menuCaptions(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* action : actions) {
        captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return captions;
}

// The captions of the menu bar (an empty path) or of the menu at `path`.
inline QStringList menuCaptions(QWidget* window, const QStringList& path) {
    return menuCaptions(path.isEmpty() ? window->findChild<QMenuBar*>()->actions()
                                       : menuItem(window, path)->menu()->actions());
}

// Chooses a menu item as the user would; fails the test when the item is missing or disabled.
inline bool chooseMenuItem(QWidget* window, const QStringList& captions) {
    QAction* action = menuItem(window, captions);
    if (action == nullptr || !action->isEnabled()) {
        return false;
    }
    action->trigger();
    return true;
}

} // namespace quantera
