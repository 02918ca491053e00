/*
 * Sends keys, clicks and accessibility actions to radio buttons in an OptionGroup and checks which
 * one ends up focused and checked. A Form holds the window, the group and the grid; buildColumns
 * or buildRow fills it and shows it. afterKey then picks a starting option, presses one key and
 * returns the name of the widget with the focus, while tabStops lists the options that accept
 * focus by Tab. Options are looked up by caption, which add also stores as the object name.
 */
#include "services/option_group.hpp"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGridLayout>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace quantera;

namespace {

// The options of a test form by caption: "L1".."L3" down the left column, "R1", "R2" down the
// shorter right one; or "1".."4" in a single row.
struct Form {
    // Declared first because the group and the grid are built with its address, and members are
    // initialised in the order of declaration.
    QWidget window;
    OptionGroup* group = new OptionGroup(&window);
    QGridLayout* grid = new QGridLayout(&window);

    QRadioButton* add(const QString& caption, int row, int column) {
        auto* option = new QRadioButton(caption, &window);
        option->setObjectName(caption);
        // The id is the number of options already in the group, so ids count from 0 in the order
        // of adding: L1 to L3 get 0 to 2, R1 gets 3 and R2 gets 4.
        group->addOption(option, static_cast<int>(group->buttons().size()), row, column);
        grid->addWidget(option, row, column);
        return option;
    }

    // Gives null for a caption that was not added. Captions must be unique within a form, as
    // findChild returns a single match.
    QRadioButton* option(const QString& caption) {
        return window.findChild<QRadioButton*>(caption);
    }

    void show() {
        window.show();
        QApplication::setActiveWindow(&window);
    }
};

// Row 2 of column 1 stays empty, which gives the tests a column that ends early.
void buildColumns(Form& form) {
    for (int row = 0; row < 3; ++row) {
        form.add(QStringLiteral("L%1").arg(row + 1), row, 0);
    }
    for (int row = 0; row < 2; ++row) {
        form.add(QStringLiteral("R%1").arg(row + 1), row, 1);
    }
    form.show();
}

void buildRow(Form& form) {
    for (int column = 0; column < 4; ++column) {
        form.add(QString::number(column + 1), 0, column);
    }
    form.show();
}

QStringList tabStops(Form& form) {
    QStringList stops;
    for (QAbstractButton* option : form.group->buttons()) {
        // Tests the Tab bit alone, as a focus policy can combine it with click focus.
        if (option->focusPolicy() & Qt::TabFocus) {
            stops.append(option->objectName());
        }
    }
    return stops;
}

// The option the key leads to from `start`, which is chosen and focused first.
QString afterKey(Form& form, const QString& start, int key) {
    QRadioButton* from = form.option(start);
    // The click checks the option and setFocus gives it the keyboard; both must come before the
    // key, which is meant to move on from a chosen and focused option.
    from->click();
    from->setFocus(Qt::TabFocusReason);
    QTest::keyClick(from, Qt::Key(key));
    // With no focus the result is an empty string, so the caller's comparison fails instead of
    // reading through null.
    return QApplication::focusWidget() == nullptr ? QString()
                                                  : QApplication::focusWidget()->objectName();
}

} // namespace

