#pragma once
// Menu items found as a user finds them, by their captions; shared by the window tests and the
// benchmarks that drive the real windows.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QWidget>

namespace quantera {

// Finds a menu item by its path of captions, as written in the window ("&File", "&Print").
inline QAction* menuItem(QWidget* window, const QStringList& captions) {
    auto* bar = window->findChild<QMenuBar*>();
    if (bar == nullptr) {
        return nullptr;
    }
    QList<QAction*> actions = bar->actions();
    QAction* found = nullptr;
    for (const QString& caption : captions) {
        found = nullptr;
        for (QAction* action : actions) {
            if (action->text() == caption) {
                found = action;
                break;
            }
        }
        if (found == nullptr) {
            return nullptr;
        }
        actions = found->menu() != nullptr ? found->menu()->actions() : QList<QAction*>{};
    }
    return found;
}

} // namespace quantera
