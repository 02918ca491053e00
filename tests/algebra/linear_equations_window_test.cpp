/*
 * Drives the linear equations window as a user would, with clicks, keys and menu choices, and
 * reads back its texts, colours, focus and accessible descriptions. Helpers find the equation
 * boxes by accessible name and the options and results by object name. Every test opens the window
 * in a new fixture, whose platform records messages, print jobs and cursor changes for the checks.
 * Functions ending in _data supply the rows for the test of the same name.
 */
#include "linear_equations_window_test.hpp"

#include "algebra/linear_equations_window.hpp"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace quantera;
using quantera::algebra::LinearEquationsWindow;

namespace {

// Cyan marks a box that belongs to the chosen system and grey one outside it. Both are compared
// exactly with the Base colour of the box's palette.
const QColor Cyan(0, 255, 255);
const QColor Grey(192, 192, 192);

// The box of equation r, column "Y" or "Ck", found by its accessible name.
QLineEdit* box(QWidget* window, int equation, const QString& column) {
    const QString name = QStringLiteral("Equation %1 %2").arg(equation).arg(column);
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (edit->accessibleName() == name) {
            return edit;
        }
    }
    // qFatal ends the process, so callers use the box without a null check.
    qFatal("no box %s", qPrintable(name));
}

// The position in this list is also the position of a value in a typed equation: 0 is Y and 3 is
// C3.
QStringList allColumns() {
    QStringList columns{"Y"};
    for (int k = 1; k <= 7; ++k) {
        columns << QStringLiteral("C%1").arg(k);
    }
    return columns;
}

// Results have object names X1 to X7, so variable counts from 1.
QLineEdit* result(QWidget* window, int variable) {
    return window->findChild<QLineEdit*>(QStringLiteral("X%1").arg(variable));
}

// The list has seven entries whatever the count, so expected lists are filled up with empty
// strings.
QStringList results(QWidget* window) {
    QStringList shown;
    for (int x = 1; x <= 7; ++x) {
        shown << result(window, x)->text();
    }
    return shown;
}

void choose(QWidget* window, int count) {
    auto* option = window->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(count));
    // A failed check returns from this helper only; the calling test is marked as failed but goes
    // on.
    QVERIFY(option != nullptr);
    // The spoken name is the bare number, which the Tab order test relies on for its first stop.
    QCOMPARE(QAccessible::queryAccessibleInterface(option)->text(QAccessible::Name),
             QString::number(count));
    QTest::mouseClick(option, Qt::LeftButton);
}

// Each equation as "Y C1 C2 ...", typed into its row from the first.
void typeEquations(QWidget* window, const QStringList& equations) {
    // "5 0 1" as the first entry puts 5 in Y, 0 in C1 and 1 in C2 of equation 1. Boxes without a
    // value keep what they hold, and an empty entry splits into one empty string, so it clears Y
    // alone. An entry can hold at most eight values, one for each column.
    const QStringList columns = allColumns();
    for (qsizetype r = 0; r < equations.size(); ++r) {
        const QStringList values = equations[r].split(' ');
        for (qsizetype c = 0; c < values.size(); ++c) {
            QLineEdit* edit = box(window, static_cast<int>(r) + 1, columns[c]);
            // Typing inserts at the cursor, so old text would otherwise mix with the new value.
            edit->clear();
            // The keys are sent to the box itself, so grey boxes can be filled without moving the
            // focus there.
            QTest::keyClicks(edit, values[c]);
        }
    }
}

void pressOk(QWidget* window) {
    auto* ok = window->findChild<QPushButton*>(QStringLiteral("OK"));
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QTest::mouseClick(ok, Qt::LeftButton);
}

