/*
 * Turns a tree of MenuEntry values into the actions and submenus of a QMenuBar. The small
 * functions such as menu and command only fill in entries; buildMenuBar then walks them with one
 * MenuBarBuilder, so the note of whether F1 is taken spans the whole bar. Commands at any depth
 * end in finish, which sets name, shortcut and handler.
 */
#include "services/menu_bar.hpp"

#include <QMenu>
#include <QMenuBar>

namespace quantera {
namespace {

QKeySequence shortcutOf(MenuRole role) {
    switch (role) {
    case MenuRole::Print:
        return QKeySequence(Qt::CTRL | Qt::Key_P);
    case MenuRole::Exit:
        return QKeySequence(Qt::CTRL | Qt::Key_Q);
    case MenuRole::Help:
    case MenuRole::Command:
        break;
    }
    return {};
}

class MenuBarBuilder {
public:
    explicit MenuBarBuilder(QMenuBar* bar) : bar_(bar) {}

    void addToBar(const MenuEntry& entry) {
        if (entry.act) {
            finish(bar_->addAction(entry.caption), entry);
        } else {
            addMenu(bar_->addMenu(entry.caption), entry.items);
        }
    }

private:
    void addMenu(QMenu* menu, const std::vector<MenuEntry>& items) {
        for (const MenuEntry& item : items) {
            // A separator has neither caption nor act, so this test comes first; otherwise it
            // would become an empty submenu.
            if (item.caption.isEmpty()) {
                menu->addSeparator();
            } else if (item.act) {
                finish(menu->addAction(item.caption), item);
            } else {
                addMenu(menu->addMenu(item.caption), item.items);
            }
        }
    }

    void finish(QAction* action, const MenuEntry& entry) {
        action->setObjectName(entry.objectName);
        action->setShortcut(entry.shortcut.isEmpty() ? shortcutOf(entry.role) : entry.shortcut);
        // The first help item met, in depth-first order, gets F1 even over a shortcut set with
        // withShortcut; later ones keep what the line above gave them.
        if (entry.role == MenuRole::Help && !helpHasF1_) {
            action->setShortcut(QKeySequence(Qt::Key_F1));
            helpHasF1_ = true;
        }
        // The act is copied into the handler because the entries may be gone when the item is
        // chosen. With the bar as context, the connection ends when the bar is destroyed.
        QObject::connect(action, &QAction::triggered, bar_, [act = entry.act] { act(); });
    }

    QMenuBar* bar_;
    bool helpHasF1_ = false;
};

} // namespace

MenuEntry menu(const QString& caption, std::vector<MenuEntry> items) {
    return {caption, {}, std::move(items)};
}

MenuEntry command(const QString& caption, std::function<void()> act, const QString& objectName) {
    return {caption, std::move(act), {}, MenuRole::Command, objectName};
}

MenuEntry printCommand(const QString& caption, std::function<void()> act) {
    return {caption, std::move(act), {}, MenuRole::Print};
}

MenuEntry exitCommand(const QString& caption, std::function<void()> act) {
    return {caption, std::move(act), {}, MenuRole::Exit};
}

MenuEntry helpCommand(const QString& caption, std::function<void()> act) {
    return {caption, std::move(act), {}, MenuRole::Help};
}

MenuEntry separator() {
    return {};
}

MenuEntry withShortcut(MenuEntry item, const QKeySequence& shortcut) {
    item.shortcut = shortcut;
    return item;
}

void buildMenuBar(QMenuBar* bar, const std::vector<MenuEntry>& entries) {
    MenuBarBuilder builder(bar);
    for (const MenuEntry& entry : entries) {
        builder.addToBar(entry);
    }
}

} // namespace quantera
