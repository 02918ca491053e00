#pragma once
// A window's menus from a short description: each entry of the bar is a menu with its items,
// or a command that stands on the menu bar itself. The shortcuts beside the access keys follow
// from what an item is: Ctrl+P on a print item, Ctrl+Q on the Exit item, F1 on the first help
// item of the window; any other item's shortcut is given with withShortcut.
//
//     buildMenuBar(menuBar(), {
//         menu("&File", {printCommand("&Print", [this] { print(); }), separator(), ...}),
//         menu("&Help", {helpCommand("&Options", [this] { presentHelp(currentJob().help); }),
//         ...}),
//     });

#include "core/export.hpp"

#include <QKeySequence>
#include <QString>
#include <functional>
#include <vector>

class QMenuBar;

namespace quantera {

enum class MenuRole { Command, Print, Exit, Help };

struct MenuEntry {
    QString caption; // with its access key; empty for a separator
    std::function<void()> act;
    std::vector<MenuEntry> items; // a menu's items; a menu has no act of its own
    MenuRole role = MenuRole::Command;
    QString objectName = {};
    QKeySequence shortcut = {}; // none: the role's
};

QUANTERA_EXPORT MenuEntry menu(const QString& caption, std::vector<MenuEntry> items);
QUANTERA_EXPORT MenuEntry command(const QString& caption, std::function<void()> act,
                                  const QString& objectName = {});
QUANTERA_EXPORT MenuEntry printCommand(const QString& caption, std::function<void()> act);
QUANTERA_EXPORT MenuEntry exitCommand(const QString& caption, std::function<void()> act);
QUANTERA_EXPORT MenuEntry helpCommand(const QString& caption, std::function<void()> act);
QUANTERA_EXPORT MenuEntry separator();
// The item with `shortcut` shown beside its caption.
MenuEntry withShortcut(MenuEntry item, const QKeySequence& shortcut);

QUANTERA_EXPORT void buildMenuBar(QMenuBar* bar, const std::vector<MenuEntry>& entries);

} // namespace quantera