// An empty description means that a screen reader gets no extra remark on the control.
QString spokenDescription(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

// The accessible names of the Tab stops from the focused control round to it.
QStringList tabStops(QWidget* window) {
    QStringList stops;
    QWidget* first = window->focusWidget();
    // The name is noted before Tab is pressed, so the starting control comes first and is not
    // repeated when the round closes. The limit of 100 ends the loop if the focus never returns to
    // the start.
    do {
        stops << QAccessible::queryAccessibleInterface(window->focusWidget())
                     ->text(QAccessible::Name);
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    } while (window->focusWidget() != first && stops.size() < 100);
    return stops;
}

// The three equations of the window's own help text. They solve to X1 = 18.714286, X2 = 9.5 and X3
// = -23.142857; in the first, 37.428571 + 57 - 69.428571 = 25.
const QStringList HelpExample{"25 2 6 3", "12 4 8 6", "20 5 2 4"};

} // namespace

LinearEquationsWindow* LinearEquationsWindowTest::openLinearEquations() {
    return LinearEquationsWindow::open(fx->context);
}

// Qt Test calls this before each test function and each data row, so recorded messages, print jobs
// and cursor counts start from nothing.
void LinearEquationsWindowTest::init() {
    fx = std::make_unique<WindowFixture>();
}
void LinearEquationsWindowTest::cleanup() {
    // Runs after a failed test as well, so no window or record carries over to the next one.
    fx.reset();
}

void LinearEquationsWindowTest::opensInItsDesignState() {
    LinearEquationsWindow* window = openLinearEquations();
    QCOMPARE(window->windowTitle(), QStringLiteral("Linear Equations"));
    // Seven is the count in force until the user chooses another, which is why all 56 boxes start
    // out cyan.
    QVERIFY(window->findChild<QRadioButton*>("Option7")->isChecked());
    for (int r = 1; r <= 7; ++r) {
        for (const QString& column : allColumns()) {
            QVERIFY(box(window, r, column)->text().isEmpty());
            QCOMPARE(box(window, r, column)->palette().color(QPalette::Base), Cyan);
        }
        QVERIFY(result(window, r)->isReadOnly());
        QCOMPARE(result(window, r)->accessibleName(), QStringLiteral("X%1=").arg(r));
    }
    // QStringList(7) is a list of seven empty strings.
    QCOMPARE(results(window), QStringList(7));
}

void LinearEquationsWindowTest::dependentVariableCaptionStandsOnTwoLines() {
    LinearEquationsWindow* window = openLinearEquations();
    QLabel* caption = nullptr;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("Enter Dependent Variable")) {
            caption = label;
        }
    }
    QVERIFY(caption != nullptr);
    // The height the wrapped text needs at its present width, divided by the line spacing, gives
    // the number of lines. Rounding absorbs small extras: 32 pixels at a spacing of 15 is 2.13 and
    // counts as 2.
    const int needed = caption->heightForWidth(caption->width());
    QCOMPARE(qRound(double(needed) / caption->fontMetrics().lineSpacing()), 2);
    // Two lines are of no use if the label is too low to show both.
    QVERIFY(caption->height() >= needed);
}

// A place is an equation and a column, such as "3 C3". The samples lie on both sides of the
// border: for a count of 3, "3 C3" is the last cyan box, while "3 C4" and "4 Y" are just outside.
// A count of 7 leaves no box grey.
void LinearEquationsWindowTest::choosingACountRecoloursTheGrid_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("cyan");
    QTest::addColumn<QStringList>("grey");
    QTest::newRow("2") << 2 << QStringList{"1 Y", "2 Y", "1 C2", "2 C1", "2 C2"}
                       << QStringList{"1 C3", "2 C7", "3 Y", "3 C1", "7 Y", "7 C7"};
    QTest::newRow("3") << 3 << QStringList{"3 Y", "3 C3", "1 C3"}
                       << QStringList{"1 C4", "3 C4", "4 Y", "4 C1"};
    QTest::newRow("4") << 4 << QStringList{"4 Y", "4 C4", "1 C4"}
                       << QStringList{"4 C5", "5 Y", "5 C4"};
    QTest::newRow("5") << 5 << QStringList{"5 Y", "5 C5"} << QStringList{"5 C6", "6 Y", "6 C1"};
    QTest::newRow("6") << 6 << QStringList{"6 Y", "6 C6"} << QStringList{"6 C7", "7 Y", "7 C6"};
    QTest::newRow("7") << 7 << QStringList{"7 Y", "7 C7", "1 C7"} << QStringList{};
}

