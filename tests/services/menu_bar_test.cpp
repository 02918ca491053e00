#include "services/menu_bar.hpp"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

using namespace quantera;

namespace {

// A window with three help items, two in its Help menu and one in a submenu of the menu after
// it, and a count of how often each was chosen.
struct HelpWindow {
    QMainWindow window;
    int data = 0;
    int files = 0;
    int units = 0;

    HelpWindow() {
        buildMenuBar(window.menuBar(),
                     {menu("&Help", {helpCommand("&Entering your data", [this] { ++data; }),
                                     helpCommand("&Save or Open File", [this] { ++files; })}),
                      menu("&More", {menu("&Tables", {helpCommand("&Units", [this] { ++units; })}),
                                     separator(), exitCommand("E&xit", [] {})})});
    }

    QList<QAction*> itemsWithF1() const {
        QList<QAction*> items;
        for (QAction* action : window.findChildren<QAction*>()) {
            if (action->shortcut() == QKeySequence(Qt::Key_F1)) {
                items.append(action);
            }
        }
        return items;
    }
};

} // namespace

class MenuBarTest : public QObject {
    Q_OBJECT

private slots:
    // A second F1 would make the key ambiguous, and then it opens no help at all.
    void f1OpensTheFirstHelpItemOnly() {
        HelpWindow help;
        help.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&help.window));

        QTest::keyClick(&help.window, Qt::Key_F1);

        QCOMPARE(help.data, 1);
        QCOMPARE(help.files, 0);
        QCOMPARE(help.units, 0);
        QCOMPARE(help.itemsWithF1().size(), 1);
    }

    void everyWindowHasItsOwnF1() {
        HelpWindow first;
        HelpWindow second;
        for (const HelpWindow* help : {&first, &second}) {
            const QList<QAction*> items = help->itemsWithF1();
            QCOMPARE(items.size(), 1);
            QCOMPARE(items.front()->text(), QStringLiteral("&Entering your data"));
        }
    }
};

QTEST_MAIN(MenuBarTest)
#include "menu_bar_test.moc"