class OptionGroupTest : public QObject {
    Q_OBJECT

private slots:
    void keysMoveWithinAndAcrossTheColumns_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("reached");
        QTest::newRow("Down to the next row") << "L1" << int(Qt::Key_Down) << "L2";
        QTest::newRow("Up to the row above") << "L3" << int(Qt::Key_Up) << "L2";
        QTest::newRow("Up from the top stays") << "L1" << int(Qt::Key_Up) << "L1";
        QTest::newRow("Down from a column's end stays") << "L3" << int(Qt::Key_Down) << "L3";
        QTest::newRow("Down from the shorter column's end stays")
            << "R2" << int(Qt::Key_Down) << "R2";
        QTest::newRow("Right to the same row") << "L2" << int(Qt::Key_Right) << "R2";
        // L3 is in row 2, but the right column ends at row 1, so the key lands on R2.
        QTest::newRow("Right past the shorter column's end to its last row")
            << "L3" << int(Qt::Key_Right) << "R2";
        QTest::newRow("Left to the same row") << "R1" << int(Qt::Key_Left) << "L1";
        QTest::newRow("Left from the first column stays") << "L2" << int(Qt::Key_Left) << "L2";
        QTest::newRow("Right from the last column stays") << "R1" << int(Qt::Key_Right) << "R1";
        QTest::newRow("Home to the first option") << "R2" << int(Qt::Key_Home) << "L1";
        QTest::newRow("End to the last option") << "L1" << int(Qt::Key_End) << "R2";
    }

    void keysMoveWithinAndAcrossTheColumns() {
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(QString, reached);
        Form form;
        buildColumns(form);
        QCOMPARE(afterKey(form, start, key), reached);
        QCOMPARE(form.group->checkedButton()->objectName(), reached);
    }

    void inASingleRowEveryArrowMovesAlongIt_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("reached");
        QTest::newRow("Right") << "2" << int(Qt::Key_Right) << "3";
        // With no row below or above, Down acts as Right and Up acts as Left.
        QTest::newRow("Down") << "2" << int(Qt::Key_Down) << "3";
        QTest::newRow("Left") << "2" << int(Qt::Key_Left) << "1";
        QTest::newRow("Up") << "2" << int(Qt::Key_Up) << "1";
        QTest::newRow("Right from the end stays") << "4" << int(Qt::Key_Right) << "4";
        QTest::newRow("End") << "1" << int(Qt::Key_End) << "4";
    }

    void inASingleRowEveryArrowMovesAlongIt() {
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(QString, reached);
        Form form;
        buildRow(form);
        QCOMPARE(afterKey(form, start, key), reached);
        QCOMPARE(form.group->checkedButton()->objectName(), reached);
    }

    // The choice follows the focus: the option the key reaches is checked and reported.
    void theKeyChoosesTheOptionItReaches() {
        Form form;
        buildColumns(form);
        QSignalSpy toggled(form.group, &QButtonGroup::idToggled);
        QCOMPARE(afterKey(form, "L1", Qt::Key_Right), QStringLiteral("R1"));
        QVERIFY(form.option("R1")->isChecked());
        QVERIFY(!form.option("L1")->isChecked());
        // The spy also records the click on L1 that afterKey makes first, so only the last signal
        // is compared: id 3, which is R1, turned on.
        QCOMPARE(toggled.last(), (QList<QVariant>{3, true}));
    }

    void disabledAndHiddenOptionsAreSteppedOver() {
        Form form;
        buildColumns(form);
        form.option("L2")->setEnabled(false);
        // L2 in row 1 is disabled, so Down goes from row 0 straight to row 2.
        QCOMPARE(afterKey(form, "L1", Qt::Key_Down), QStringLiteral("L3"));
        form.option("R2")->hide();
        // With R2 hidden the right column ends at row 0, so R1 is both the option reached from row
        // 2 and the last one for End.
        QCOMPARE(afterKey(form, "L3", Qt::Key_Right), QStringLiteral("R1"));
        QCOMPARE(afterKey(form, "L1", Qt::Key_End), QStringLiteral("R1"));
    }

    // One Tab stop: the first option while none is checked, then the checked one however it
    // was checked.
    void theTabKeyStopsAtOneOption() {
        Form form;
        buildColumns(form);
        QVERIFY(form.group->checkedButton() == nullptr);
        QCOMPARE(tabStops(form), QStringList{"L1"});
        form.option("R1")->setChecked(true);
        QCOMPARE(tabStops(form), QStringList{"R1"});
        QTest::mouseClick(form.option("L3"), Qt::LeftButton);
        QCOMPARE(tabStops(form), QStringList{"L3"});
        // An option that is not the Tab stop must still take the focus from a mouse click.
        QCOMPARE(form.option("L2")->focusPolicy() & Qt::ClickFocus, Qt::ClickFocus);
    }

    // A screen reader hears radio buttons, and its Toggle action chooses but never clears.
    void aScreenReaderHearsRadioButtonsAndTogglesThem() {
        Form form;
        buildColumns(form);
        for (QAbstractButton* option : form.group->buttons()) {
            QCOMPARE(QAccessible::queryAccessibleInterface(option)->role(),
                     QAccessible::RadioButton);
        }
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(form.option("R2"))->actionInterface();
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(form.group->checkedButton(), form.option("R2"));
        // R2 is already checked here, so the second toggle has to leave it checked.
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(form.group->checkedButton(), form.option("R2"));
    }
};

QTEST_MAIN(OptionGroupTest)
#include "option_group_test.moc"