void LinearEquationsWindowTest::choosingACountRecoloursTheGrid() {
    QFETCH(int, count);
    QFETCH(QStringList, cyan);
    QFETCH(QStringList, grey);
    LinearEquationsWindow* window = openLinearEquations();
    // Fills the first row, Y with 1 and C1 to C7 with 2 to 8, and marks one result, so the end of
    // the test can tell whether choosing a count changes any of these contents.
    typeEquations(window, {"1 2 3 4 5 6 7 8"});
    result(window, 1)->setText("kept");

    choose(window, count);

    auto colourOf = [window](const QString& place) {
        const QStringList parts = place.split(' ');
        return box(window, parts[0].toInt(), parts[1])->palette().color(QPalette::Base);
    };
    const auto boxAt = [window](const QString& place) {
        const QStringList parts = place.split(' ');
        return box(window, parts[0].toInt(), parts[1]);
    };
    // The remark a grey box carries for screen readers, since the colour alone would not reach
    // their users.
    const QString unused = QStringLiteral("Not used for %1 unknowns").arg(count);
    for (const QString& place : cyan) {
        QVERIFY2(colourOf(place) == Cyan, qPrintable(place));
        QCOMPARE(boxAt(place)->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(spokenDescription(boxAt(place)), QString());
    }
    for (const QString& place : grey) {
        QVERIFY2(colourOf(place) == Grey, qPrintable(place));
        // ClickFocus keeps a grey box within reach of the mouse but out of the Tab order.
        QCOMPARE(boxAt(place)->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(spokenDescription(boxAt(place)), unused);
    }
    // N equations of N constants and a Y are cyan, nothing else.
    int cyanBoxes = 0;
    for (int r = 1; r <= 7; ++r) {
        for (const QString& column : allColumns()) {
            cyanBoxes += box(window, r, column)->palette().color(QPalette::Base) == Cyan ? 1 : 0;
        }
    }
    // For a count of 3 that is 3 * 4 = 12 boxes, and for 7 it is all 56. The full scan finds
    // wrongly coloured boxes that the samples miss.
    QCOMPARE(cyanBoxes, count * (count + 1));
    // C7 is grey for every count below 7, and its value must survive that.
    QCOMPARE(box(window, 1, "C7")->text(), QStringLiteral("8"));
    QCOMPARE(result(window, 1)->text(), QStringLiteral("kept"));
}

// Each row lists the counts to choose one after the other, then the equation boxes Tab must visit.
// An empty list of counts leaves the window in its design state. The last two rows check that the
// order follows the latest choice in both directions.
void LinearEquationsWindowTest::tabVisitsTheActiveBlockOnly_data() {
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QStringList>("boxStops");
    // Tab runs along a whole equation before it goes to the next, so the list is built row by row.
    QStringList all;
    for (int r = 1; r <= 7; ++r) {
        for (const QString& column : allColumns()) {
            all << QStringLiteral("Equation %1 %2").arg(r).arg(column);
        }
    }
    const QStringList two{"Equation 1 Y", "Equation 1 C1", "Equation 1 C2",
                          "Equation 2 Y", "Equation 2 C1", "Equation 2 C2"};
    QTest::newRow("design state: all 56 boxes") << QList<int>{} << all;
    QTest::newRow("2: six boxes of 56") << QList<int>{2} << two;
    QTest::newRow("3: twelve boxes")
        << QList<int>{3}
        << QStringList{"Equation 1 Y", "Equation 1 C1", "Equation 1 C2", "Equation 1 C3",
                       "Equation 2 Y", "Equation 2 C1", "Equation 2 C2", "Equation 2 C3",
                       "Equation 3 Y", "Equation 3 C1", "Equation 3 C2", "Equation 3 C3"};
    QTest::newRow("2 then 7: all again") << QList<int>{2, 7} << all;
    QTest::newRow("7 then 2") << QList<int>{7, 2} << two;
}

// The option row, the boxes of the active block, OK and the seven results, in that order.
void LinearEquationsWindowTest::tabVisitsTheActiveBlockOnly() {
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, boxStops);
    LinearEquationsWindow* window = openLinearEquations();
    // Keyboard focus belongs to the active window, so the test waits for it before moving by Tab.
    QVERIFY(QTest::qWaitForWindowActive(window));
    for (int count : counts) {
        choose(window, count);
    }
    // Only the checked option is a Tab stop of its row, so one number stands for all the options.
    // Without a choice it is 7.
    const QString option = QString::number(counts.isEmpty() ? 7 : counts.back());
    window->findChild<QRadioButton*>("Option" + option)->setFocus(Qt::TabFocusReason);
    // With all boxes in use there are 1 + 56 + 1 + 7 = 65 stops, which stays below the limit in
    // tabStops.
    const QStringList expected = QStringList{option} + boxStops + QStringList{"OK"} +
                                 QStringList{"X1=", "X2=", "X3=", "X4=", "X5=", "X6=", "X7="};
    QCOMPARE(tabStops(window), expected);
}

// Clicked, a grey box takes typing; Tab and Shift+Tab leave it for the active block, also when
// it turned grey while it had the focus.
void LinearEquationsWindowTest::greyBoxTakesTypingAndTabLeavesIt() {
    LinearEquationsWindow* window = openLinearEquations();
    QVERIFY(QTest::qWaitForWindowActive(window));
    choose(window, 2);
    QTest::mouseClick(box(window, 1, "C3"), Qt::LeftButton);
    QCOMPARE(window->focusWidget(), box(window, 1, "C3"));
    QTest::keyClicks(box(window, 1, "C3"), "9");
    QCOMPARE(box(window, 1, "C3")->text(), QStringLiteral("9"));
    QTest::keyClick(box(window, 1, "C3"), Qt::Key_Tab);
    // C4 to C7 of the first equation are grey as well, so the next stop is the Y of the second.
    QCOMPARE(window->focusWidget(), box(window, 2, "Y"));
    QTest::mouseClick(box(window, 1, "C3"), Qt::LeftButton);
    QTest::keyClick(box(window, 1, "C3"), Qt::Key_Backtab);
    QCOMPARE(window->focusWidget(), box(window, 1, "C2"));

    choose(window, 7);
    box(window, 5, "C5")->setFocus(Qt::TabFocusReason);
    // toggle changes the option without taking the focus, as a click could, so the box turns grey
    // while the focus is still in it.
    window->findChild<QRadioButton*>("Option2")->toggle();
    QCOMPARE(spokenDescription(box(window, 5, "C5")), QStringLiteral("Not used for 2 unknowns"));
    QTest::keyClick(box(window, 5, "C5"), Qt::Key_Tab);
    // With two unknowns every box after equation 5, C5 is grey, so Tab goes on to OK.
    QCOMPARE(window->focusWidget(), window->findChild<QPushButton*>("OK"));
}

// Going from 2 to 6 must give back the rows and columns that the first choice took away, and stop
// there: C7 and equation 7 remain grey.
void LinearEquationsWindowTest::choosingALargerCountMakesBoxesCyanAgain() {
    LinearEquationsWindow* window = openLinearEquations();
    choose(window, 2);
    choose(window, 6);
    QCOMPARE(box(window, 6, "Y")->palette().color(QPalette::Base), Cyan);
    QCOMPARE(box(window, 1, "C6")->palette().color(QPalette::Base), Cyan);
    QCOMPARE(box(window, 1, "C7")->palette().color(QPalette::Base), Grey);
    QCOMPARE(box(window, 7, "Y")->palette().color(QPalette::Base), Grey);
}

// A screen reader's Toggle action checks the option without any click.
void LinearEquationsWindowTest::countChosenWithTheToggleActionIsSolved() {
    LinearEquationsWindow* window = openLinearEquations();
    // toggle sends no clicked signal, so both the colours and the solver must follow the checked
    // state itself.
    window->findChild<QRadioButton*>("Option3")->toggle();
    QCOMPARE(box(window, 4, "Y")->palette().color(QPalette::Base), Grey);
    QCOMPARE(box(window, 3, "C3")->palette().color(QPalette::Base), Cyan);
    typeEquations(window, HelpExample);

    pressOk(window);

    QCOMPARE(results(window), (QStringList{"18.714286", "9.5", "-23.142857", "", "", "", ""}));
    QVERIFY(fx->platform.messages.shown.isEmpty());
}

// The counts stand in one row: Left and Up choose one fewer, Right and Down one more.
void LinearEquationsWindowTest::arrowKeysChooseTheCount() {
    LinearEquationsWindow* window = openLinearEquations();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->findChild<QRadioButton*>("Option7")->setFocus(Qt::TabFocusReason);
    // From 7 the keys lead to 6, 5, 4 and back to 5.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down}) {
        // Each arrow moves the focus to the newly checked option, so the receiver is looked up
        // again for every key.
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    QVERIFY(window->findChild<QRadioButton*>("Option5")->isChecked());
    QCOMPARE(box(window, 6, "Y")->palette().color(QPalette::Base), Grey);
    QCOMPARE(box(window, 5, "C5")->palette().color(QPalette::Base), Cyan);
}

void LinearEquationsWindowTest::solves_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("equations");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("help example") << 3 << HelpExample
                                  << QStringList{"18.714286", "9.5", "-23.142857", "", "", "", ""};
    // The first equation has 0 for X1, so it can't be used to eliminate X1 before the rows are
    // exchanged. The answers are X1 = 7 and X2 = 5, and whole numbers are shown with a closing
    // point.
    QTest::newRow("row exchange") << 2 << QStringList{"5 0 1", "7 1 0"}
                                  << QStringList{"7.", "5.", "", "", "", "", ""};
    // Each equation holds one unknown with the factor 1, so the long Y values must come through
    // unchanged.
    QTest::newRow("results longer than their fields")
        << 2 << QStringList{"-49999995000000 1 0", "-1234567.123456 0 1"}
        << QStringList{"-49999995000000.", "-1234567.123456", "", "", "", "", ""};
    // The 99s lie in column C3 and in equation 3, both outside a system of two, so the answers
    // equal those of the row exchange.
    QTest::newRow("grey boxes take no part")
        << 2 << QStringList{"5 0 1 99", "7 1 0 99", "99 99 99 99"}
        << QStringList{"7.", "5.", "", "", "", "", ""};
}

