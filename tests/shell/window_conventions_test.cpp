#include "algebra/linear_equations_window.hpp"
#include "every_window.hpp"
#include "services/option_group.hpp"
#include "shell/contents_panel.hpp"
#include "window_fixture.hpp"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <algorithm>
#include <span>

using namespace quantera;

// Every window of every group keeps the conventions that let a screen reader speak it: a
// title, a name for every box and for every button without a caption.
class WindowConventionsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx;

    static QString where(const QWidget* window, const QWidget* control) {
        return window->objectName() + '/' + control->objectName();
    }

    static QString spokenName(QWidget* control) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        return accessible == nullptr ? QString() : accessible->text(QAccessible::Name);
    }

    static void checkWindow(QWidget* window) {
        QVERIFY2(qobject_cast<QMainWindow*>(window) != nullptr ||
                     qobject_cast<QDialog*>(window) != nullptr,
                 qPrintable(window->objectName()));
        QVERIFY2(!window->windowTitle().isEmpty(), qPrintable(window->objectName()));
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            QVERIFY2(!box->accessibleName().trimmed().isEmpty(), qPrintable(where(window, box)));
        }
        for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>()) {
            QVERIFY2(!box->accessibleName().trimmed().isEmpty(), qPrintable(where(window, box)));
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(window)) {
                continue;
            }
            QVERIFY2(!spokenName(button).trimmed().isEmpty(), qPrintable(where(window, button)));
        }
    }

    // Every item of the window's menus, submenus included, in menu order.
    static QList<QAction*> menuItems(const QList<QAction*>& actions) {
        QList<QAction*> items;
        for (QAction* action : actions) {
            items.append(action);
            if (action->menu() != nullptr) {
                items.append(menuItems(action->menu()->actions()));
            }
        }
        return items;
    }

    // The window's first help item: the first item of its Help menu, the Help menu-bar command
    // itself, or else the first item named Help.
    static QAction* firstHelpItem(QMenuBar* bar) {
        for (QAction* action : bar->actions()) {
            if (action->text() == QStringLiteral("&Help")) {
                return action->menu() != nullptr ? action->menu()->actions().front() : action;
            }
        }
        for (QAction* action : menuItems(bar->actions())) {
            if (action->text() == QStringLiteral("&Help")) {
                return action;
            }
        }
        return nullptr;
    }

    // A print item: "&Print" itself, or the single item of a "&Print" submenu.
    static bool printsAlone(const QAction* action) {
        const QMenu* submenu = action->menu();
        if (action->text() == QStringLiteral("&Print")) {
            return submenu == nullptr;
        }
        const auto* parentMenu = qobject_cast<const QMenu*>(action->parent());
        return parentMenu != nullptr && parentMenu->title() == QStringLiteral("&Print") &&
               parentMenu->actions().size() == 1;
    }

    // The buttons of the window a click would press.
    static QList<QAbstractButton*> pressableButtons(QWidget* window) {
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->isVisibleTo(window) && button->isEnabled() && !button->isCheckable()) {
                buttons.append(button);
            }
        }
        return buttons;
    }

    // A key held down: its press, the presses the keyboard repeats, and its release.
    static void holdKey(QWidget* widget, Qt::Key key) {
        QTest::keyPress(widget, key);
        for (int repeat = 0; repeat < 3; ++repeat) {
            QKeyEvent repeated(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(widget, &repeated);
        }
        QTest::keyRelease(widget, key);
    }

    static QList<OptionGroup*> optionGroups(QWidget* window) {
        QList<OptionGroup*> groups;
        for (QRadioButton* option : window->findChildren<QRadioButton*>()) {
            auto* group = qobject_cast<OptionGroup*>(option->group());
            if (option->isVisibleTo(window) && group != nullptr && !groups.contains(group)) {
                groups.append(group);
            }
        }
        return groups;
    }

    // Leaves `option` the only checked option of the group, or none when it is nullptr.
    static void checkOnly(OptionGroup* group, QAbstractButton* option) {
        group->setExclusive(false);
        for (QAbstractButton* each : group->buttons()) {
            each->setChecked(each == option);
        }
        group->setExclusive(true);
    }

    static QAbstractButton* tabStop(const OptionGroup* group) {
        for (QAbstractButton* option : group->buttons()) {
            if (option->focusPolicy() & Qt::TabFocus) {
                return option;
            }
        }
        return nullptr;
    }

private slots:
    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() { fx.reset(); }

    void contentsPanelKeepsTheConventions() { checkWindow(ContentsPanel::open(fx->context)); }

    void everyNamedWindowHasItsRow_data() { addNamedWindowRows(); }

    // A window the program opens by name is held to every convention of these tests under
    // that name, and its row opens the window the navigator finds by it.
    void everyNamedWindowHasItsRow() {
        QFETCH(QString, name);
        const auto windows = everyWindow();
        const auto row = std::ranges::find(windows, name, &WindowOpening::name);
        QVERIFY2(row != windows.end(), qPrintable(name));
        QCOMPARE(row->open(fx->context)->objectName(), name);
    }

    // No two rows of every window share a tag, which would let one hide the other.
    void everyWindowRowHasATagOfItsOwn() {
        QStringList names;
        for (const WindowOpening& window : everyWindow()) {
            QVERIFY2(!names.contains(window.name), qPrintable(window.name));
            names.append(window.name);
        }
    }

    void everyWindowHasTheStandardShortcuts_data() { addEveryWindowRows(); }

    // Ctrl+Q on every Exit item, Ctrl+P on every print item that stands alone, F1 on the first
    // help item of a window that has help and on no other item, beside the access keys.
    void everyWindowHasTheStandardShortcuts() {
        QFETCH(int, window);
        QWidget* opened = openWindowOfRow(fx->context, window);
        auto* bar = opened->findChild<QMenuBar*>();
        if (bar == nullptr) {
            QSKIP("no menus");
        }
        for (QAction* item : menuItems(bar->actions())) {
            if (item->text().startsWith(QStringLiteral("E&xit"))) {
                QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
            }
            if (printsAlone(item)) {
                QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
            }
        }
        QAction* help = firstHelpItem(bar);
        if (help != nullptr) {
            QCOMPARE(help->shortcut(), QKeySequence(QStringLiteral("F1")));
        }
        for (QAction* item : menuItems(bar->actions())) {
            if (item != help) {
                QVERIFY2(item->shortcut() != QKeySequence(QStringLiteral("F1")),
                         qPrintable(item->text()));
            }
        }
    }

    void everyOptionGroupIsOneTabStopOfRadioButtons_data() { addEveryWindowRows(); }

    // Every option button belongs to an option group, the arrow keys move its choice, it is
    // spoken as a radio button, and its group is a single stop of the Tab key.
    void everyOptionGroupIsOneTabStopOfRadioButtons() {
        QFETCH(int, window);
        QWidget* opened = openWindowOfRow(fx->context, window);
        QSet<const OptionGroup*> groups;
        for (QRadioButton* option : opened->findChildren<QRadioButton*>()) {
            const auto* group = qobject_cast<const OptionGroup*>(option->group());
            QVERIFY2(group != nullptr, qPrintable(where(opened, option)));
            groups.insert(group);
            QCOMPARE(QAccessible::queryAccessibleInterface(option)->role(),
                     QAccessible::RadioButton);
        }
        for (const OptionGroup* group : groups) {
            const QList<QAbstractButton*> options = group->buttons();
            const auto stops = std::count_if(options.begin(), options.end(), [](auto* option) {
                return (option->focusPolicy() & Qt::TabFocus) != 0;
            });
            QCOMPARE(stops, 1);
        }
    }

    void returnPressesTheFocusedButtonOnce_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("key");
        const auto windows = everyWindow();
        for (const auto& [key, name] : {std::pair{int(Qt::Key_Return), "Return"},
                                        std::pair{int(Qt::Key_Enter), "keypad Enter"}}) {
            for (std::size_t i = 0; i < windows.size(); ++i) {
                QTest::newRow(qPrintable(windows[i].name + ' ' + name))
                    << static_cast<int>(i) << key;
            }
        }
    }

    // As Space does, in every window: push buttons, ribbons and icons alike, once however long
    // the key is held. The window opens afresh for each button, as a press may close it.
    void returnPressesTheFocusedButtonOnce() {
        QFETCH(int, window);
        QFETCH(int, key);
        const WindowOpening opening = everyWindow()[static_cast<std::size_t>(window)];
        const qsizetype count = pressableButtons(opening.open(fx->context)).size();
        for (qsizetype index = 0; index < count; ++index) {
            fx = std::make_unique<WindowFixture>();
            QWidget* opened = opening.open(fx->context);
            QAbstractButton* button = pressableButtons(opened)[index];
            QSignalSpy pressed(button, &QAbstractButton::clicked);
            button->setFocus(Qt::TabFocusReason);
            holdKey(button, Qt::Key(key));
            QVERIFY2(pressed.size() == 1,
                     qPrintable(where(opened, button) + ' ' + button->accessibleName() +
                                button->text() +
                                QStringLiteral(" pressed %1 times").arg(pressed.size())));
        }
    }

    void returnLeavesAFocusedOptionAlone_data() {
        WindowFixture opening;
        addEveryWindowRowsOf(opening.context, [](QWidget* window) {
            return optionGroups(window).isEmpty() ? QStringList() : QStringList{"options"};
        });
    }

    // Return and Enter choose no option and press no button, whether an option of the group is
    // checked or none is: then the focused option is the first, which Return must not choose.
    void returnLeavesAFocusedOptionAlone() {
        QFETCH(int, window);
        QWidget* opened = openWindowOfRow(fx->context, window);
        int presses = 0;
        QObject counting;
        for (QAbstractButton* button : opened->findChildren<QAbstractButton*>()) {
            connect(button, &QAbstractButton::clicked, &counting, [&presses] { ++presses; });
        }
        for (OptionGroup* group : optionGroups(opened)) {
            for (QAbstractButton* checked :
                 {static_cast<QAbstractButton*>(nullptr), group->buttons().constLast()}) {
                checkOnly(group, checked);
                QAbstractButton* stop = tabStop(group);
                stop->setFocus(Qt::TabFocusReason);
                QTest::keyClick(stop, Qt::Key_Return);
                QTest::keyClick(stop, Qt::Key_Enter);
                QVERIFY2(group->checkedButton() == checked, qPrintable(where(opened, stop)));
                QVERIFY2(presses == 0, qPrintable(where(opened, stop)));
            }
        }
    }

    void shortcutsWorkFromTheKeyboard() {
        QWidget* window = algebra::LinearEquationsWindow::open(fx->context);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F1);
        QCOMPARE(fx->platform.messages.shown.size(), 1);
        QCOMPARE(fx->platform.messages.shown.front().title, QStringLiteral("Data Entry"));
        QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(fx->platform.printers.jobs.size(), std::size_t{1});
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(fx->context.windows().openWindows().isEmpty());
    }

    void everyGroupWindowKeepsTheConventions() {
        for (const Group& row : fx->context.groups()) {
            row.open(fx->context);
            const QList<QWidget*> windows = fx->context.windows().openWindows();
            QVERIFY2(!windows.isEmpty(), row.name);
            for (QWidget* window : windows) {
                checkWindow(window);
            }
            fx->context.windows().closeAll();
        }
    }
};

QTEST_MAIN(WindowConventionsTest)
#include "window_conventions_test.moc"