void LinearEquationsWindowTest::solves() {
    QFETCH(int, count);
    QFETCH(QStringList, equations);
    QFETCH(QStringList, expected);
    LinearEquationsWindow* window = openLinearEquations();
    choose(window, count);
    typeEquations(window, equations);

    pressOk(window);

    QCOMPARE(results(window), expected);
    for (int x = 1; x <= 7; ++x) {
        // A result too long for its field shows its sign and leading digits.
        QCOMPARE(result(window, x)->cursorPosition(), 0);
    }
    QVERIFY(fx->platform.messages.shown.isEmpty());
    // One press of OK shows the busy cursor once, and it must be gone again afterwards.
    QCOMPARE(fx->platform.cursor.timesShown(), 1);
    QVERIFY(!fx->platform.cursor.busy());
}

void LinearEquationsWindowTest::singularSystemKeepsTheResults() {
    LinearEquationsWindow* window = openLinearEquations();
    choose(window, 3);
    typeEquations(window, HelpExample);
    pressOk(window);
    // These are the answers of a system with three unknowns, so X3 is filled too.
    const QStringList before = results(window);

    choose(window, 2);
    // The second equation is twice the first, so the determinant is 1 * 2 - 1 * 2 = 0. The values
    // still in C3 and equation 3 take no part.
    typeEquations(window, {"3 1 1", "6 2 2"});
    pressOk(window);

    QCOMPARE(fx->platform.messages.shown.size(), 1);
    const Message& shown = fx->platform.messages.shown.front();
    QCOMPARE(shown.text, QStringLiteral("There is no unique solution."));
    QCOMPARE(shown.title, QStringLiteral("Sorry"));
    QCOMPARE(shown.icon, MessageIcon::None);
    QCOMPARE(shown.buttons, MessageButtons::Ok);
    // A refused system changes no result, not even X3, which lies beyond the new count of 2.
    QCOMPARE(results(window), before);
    QVERIFY(!fx->platform.cursor.busy());
}

void LinearEquationsWindowTest::withoutAChosenCountAllSevenEquationsAreSolved() {
    LinearEquationsWindow* window = openLinearEquations();
    // Empty boxes count as zero, so pressing OK at once gives seven equations without a single
    // factor and therefore no unique solution.
    pressOk(window);
    QCOMPARE(fx->platform.messages.shown.size(), 1);
    QCOMPARE(fx->platform.messages.shown.front().text,
             QStringLiteral("There is no unique solution."));

    // The seventh equation alone ties X7 to X1: 7 = X1 + 2*X7.
    typeEquations(window, {"1 1", "2 0 1", "3 0 0 1", "4 0 0 0 1", "5 0 0 0 0 1", "6 0 0 0 0 0 1",
                           "7 1 0 0 0 0 0 2"});
    pressOk(window);
    // X1 is 1, so X7 = (7 - 1) / 2 = 3. A solver that stopped at six equations could not give
    // this.
    QCOMPARE(results(window), (QStringList{"1.", "2.", "3.", "4.", "5.", "6.", "3."}));
}

void LinearEquationsWindowTest::resultsBeyondTheCountAreEmptied() {
    LinearEquationsWindow* window = openLinearEquations();
    choose(window, 5);
    // Each equation names a single unknown with the factor 1, so every answer equals its Y.
    typeEquations(window, {"1 1", "2 0 1", "3 0 0 1", "4 0 0 0 1", "5 0 0 0 0 1"});
    pressOk(window);
    QCOMPARE(results(window), (QStringList{"1.", "2.", "3.", "4.", "5.", "", ""}));

    // The equations stay as typed; the first three still form a complete system, and solving it
    // must empty X4 and X5 from the earlier run.
    choose(window, 3);
    pressOk(window);
    QCOMPARE(results(window), (QStringList{"1.", "2.", "3.", "", "", "", ""}));
}

void LinearEquationsWindowTest::printsTheEquationsAndResults() {
    LinearEquationsWindow* window = openLinearEquations();
    choose(window, 3);
    typeEquations(window, HelpExample);
    pressOk(window);
    // Typed after solving, so the results remain those of three unknowns while equation 7 gets a
    // factor of its own. The three empty entries leave equations 4 to 6 blank.
    typeEquations(window, {"25 2 6 3", "12 4 8 6", "20 5 2 4", "", "", "", "0 0 0 0 0 0 0 -1.5"});

    QVERIFY(chooseMenuItem(window, {"&File", "&Print"}));

    QCOMPARE(fx->platform.printers.jobs.size(), std::size_t{1});
    const RecordedJob& job = *fx->platform.printers.jobs.front();
    QVERIFY(job.ended);
    // A blank equation prints as zeros over three lines. Grey boxes are printed too, so all seven
    // equations appear whatever the count.
    const QStringList zero{" 0  =  0 *X1 + 0 *X2 +", " 0 *X3 + 0 *X4 + 0 *X5 +", " 0 *X6 + 0 *X7"};
    QStringList expected{"",
                         "The Equations are:",
                         "",
                         " 25  =  2 *X1 + 6 *X2 +",
                         " 3 *X3 + 0 *X4 + 0 *X5 +",
                         " 0 *X6 + 0 *X7",
                         " 12  =  4 *X1 + 8 *X2 +",
                         " 6 *X3 + 0 *X4 + 0 *X5 +",
                         " 0 *X6 + 0 *X7",
                         " 20  =  5 *X1 + 2 *X2 +",
                         " 4 *X3 + 0 *X4 + 0 *X5 +",
                         " 0 *X6 + 0 *X7"};
    expected << zero << zero << zero;
    // A number that isn't negative prints with a leading blank, and a negative one has its sign in
    // that place, hence "+-1.5".
    expected << " 0  =  0 *X1 + 0 *X2 +"
             << " 0 *X3 + 0 *X4 + 0 *X5 +"
             << " 0 *X6 +-1.5 *X7";
    // All seven results are listed, and those beyond the count have nothing after the equals sign.
    expected << ""
             << ""
             << "     The Calculated Values of the"
             << "     Independent Variables are:"
             << ""
             << "     X1 = 18.714286"
             << "     X2 = 9.5"
             << "     X3 = -23.142857"
             << "     X4 = "
             << "     X5 = "
             << "     X6 = "
             << "     X7 = "
             << "";
    QCOMPARE(job.lines(), expected);
    // Once for solving and once for printing.
    QCOMPARE(fx->platform.cursor.timesShown(), 2);
    QVERIFY(!fx->platform.cursor.busy());
}

void LinearEquationsWindowTest::dataEntryHelpShowsItsText() {
    LinearEquationsWindow* window = openLinearEquations();
    QVERIFY(chooseMenuItem(window, {"&Help", "&Data Entry"}));
    QCOMPARE(fx->platform.messages.shown.size(), 1);
    const Message& shown = fx->platform.messages.shown.front();
    QCOMPARE(shown.title, QStringLiteral("Data Entry"));
    QCOMPARE(shown.icon, MessageIcon::None);
    // The text is compared whole, with its CR LF breaks and spacing, so any changed character
    // fails the test.
    QCOMPARE(shown.text,
             QStringLiteral(
                 "1. Select the quantity of unknown independent variables in the option box at "
                 "the top of the window.\r\n\r\n2. For each equation, enter the value of the "
                 "dependent variable, Y, and the value of each of the constants, in the colored "
                 "cyan boxes. For example, if you have 3 unknowns (X1,X2,X3), then you must have "
                 "3 equations and 3 constants per equation. Given that your 3 equations are:\r\n"
                 "25 = 2*X1 + 6*X2 + 3*X3\r\n12 = 4*X1 + 8*X2 + 6*X3\r\n20 = 5*X1 + 2*X2 + "
                 "4*X3\r\nYou would enter 25, 12, 20 in the Y column; 2, 4, 5 in the C1 column; "
                 "6, 8, 2 in the C2 column ;and 3, 6, 4 in the C3 column.\r\n\r\n"));
}

void LinearEquationsWindowTest::exitClosesEveryWindow() {
    LinearEquationsWindow* window = openLinearEquations();
    QVERIFY(chooseMenuItem(window, {"&File", "E&xit Quantera"}));
    QVERIFY(fx->window("SIMTAN") == nullptr);
    // Looks at the whole registry, so a window other than this one left open would fail the test
    // as well.
    QVERIFY(fx->context.windows().openWindows().isEmpty());
}

void LinearEquationsWindowTest::contentsPanelReplacesTheWindow() {
    LinearEquationsWindow* window = openLinearEquations();
    QVERIFY(chooseMenuItem(window, {"&File", "&Contents Panel"}));
    // Both halves of the move are checked: the panel is open and the window that was left is gone.
    QVERIFY(fx->window("Form3") != nullptr);
    QVERIFY(fx->window("SIMTAN") == nullptr);
}
