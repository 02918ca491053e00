// Expected values are the worked examples of the integral tables, or worked out by hand.

#include "graph_lines.hpp"
#include "integrals/graph/graph_window.hpp"
#include "integrals/integral_page_window.hpp"
#include "integrals/integral_pages.hpp"
#include "services/form_widgets.hpp"
#include "shell/contents_panel.hpp"
#include "shell/text_output_window.hpp"
#include "window_fixture.hpp"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QChartView>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace quantera;
using namespace quantera::integrals;

namespace {

// Both names are lookup keys: the fixture finds an open window by them, and the layout test hands
// them to findIntegralPage, so they have to match the windows' names exactly.
const QString Algebraic = QStringLiteral("INTEGRAL");
const QString Trigonometric = QStringLiteral("INTGRLP2");

// Compared whole, so the wording is part of what the tests hold. The same message stands for a
// range across zero, an exponent the formula cannot take, equal bounds and no option chosen.
const QString NoSolution = QStringLiteral("A solution cannot be found. Please revise your inputs.");
// What both display buttons answer while the page has no result of its own.
const QString ComputeFirst = QStringLiteral("Please compute the integral.");

// The table's heading as the text output window shows it.
const QStringList TableHeading{QString(), QString(),
                               QString(8, ' ') + "Independent" + QString(9, ' ') + "Function" +
                                   QString(12, ' ') + "Value of Definite",
                               QString(10, ' ') + "Variable" + QString(10, ' ') + "Value,F(X)" +
                                   QString(10, ' ') + "Integral,F'(X)",
                               QString()};

// One table row: X from column 11, F(X) from column 31, the integral from column 51.
QString tableRow(const QString& x, const QString& function, const QString& integral) {
    // leftJustified pads with blanks but does not cut, so "0.5" takes 20 columns and F(X) starts
    // at 10 + 20 + 1 = 31. The last column is not padded, and trailing blanks in the window's text
    // would fail the comparison.
    return QString(10, ' ') + x.leftJustified(20) + function.leftJustified(20) + integral;
}

// What a test types into a page: the constants, then the bounds.
struct Typed {
    // The braces in the tests fill the fields in this order, and the upper bound comes before the
    // lower: {"", "", "", "", "2", "1"} means from 1 to 2.
    QString n, a, b, c, upper, lower;
};

// The position is the button's object name, the column letter and the row counted from 1, such as
// "R7". An unknown position gives null.
QRadioButton* option(QWidget* page, const QString& position) {
    return page->findChild<QRadioButton*>(position);
}

// Gives null when the page has no such box. That is how type() and the layout test notice that the
// trigonometric page lacks ConstantC.
QLineEdit* box(QWidget* page, const char* name) {
    return page->findChild<QLineEdit*>(QString::fromLatin1(name));
}

QPushButton* button(QWidget* page, const char* name) {
    return page->findChild<QPushButton*>(QString::fromLatin1(name));
}

// Fills the boxes through key events, as a user would, rather than through setText. One Typed
// serves both pages, because a box that the page lacks is passed over.
void type(QWidget* page, const Typed& typed) {
    const std::pair<const char*, QString> boxes[] = {
        {"ConstantN", typed.n}, {"ConstantA", typed.a},      {"ConstantB", typed.b},
        {"ConstantC", typed.c}, {"UpperBound", typed.upper}, {"LowerBound", typed.lower}};
    for (const auto& [name, text] : boxes) {
        if (QLineEdit* entry = box(page, name)) {
            // The keys are added to what the box holds, so without clearing, "-1" typed after an
            // earlier "2" would not read as -1. An empty text then leaves the box empty, and no
            // constant of the run before stays behind.
            entry->clear();
            QTest::keyClicks(entry, text);
        }
    }
}

void press(QWidget* page, const char* name) {
    // The click is delivered before mouseClick returns, so the tests can check the results and the
    // recorded messages on the next line without waiting.
    QTest::mouseClick(button(page, name), Qt::LeftButton);
}

// Chooses the option button, types the boxes and presses "&Compute Integral".
void compute(QWidget* page, const QString& position, const Typed& typed) {
    QTest::mouseClick(option(page, position), Qt::LeftButton);
    type(page, typed);
    press(page, "Compute");
}

// Reads the shown text as it is, including the leading blank that several of the expected
// antiderivatives have.
QString antiderivative(QWidget* page) {
    return box(page, "Antiderivative")->text();
}

QString value(QWidget* page) {
    return box(page, "Value")->text();
}

// Asks the accessibility interface, as a screen reader does, and not the widget's accessibleName
// property. Without an interface the name is empty, which fails the comparison instead of
// following a null pointer.
QString spokenName(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible == nullptr ? QString() : accessible->text(QAccessible::Name);
}

// Series 0 holds the function's values and series 1 the running integral, both over the same X.
QList<QPointF> plotted(GraphWindow* graph, int series) {
    return graphLine(graph->chartView()->chart(), series)->points();
}

// The standard good run: X squared from 0 to 1, stored as 21 points 0.05 apart. The integral ends
// at 1/3, which makes the middle and the last row easy to check by hand.
const Typed SquareFromZeroToOne{"2", "", "", "", "1", "0"};

} // namespace

// Makes Typed known to Qt's meta-type system, which addColumn and QFETCH use to carry it. The
// macro has to be used outside any namespace, so it stands after the unnamed one is closed.
Q_DECLARE_METATYPE(Typed)

class IntegralPageWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx;

    // Both pages as the contents panel's ribbon opens them.
    QWidget* openGroupAt(const QString& pageName) {
        // The click opens both pages and the panel leaves, so the contents pointer must not be
        // used afterwards. The algebraic page is in front whichever page is returned; a test that
        // needs the keyboard on the trigonometric page has to activate that page first.
        ContentsPanel* contents = ContentsPanel::open(fx->context);
        QTest::mouseClick(contents->findChild<QToolButton*>("GroupPush3D1"), Qt::LeftButton);
        return fx->window(pageName);
    }

    // A reference to the live list, oldest message first. Messages that come later appear in it
    // too, so front() is the first of the test and back() the latest.
    QList<Message>& shown() { return fx->platform.messages.shown; }

private slots:
    // Qt Test runs init() and cleanup() around each data row as well as each test function. Every
    // row therefore starts with no windows left over, no recorded messages and fresh graph data.
    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() { fx.reset(); }

    void ribbonOpensBothPagesWithTheAlgebraicPageInFront() {
        // The panel is opened here as well as in openGroupAt, so that the ribbon button can be
        // checked before the group replaces the panel.
        auto* contents = ContentsPanel::open(fx->context);
        QVERIFY(contents->findChild<QToolButton*>("GroupPush3D1")->isEnabled());
        QWidget* algebraic = openGroupAt(Algebraic);
        QWidget* trigonometric = fx->window(Trigonometric);
        QVERIFY(algebraic != nullptr && trigonometric != nullptr);
        QCOMPARE(algebraic->windowTitle(), QStringLiteral("Integral Calculus"));
        QCOMPARE(trigonometric->windowTitle(), QStringLiteral("Integral Calculus - Page 2"));
        // Activation comes from the window system and may arrive late, so it is waited for and not
        // just read.
        QVERIFY(QTest::qWaitForWindowActive(algebraic));
        QVERIFY(fx->window("Form3") == nullptr);
    }

    void pageLaysOutItsTableInTwoColumns_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("perColumn");
        QTest::addColumn<QStringList>("ends"); // L1, last left, R1, last right
        QTest::addColumn<bool>("hasC");
        QTest::newRow("algebraic")
            << Algebraic << 25
            << QStringList{"X ^ n", "SQR(a + bX) / X", "1 / (a + bX)", "1 / (X * (a + bX + cX^2))"}
            << true;
        QTest::newRow("trigonometric")
            << Trigonometric << 20 << QStringList{"SIN(X)", "COS(X/a)", "SIN(a+bX)", "1 / COS(X)^2"}
            << false;
    }

    // Holds the window against the page's description entry by entry: the left column shows the
    // first half of the entries, the right column the second. The four literal captions in "ends"
    // pin the corners independently of that description.
    void pageLaysOutItsTableInTwoColumns() {
        QFETCH(QString, page);
        QFETCH(int, perColumn);
        QFETCH(QStringList, ends);
        QFETCH(bool, hasC);
        QWidget* window = openGroupAt(page);
        const IntegralPage& description = *findIntegralPage(WindowName(page.toStdString()));
        // Both sizes are checked before the loop. QCOMPARE leaves the function on failure, so the
        // index below cannot run past the entries.
        QCOMPARE(window->findChildren<QRadioButton*>().size(), 2 * perColumn);
        QCOMPARE(static_cast<int>(description.entries.size()), 2 * perColumn);
        for (int index = 0; index < 2 * perColumn; ++index) {
            // Turns the entry's index into the button's name. With 25 per column, index 30 is not
            // below 25, so the letter is R, and 30 % 25 + 1 = 6 gives "R6".
            const QString position = QStringLiteral("%1%2")
                                         .arg(index < perColumn ? 'L' : 'R')
                                         .arg(index % perColumn + 1);
            QRadioButton* button = option(window, position);
            QVERIFY2(button != nullptr, qPrintable(position));
            QCOMPARE(button->text(), toQt(description.entries[index].caption));
            QVERIFY(!button->isChecked());
            // The first row of either column has no button above it. For the others the row
            // counted from 0 equals the name of the row above: index 30 gives 5, so "R6" is
            // compared with "R5".
            if (index % perColumn > 0) {
                QRadioButton* above =
                    option(window, position.left(1) + QString::number(index % perColumn));
                QCOMPARE(button->x(), above->x());
                QVERIFY2(button->y() > above->y(), qPrintable(position));
            }
        }
        // The right column has to start beyond the middle of the first button on the left; the
        // exact distance is left to the layout.
        QVERIFY(option(window, "R1")->x() >
                option(window, "L1")->x() + option(window, "L1")->width() / 2);
        QCOMPARE(option(window, "L1")->text(), ends[0]);
        QCOMPARE(option(window, QStringLiteral("L%1").arg(perColumn))->text(), ends[1]);
        QCOMPARE(option(window, "R1")->text(), ends[2]);
        QCOMPARE(option(window, QStringLiteral("R%1").arg(perColumn))->text(), ends[3]);
        // The constant c occurs in the algebraic formulas alone, so its box must be there on that
        // page and absent on the other.
        QCOMPARE(box(window, "ConstantC") != nullptr, hasC);
        QVERIFY(antiderivative(window).isEmpty());
        QVERIFY(value(window).isEmpty());
    }

    void everyControlIsNamedByItsCaption_data() {
        QTest::addColumn<QString>("page");
        QTest::newRow("algebraic") << Algebraic;
        QTest::newRow("trigonometric") << Trigonometric;
    }

    // The options are checked through the accessibility interface, the boxes through their
    // accessibleName property. The boxes must also start out empty, with the entries writable and
    // the two results read-only.
    void everyControlIsNamedByItsCaption() {
        QFETCH(QString, page);
        QWidget* window = openGroupAt(page);
        for (QRadioButton* button : window->findChildren<QRadioButton*>()) {
            QCOMPARE(spokenName(button), button->text());
        }
        const std::pair<const char*, QString> entries[] = {
            {"ConstantN", "n ="}, {"ConstantA", "a ="},          {"ConstantB", "b ="},
            {"ConstantC", "c ="}, {"UpperBound", "Upper Bound"}, {"LowerBound", "Lower Bound"}};
        for (const auto& [name, caption] : entries) {
            // Passes over ConstantC on the trigonometric page.
            if (QLineEdit* entry = box(window, name)) {
                QCOMPARE(entry->accessibleName(), caption);
                QVERIFY(!entry->isReadOnly());
                QVERIFY(entry->text().isEmpty());
            }
        }
        QCOMPARE(box(window, "Antiderivative")->accessibleName(),
                 QStringLiteral("Indefinite Integral, F'(X)"));
        QCOMPARE(box(window, "Value")->accessibleName(),
                 QStringLiteral("Value of Definite Integral"));
        QVERIFY(box(window, "Antiderivative")->isReadOnly());
        QVERIFY(box(window, "Value")->isReadOnly());
        // The ampersand belongs to the button's text and marks its access key, so these
        // comparisons hold the keys as well as the words.
        QCOMPARE(button(window, "Compute")->text(), QStringLiteral("&Compute Integral"));
        QCOMPARE(button(window, "Tabular")->text(), QStringLiteral("&Tabular Display"));
        QCOMPARE(button(window, "Graphical")->text(), QStringLiteral("&Graphical Display"));
        QCOMPARE(button(window, "DataPoints")->text(), QStringLiteral("&Yes"));
    }

    void everyOptionIsARadioButtonNamedByItsCaption_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("options");
        QTest::newRow("algebraic") << Algebraic << 50;
        QTest::newRow("trigonometric") << Trigonometric << 40;
    }

    // Checks the role next to the name, so that a screen reader announces the options as radio
    // buttons. The counts are literals, 2 * 25 and 2 * 20, and do not come from the page's
    // description.
    void everyOptionIsARadioButtonNamedByItsCaption() {
        QFETCH(QString, page);
        QFETCH(int, options);
        QWidget* window = openGroupAt(page);
        const QList<QRadioButton*> buttons = window->findChildren<QRadioButton*>();
        QCOMPARE(buttons.size(), options);
        for (QRadioButton* button : buttons) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
            QCOMPARE(accessible->role(), QAccessible::RadioButton);
            QCOMPARE(accessible->text(QAccessible::Name), button->text());
        }
    }

    void tabCrossesThePageWithOneStopForTheOptions_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("checked"); // empty: none
        QTest::addColumn<QStringList>("stops");
        // The stops that both pages share after their constants. The two read-only results are
        // among them, so their text can be reached and copied by keyboard.
        const QStringList rest{"UpperBound", "LowerBound", "Compute",   "Antiderivative",
                               "Value",      "Tabular",    "Graphical", "DataPoints"};
        QTest::newRow("algebraic, nothing chosen")
            << Algebraic << QString()
            << QStringList{"L1", "ConstantN", "ConstantA", "ConstantB", "ConstantC"} + rest;
        QTest::newRow("algebraic, an option of the right column chosen")
            << Algebraic << "R7"
            << QStringList{"R7", "ConstantN", "ConstantA", "ConstantB", "ConstantC"} + rest;
        QTest::newRow("trigonometric, nothing chosen")
            << Trigonometric << QString()
            << QStringList{"L1", "ConstantN", "ConstantA", "ConstantB"} + rest;
        QTest::newRow("trigonometric, the last option chosen")
            << Trigonometric << "R20"
            << QStringList{"R20", "ConstantN", "ConstantA", "ConstantB"} + rest;
    }

    // From the options through the page and round to the options again: the group is one stop,
    // entered at the checked option or at the first while none is checked.
    void tabCrossesThePageWithOneStopForTheOptions() {
        QFETCH(QString, page);
        QFETCH(QString, checked);
        QFETCH(QStringList, stops);
        QWidget* window = openGroupAt(page);
        // The trigonometric page opens behind the algebraic one. Until the window is active,
        // focusWidget() does not lead to its controls.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        if (!checked.isEmpty()) {
            QTest::mouseClick(option(window, checked), Qt::LeftButton);
        }
        // Starts at a known box and tabs on to the last stop, so that the first counted Tab goes
        // round the page's end and into the options.
        box(window, "LowerBound")->setFocus(Qt::TabFocusReason);
        while (QApplication::focusWidget()->objectName() != stops.back()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QStringList visited;
        // Takes exactly as many steps as stops are expected, 13 on the algebraic page. A second
        // stop among the options would shift all later names, and a stop left out would bring the
        // first one round again at the end.
        for (qsizetype stop = 0; stop < stops.size(); ++stop) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(visited, stops);
        // Backwards the group is one stop too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The focus was on the last stop; one Tab went into the options and a second to ConstantN.
        // Going back from there must reach the same option as going forward, not the last button
        // of the group.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), stops.front());
        // One more step back leaves the options altogether and goes round to the last stop.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), stops.back());
    }

    // The rows cover a step within a column, both ends of a column, a change of column in the same
    // row, and the jumps to the first and the last option. The arrows stop at the edges and do not
    // run on into the next column.
    void keysMoveTheChoice_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("reached");
        QTest::addColumn<QString>("caption");
        // The stream operator cannot deduce a type from bare braces, and the column needs exactly
        // QList<int>, so the lambda gives the list its type.
        const auto keys = [](std::initializer_list<int> pressed) { return QList<int>(pressed); };
        QTest::newRow("algebraic, Down within the column")
            << Algebraic << "L1" << keys({Qt::Key_Down, Qt::Key_Down}) << "L3"
            << "e ^ X";
        QTest::newRow("algebraic, Up within the column")
            << Algebraic << "R10" << keys({Qt::Key_Up}) << "R9"
            << "X^2 / (a + bX)^2";
        QTest::newRow("algebraic, Down from the column's end stays")
            << Algebraic << "L25" << keys({Qt::Key_Down}) << "L25"
            << "SQR(a + bX) / X";
        QTest::newRow("algebraic, Up from the top stays")
            << Algebraic << "R1" << keys({Qt::Key_Up}) << "R1"
            << "1 / (a + bX)";
        QTest::newRow("algebraic, Right to the same row")
            << Algebraic << "L25" << keys({Qt::Key_Right}) << "R25"
            << "1 / (X * (a + bX + cX^2))";
        QTest::newRow("algebraic, Left to the same row")
            << Algebraic << "R2" << keys({Qt::Key_Left}) << "L2"
            << "1 / X";
        QTest::newRow("algebraic, Right from the right column stays")
            << Algebraic << "R2" << keys({Qt::Key_Right}) << "R2"
            << "1 / (a + bX)^2";
        // End goes to the last option of the whole table and not of the current column, so L4
        // leads to R25. Home likewise leads from R13 to L1.
        QTest::newRow("algebraic, End") << Algebraic << "L4" << keys({Qt::Key_End}) << "R25"
                                        << "1 / (X * (a + bX + cX^2))";
        QTest::newRow("algebraic, Home") << Algebraic << "R13" << keys({Qt::Key_Home}) << "L1"
                                         << "X ^ n";
        // L1 goes down to L2, then right to R2: the row is kept when the column changes.
        QTest::newRow("trigonometric, Down then Right")
            << Trigonometric << "L1" << keys({Qt::Key_Down, Qt::Key_Right}) << "R2"
            << "COS(a+bX)";
        QTest::newRow("trigonometric, End") << Trigonometric << "L1" << keys({Qt::Key_End}) << "R20"
                                            << "1 / COS(X)^2";
        QTest::newRow("trigonometric, Home then Down")
            << Trigonometric << "R5" << keys({Qt::Key_Home, Qt::Key_Down}) << "L2"
            << "COS(X)";
    }

    // The choice follows the focus, and the computation uses the option reached.
    void keysMoveTheChoice() {
        QFETCH(QString, page);
        QFETCH(QString, start);
        QFETCH(QList<int>, keys);
        QFETCH(QString, reached);
        QFETCH(QString, caption);
        // The cast is needed for selectedEntry(), the entry that the computation will use, which a
        // plain QWidget does not offer.
        auto* window = qobject_cast<IntegralPageWindow*>(openGroupAt(page));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The click both checks the start option and gives it the focus, from which the keys then
        // move.
        QTest::mouseClick(option(window, start), Qt::LeftButton);
        for (const int key : keys) {
            // The focused widget is asked for anew with each key, because the key before may have
            // moved the focus to another button.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), reached);
        QVERIFY(option(window, reached)->isChecked());
        // The button's name alone would not show that the right formula is used, so the selected
        // entry's caption is compared too.
        QCOMPARE(toQt(window->selectedEntry()->caption), caption);
    }

    // Tab enters at the first option without choosing it; Space chooses it.
    void spaceChoosesTheFocusedOption() {
        auto* window = qobject_cast<IntegralPageWindow*>(openGroupAt(Algebraic));
        QVERIFY(QTest::qWaitForWindowActive(window));
        box(window, "LowerBound")->setFocus(Qt::TabFocusReason);
        while (QApplication::focusWidget()->objectName() != "L1") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Reaching the first option by Tab must not choose it, although the arrow keys choose as
        // they move. Checked before Space, since afterwards the two cases look the same.
        QVERIFY(window->selectedEntry() == nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(option(window, "L1")->isChecked());
        QCOMPARE(window->selectedEntry()->caption, std::string_view("X ^ n"));
    }

    void theCaptionsAccessKeyPutsTheFocusIntoTheOptions_data() {
        QTest::addColumn<QString>("checked"); // empty: none
        QTest::addColumn<QString>("focused");
        QTest::newRow("nothing chosen") << QString() << "L1";
        QTest::newRow("an option chosen") << "R4"
                                          << "R4";
    }

    void theCaptionsAccessKeyPutsTheFocusIntoTheOptions() {
        QFETCH(QString, checked);
        QFETCH(QString, focused);
        QWidget* window = openGroupAt(Algebraic);
        QVERIFY(QTest::qWaitForWindowActive(window));
        if (!checked.isEmpty()) {
            QTest::mouseClick(option(window, checked), Qt::LeftButton);
        }
        // The focus is put outside the options first, so that a move by the access key can be
        // seen. It must land on the checked option, or on L1 while none is checked, just as Tab
        // does.
        box(window, "UpperBound")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    }

    void selectionFollowsTheCheckedButton_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("mouse click") << "click";
        QTest::newRow("arrow key") << "arrow";
        QTest::newRow("screen reader toggle") << "toggle";
        QTest::newRow("code") << "code";
    }

    // However the button becomes checked, the computation uses its row.
    void selectionFollowsTheCheckedButton() {
        QFETCH(QString, how);
        auto* window = qobject_cast<IntegralPageWindow*>(openGroupAt(Algebraic));
        // L1 is checked first, so that each way has to take the choice away from another option
        // and not merely make a first one.
        QTest::mouseClick(option(window, "L1"), Qt::LeftButton);
        QRadioButton* oneOverX = option(window, "L2");
        if (how == "click") {
            QTest::mouseClick(oneOverX, Qt::LeftButton);
        } else if (how == "arrow") {
            // The key is sent straight to L1, so this case does not depend on the window being
            // active.
            QTest::keyClick(option(window, "L1"), Qt::Key_Down);
        } else if (how == "toggle") {
            // Calls the action that assistive software would call, which reaches the button
            // without a mouse or key event.
            QAccessible::queryAccessibleInterface(oneOverX)->actionInterface()->doAction(
                QAccessibleActionInterface::toggleAction());
        } else {
            oneOverX->setChecked(true);
        }
        QVERIFY(oneOverX->isChecked());
        QVERIFY(!option(window, "L1")->isChecked());
        QCOMPARE(window->selectedEntry()->caption, std::string_view("1 / X"));
        // 1 / X takes no constants, so they stay empty. From 1 to 2 the integral is LN(2) =
        // 0.693147180559945; had the page kept X ^ n with no n, neither the value nor the
        // antiderivative would match.
        type(window, {"", "", "", "", "2", "1"});
        press(window, "Compute");
        QCOMPARE(value(window), QStringLiteral("0.693147180559945"));
        QCOMPARE(antiderivative(window), QStringLiteral(" LN(X)"));
        QVERIFY(shown().isEmpty());
    }

    // Like any group of option buttons: one is checked at most, and only choosing another
    // clears it; neither a second toggle nor a second click does.
    void theCheckedOptionStaysUntilAnotherIsChosen() {
        auto* window = qobject_cast<IntegralPageWindow*>(openGroupAt(Trigonometric));
        QVERIFY(window->selectedEntry() == nullptr);
        // The first toggle checks the button because nothing is chosen yet. The second one and the
        // click find it checked and must leave it so.
        option(window, "R20")->toggle();
        QVERIFY(option(window, "R20")->isChecked());
        option(window, "R20")->toggle();
        QVERIFY(option(window, "R20")->isChecked());
        QTest::mouseClick(option(window, "R20"), Qt::LeftButton);
        QVERIFY(option(window, "R20")->isChecked());
        QCOMPARE(window->selectedEntry()->caption, std::string_view("1 / COS(X)^2"));

        // L3 stands in the other column than R20. That R20 is cleared shows that both columns form
        // a single group, and the count catches any other button left checked.
        QTest::mouseClick(option(window, "L3"), Qt::LeftButton);
        int checked = 0;
        for (QRadioButton* button : window->findChildren<QRadioButton*>()) {
            checked += button->isChecked() ? 1 : 0;
        }
        QCOMPARE(checked, 1);
        QVERIFY(option(window, "L3")->isChecked());
        QCOMPARE(window->selectedEntry()->caption, std::string_view("TAN(X)"));
    }

    void computeShowsTheValueAndTheAntiderivative_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("position");
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("X ^ n, n = 2, on [0, 1]")
            << Algebraic << "L1" << SquareFromZeroToOne << "0.333333333333333"
            << " X^(n+1)/(n+1)";
        // With n = -1 and a = b = 1 the function is 1 / (1 + X), whose integral from 0 to 1 is
        // LN(2). The power rule would divide by n + 1 = 0, so this row expects the logarithm as
        // text too.
        QTest::newRow("(a + bX) ^ n, n = -1, on [0, 1]")
            << Algebraic << "L21" << Typed{"-1", "1", "1", "", "1", "0"} << "0.693147180559945"
            << "1 /b * LN(a + b * X)";
        // 1 - COS(1) is 0.459697694131860 to 15 digits; the shown value drops the zero at the end.
        QTest::newRow("SIN(X) on [0, 1]")
            << Trigonometric << "L1" << Typed{"", "", "", "", "1", "0"} << "0.45969769413186"
            << " -COS(X)";
        // COS(X) is negative on [2, 3], and so is the tangent in the shown text: about -4.59 at 2
        // and -1.15 at 3. The expected value is the difference of the logarithms of their absolute
        // values, about 0.142 - 1.523.
        QTest::newRow("1 / COS(X) on [2, 3]")
            << Trigonometric << "L14" << Typed{"", "", "", "", "3", "2"} << "-1.38138428488759"
            << " LN(TAN(Pi/4 + X/2))";
    }

    void computeShowsTheValueAndTheAntiderivative() {
        QFETCH(QString, page);
        QFETCH(QString, position);
        QFETCH(Typed, typed);
        QFETCH(QString, value);
        QFETCH(QString, text);
        QWidget* window = openGroupAt(page);
        compute(window, position, typed);
        QVERIFY(shown().isEmpty());
        // The fetched variable named value hides the helper function of the same name, so the
        // function is called with a leading "::".
        QCOMPARE(::value(window), value);
        QCOMPARE(antiderivative(window), text);
        QCOMPARE(box(window, "Antiderivative")->toolTip(), text);
        // Twenty steps give 21 points with both ends. The count is kept in the context's shared
        // state, which the graph of either page draws from.
        QCOMPARE(fx->context.state().graph.graphPointCount, 21);
    }

    void failureShowsItsMessageAndLeavesNoResult_data() {
        QTest::addColumn<QString>("position");
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("1 / X across zero")
            << "L2" << Typed{"", "", "", "", "1", "-1"} << NoSolution << "Sorry." << QString();
        // X^(n+1)/(n+1) has no value at n = -1, so this option reports no solution even on [1, 2],
        // where 1 / X could be integrated. Option L2 is the one for that function.
        QTest::newRow("X ^ n, n = -1")
            << "L1" << Typed{"-1", "", "", "", "2", "1"} << NoSolution << "Sorry." << QString();
        QTest::newRow("equal bounds")
            << "L1" << Typed{"2", "", "", "", "1", "1"} << NoSolution << "Sorry." << QString();
        // This option names the place of the discontinuity in its message instead of using the
        // general one; the title stays the same.
        QTest::newRow("discontinuous at zero")
            << "R3" << Typed{"", "1", "1", "", "1", "-1"}
            << QStringLiteral("Discontinuous at X = 0.") << "Sorry." << QString();
        // Reversed bounds differ from the other failures in two ways: the title is "Error", and
        // the antiderivative stays on the page although no value is shown.
        QTest::newRow("reversed bounds") << "L1" << Typed{"2", "", "", "", "0", "1"}
                                         << QStringLiteral("Your bounds are reversed?") << "Error"
                                         << " X^(n+1)/(n+1)";
    }

    // After a good run, a failing one empties the value, keeps the point count and leaves the
    // page without result.
    void failureShowsItsMessageAndLeavesNoResult() {
        QFETCH(QString, position);
        QFETCH(Typed, typed);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QWidget* window = openGroupAt(Algebraic);
        // Without a good run first, an empty value and a count of 21 would prove nothing about
        // what the failing run clears or keeps.
        compute(window, "L1", SquareFromZeroToOne);
        QCOMPARE(value(window), QStringLiteral("0.333333333333333"));

        compute(window, position, typed);
        // A single message in the list also shows that the good run before gave none.
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown().front().text, message);
        QCOMPARE(shown().front().title, title);
        QCOMPARE(shown().front().buttons, MessageButtons::Ok);
        QVERIFY(value(window).isEmpty());
        QCOMPARE(antiderivative(window), text);
        QCOMPARE(fx->context.state().graph.graphPointCount, 21);

        // The count is still 21, yet the display is refused. Whether a page has a result therefore
        // does not follow from the shared point count.
        press(window, "Tabular");
        QCOMPARE(shown().back().text, ComputeFirst);
        QVERIFY(fx->window("Blank") == nullptr);
    }

    void discontinuityLeavesZerosAndOnlyTheHeading() {
        QWidget* window = openGroupAt(Algebraic);
        compute(window, "L1", SquareFromZeroToOne);
        press(window, "Tabular");
        // The range from -1 to 1 takes in X = 0, where this option is discontinuous. The points of
        // the good run must be gone afterwards, with zeros in their place.
        compute(window, "R3", {"", "1", "1", "", "1", "-1"});
        const GraphData& graph = fx->context.state().graph;
        for (std::size_t k = 0; k < 21; ++k) {
            QCOMPARE(graph.graphPoints[k].x, 0.0);
            QCOMPARE(graph.graphPoints[k].function, 0.0);
            QCOMPARE(graph.graphPoints[k].integral, 0.0);
        }
        // The table of the run before stays in the text output window until the next display.
        QCOMPARE(fx->window<TextOutputWindow>("Blank")->textBox()->toPlainText().split('\n').size(),
                 TableHeading.size() + 21 + 1);
    }

    void nothingSelectedEndsInTheGeneralMessage() {
        QWidget* window = openGroupAt(Trigonometric);
        GraphData& graph = fx->context.state().graph;
        // Seven and five are marks that no computation here would leave. After the failure the
        // count is still 7 while the first X is 0, so a failing run clears the points but does not
        // touch the count.
        graph.graphPointCount = 7;
        graph.graphPoints[0].x = 5;
        type(window, {"", "", "", "", "1", "0"});
        press(window, "Compute");
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown().front().text, NoSolution);
        QCOMPARE(shown().front().title, QStringLiteral("Sorry."));
        QVERIFY(value(window).isEmpty());
        QVERIFY(antiderivative(window).isEmpty());
        QCOMPARE(graph.graphPointCount, 7);
        QCOMPARE(graph.graphPoints[0].x, 0.0);
    }

    void displaysWithoutAResultAskForAComputation_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("display");
        QTest::newRow("algebraic table") << Algebraic << "Tabular";
        QTest::newRow("algebraic graph") << Algebraic << "Graphical";
        QTest::newRow("trigonometric table") << Trigonometric << "Tabular";
        QTest::newRow("trigonometric graph") << Trigonometric << "Graphical";
    }

    void displaysWithoutAResultAskForAComputation() {
        QFETCH(QString, page);
        QFETCH(QString, display);
        QWidget* window = openGroupAt(page);
        // toLatin1() makes a temporary that lives until the end of this statement, which is long
        // enough for press() to use the pointer.
        press(window, display.toLatin1().constData());
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown().front().text, ComputeFirst);
        QCOMPARE(shown().front().title, QStringLiteral("Action required"));
        QCOMPARE(shown().front().icon, MessageIcon::Exclamation);
        QCOMPARE(shown().front().buttons, MessageButtons::Ok);
        // Neither window may open, whichever of the two buttons was pressed.
        QVERIFY(fx->window("Blank") == nullptr);
        QVERIFY(fx->window("KNOPF3") == nullptr);
    }

    void tabularDisplayShowsThePagesTableAndReplacesIt() {
        QWidget* window = openGroupAt(Algebraic);
        compute(window, "L1", SquareFromZeroToOne);
        press(window, "Tabular");
        QPointer<TextOutputWindow> blank = fx->window<TextOutputWindow>("Blank");
        QVERIFY(blank != nullptr);
        QStringList lines = blank->textBox()->toPlainText().split('\n');
        QCOMPARE(lines.mid(0, TableHeading.size()), TableHeading);
        // Five heading lines, 21 rows and one empty piece after the last line break make 27.
        QCOMPARE(lines.size(), TableHeading.size() + 21 + 1);
        QCOMPARE(lines[TableHeading.size()], tableRow("0.", "0.", "0."));
        // Row 10 is the middle of the range: X = 10 * 0.05 = 0.5, X squared is 0.25, and 0.5 cubed
        // over 3 is 0.041667, shown with four decimals as 0.0417. Whole numbers keep their point,
        // as in "0." and "1.".
        QCOMPARE(lines[TableHeading.size() + 10], tableRow("0.5", "0.25", "0.0417"));
        QCOMPARE(lines[TableHeading.size() + 20], tableRow("1.", "1.", "0.3333"));
        QVERIFY(lines.back().isEmpty());

        compute(window, "L2", {"", "", "", "", "2", "1"});
        press(window, "Tabular");
        // The same window is used again. The unchanged number of lines below shows that the new
        // table replaced the old one and was not added to it.
        QCOMPARE(fx->window<TextOutputWindow>("Blank"), blank.data());
        lines = blank->textBox()->toPlainText().split('\n');
        QCOMPARE(lines.size(), TableHeading.size() + 21 + 1);
        QCOMPARE(lines[TableHeading.size()], tableRow("1.", "1.", "0."));
        // The last row of 1 / X from 1 to 2: the function ends at 0.5 and the integral at LN(2),
        // rounded to 0.6931.
        QCOMPARE(lines[TableHeading.size() + 20], tableRow("2.", "0.5", "0.6931"));
    }

    void graphicalDisplayOpensTheGraphOnceAndThenShowsTheNewResultInIt() {
        QWidget* window = openGroupAt(Algebraic);
        compute(window, "L1", SquareFromZeroToOne);
        press(window, "Graphical");
        QPointer<GraphWindow> graph = fx->window<GraphWindow>("KNOPF3");
        QVERIFY(graph != nullptr);
        // The page has to stay usable beside the graph, for the next computation is made while the
        // graph is open.
        QVERIFY(!graph->isModal());
        QList<QPointF> function = plotted(graph, 0);
        QList<QPointF> integral = plotted(graph, 1);
        QCOMPARE(function.size(), 21);
        QCOMPARE(integral.size(), 21);
        QCOMPARE(function.front(), QPointF(0, 0));
        QCOMPARE(function[10], QPointF(0.5, 0.25));
        QCOMPARE(function.back(), QPointF(1, 1));
        QCOMPARE(integral.front(), QPointF(0, 0));
        QCOMPARE(integral.back().y(), 1.0 / 3);

        compute(window, "L2", {"", "", "", "", "2", "1"});
        press(window, "Graphical");
        QCOMPARE(fx->window<GraphWindow>("KNOPF3"), graph.data());
        // A second press must also bring the open graph to the front, not just give it new points.
        QVERIFY(QTest::qWaitForWindowActive(graph));
        QCOMPARE(plotted(graph, 0).front(), QPointF(1, 1));
        QCOMPARE(plotted(graph, 0).back(), QPointF(2, 0.5));

        // Closes the graph from its own menu. The next press opens it again without a new
        // computation, and it must show the last result, 1 / X from 1 to 2.
        QVERIFY(chooseMenuItem(graph, {"&File", "&Return to Work Sheet"}));
        press(window, "Graphical");
        graph = fx->window<GraphWindow>("KNOPF3");
        QCOMPARE(plotted(graph, 0).front(), QPointF(1, 1));
        QCOMPARE(plotted(graph, 0).back(), QPointF(2, 0.5));
    }

    // The table belongs to its page; the graph shows whatever either page computed last.
    void eachPageKeepsItsTableWhileTheGraphIsShared() {
        QWidget* algebraic = openGroupAt(Algebraic);
        QWidget* trigonometric = fx->window(Trigonometric);
        compute(algebraic, "L1", SquareFromZeroToOne);
        // Computed second, so the shared points now hold SIN(X), while the algebraic page still
        // has its own result for X squared.
        compute(trigonometric, "L1", {"", "", "", "", "1", "0"});

        press(algebraic, "Tabular");
        QCOMPARE(fx->window<TextOutputWindow>("Blank")->textBox()->toPlainText().split('\n').at(
                     TableHeading.size() + 20),
                 tableRow("1.", "1.", "0.3333"));
        // The page's own result lets the press through, but the points drawn are the shared ones.
        // The integral therefore ends at 1 - COS(1), not at 1/3.
        press(algebraic, "Graphical");
        const double sineIntegral = plotted(fx->window<GraphWindow>("KNOPF3"), 1).back().y();
        // The literal has 14 decimals, so the plotted value is compared with a small tolerance.
        QVERIFY(std::abs(sineIntegral - 0.45969769413186) < 1e-13);
    }

    // The texts are the pages' own, whose wording the pages' core test holds.
    void helpShowsThePagesTexts_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // Takes the title and text straight from the page's description, so a change of wording
        // there needs no change here.
        const auto row = [](const char* tag, const QString& page, const QString& item,
                            const HelpText& help) {
            QTest::newRow(tag) << page << item << toQt(help.title) << toQt(help.text);
        };
        row("algebraic symbols", Algebraic, "&Symbols", algebraicPage().symbols);
        // The blank at the end of "&Integrals " belongs to the menu caption. The item is looked up
        // by its caption, so the blank has to be written here too.
        row("algebraic instructions", Algebraic, "&Integrals ", algebraicPage().instructions);
        row("trigonometric symbols", Trigonometric, "&Symbols", trigonometricPage().symbols);
        row("trigonometric instructions", Trigonometric, "&Integrals ",
            trigonometricPage().instructions);
    }

    void helpShowsThePagesTexts() {
        QFETCH(QString, page);
        QFETCH(QString, item);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QWidget* window = openGroupAt(page);
        QVERIFY(chooseMenuItem(window, {"&Help", item}));
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown().front().title, title);
        QCOMPARE(shown().front().text, text);
        QCOMPARE(shown().front().buttons, MessageButtons::Ok);
        QCOMPARE(shown().front().icon, MessageIcon::None);
    }

    void aboutShowsTheAboutBox() {
        QWidget* window = openGroupAt(Trigonometric);
        QVERIFY(chooseMenuItem(window, {"&Help", "&About"}));
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown().front().title, QStringLiteral("About Quantera+"));
    }

    void menusHoldTheirItems_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("otherPageItem");
        QTest::newRow("algebraic") << Algebraic << "&Display Page 2";
        QTest::newRow("trigonometric") << Trigonometric << "&Display Page 1";
    }

    void menusHoldTheirItems() {
        QFETCH(QString, page);
        QFETCH(QString, otherPageItem);
        QWidget* window = openGroupAt(page);
        // An empty path asks for the menu bar itself. The switch to the other page stands there
        // directly, beside the two menus. The extra parentheses keep the commas of the list from
        // splitting the macro's arguments.
        QCOMPARE(menuCaptions(window, {}), (QStringList{"&File", "&Help", otherPageItem}));
        // The "-" stands for the separator line between the items.
        QCOMPARE(menuCaptions(window, {"&File"}),
                 (QStringList{"&UNknown Function", "&Contents Panel", "-", "E&xit Quantera"}));
        QCOMPARE(menuCaptions(window, {"&Help"}),
                 (QStringList{"&Symbols", "&Integrals ", "&About"}));
    }

    void dataPointsHandOverClosesBothPages_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("fromTheMenu");
        QTest::newRow("algebraic page, Yes") << Algebraic << false;
        QTest::newRow("algebraic page, UNknown Function") << Algebraic << true;
        QTest::newRow("trigonometric page, Yes") << Trigonometric << false;
        QTest::newRow("trigonometric page, UNknown Function") << Trigonometric << true;
    }

    // The button and the menu item must do the same from either page: open the data window and
    // close both pages. The window pointer is not used after the hand-over, since its page is gone
    // by then.
    void dataPointsHandOverClosesBothPages() {
        QFETCH(QString, page);
        QFETCH(bool, fromTheMenu);
        QWidget* window = openGroupAt(page);
        if (fromTheMenu) {
            QVERIFY(chooseMenuItem(window, {"&File", "&UNknown Function"}));
        } else {
            press(window, "DataPoints");
        }
        QWidget* dataPoints = fx->window("INTGRAL3");
        QVERIFY(dataPoints != nullptr);
        QCOMPARE(dataPoints->windowTitle(), QStringLiteral("Integrals from Data Points"));
        QVERIFY(dataPoints->isVisible());
        QVERIFY(fx->window(Algebraic) == nullptr);
        QVERIFY(fx->window(Trigonometric) == nullptr);
    }

    void dataPointsHandOverFromThePageLeftAloneClosesIt() {
        QWidget* trigonometric = openGroupAt(Trigonometric);
        // With one page closed beforehand, the hand-over has to cope with a partner that is no
        // longer there.
        fx->window(Algebraic)->close();
        press(trigonometric, "DataPoints");
        QVERIFY(fx->window("INTGRAL3") != nullptr);
        QVERIFY(fx->window(Trigonometric) == nullptr);
    }

    // The graph shows whatever was computed last: the data points after the page.
    void dataPointsReplaceThePagesGraph() {
        QWidget* algebraic = openGroupAt(Algebraic);
        compute(algebraic, "L1", SquareFromZeroToOne);
        QCOMPARE(fx->context.state().graph.graphPointCount, 21);
        press(algebraic, "DataPoints");
        QWidget* dataPoints = fx->window("INTGRAL3");
        // Three points (0, 1), (2, 3) and (4, 5), one to a line with X before Y. The algebraic
        // page has closed by now, so the steps below use the data window alone.
        dataPoints->findChild<QPlainTextEdit*>("FileTextBox")->setPlainText("0 1\n2 3\n4 5");
        QTest::mouseClick(dataPoints->findChild<QPushButton*>("Compute"), Qt::LeftButton);
        QTest::mouseClick(dataPoints->findChild<QPushButton*>("Graphical"), Qt::LeftButton);
        auto* graph = fx->window<GraphWindow>("KNOPF3");
        // The running integral adds trapezoids: (1 + 3) / 2 * 2 = 4 up to X = 2, then (3 + 5) / 2
        // * 2 = 8 more, which makes 12 at X = 4. Three points in place of 21 show that nothing of
        // the page's run is left.
        QCOMPARE(plotted(graph, 1), (QList<QPointF>{{0, 0}, {2, 4}, {4, 12}}));
    }

    void displayPageOpensTheOtherPageAndKeepsBoth() {
        // Guarded pointers become null when their window is destroyed, so the test can check after
        // the switches that the same two windows are still there.
        QPointer<QWidget> algebraic = openGroupAt(Algebraic);
        QPointer<QWidget> trigonometric = fx->window(Trigonometric);
        compute(algebraic, "L1", SquareFromZeroToOne);

        QVERIFY(chooseMenuItem(algebraic, {"&Display Page 2"}));
        QVERIFY(QTest::qWaitForWindowActive(trigonometric));
        QCOMPARE(fx->window(Trigonometric), trigonometric.data());
        compute(trigonometric, "L1", {"", "", "", "", "1", "0"});

        QVERIFY(chooseMenuItem(trigonometric, {"&Display Page 1"}));
        QVERIFY(QTest::qWaitForWindowActive(algebraic));
        QVERIFY(trigonometric != nullptr);
        // Going to the other page and computing there must leave this page's choice, entries and
        // value as they were.
        QVERIFY(option(algebraic, "L1")->isChecked());
        QCOMPARE(box(algebraic, "ConstantN")->text(), QStringLiteral("2"));
        QCOMPARE(value(algebraic), QStringLiteral("0.333333333333333"));
        QCOMPARE(value(trigonometric), QStringLiteral("0.45969769413186"));
    }

    void displayPageReopensAClosedPageAfresh() {
        QWidget* algebraic = openGroupAt(Algebraic);
        QWidget* trigonometric = fx->window(Trigonometric);
        compute(trigonometric, "L1", {"", "", "", "", "1", "0"});
        trigonometric->close();
        QVERIFY(fx->window(Trigonometric) == nullptr);
        QVERIFY(chooseMenuItem(algebraic, {"&Display Page 2"}));
        // The old pointer belongs to the closed window and must not be used again, so the page is
        // looked up anew.
        trigonometric = fx->window(Trigonometric);
        QVERIFY(trigonometric != nullptr);
        QVERIFY(value(trigonometric).isEmpty());
        QVERIFY(!option(trigonometric, "L1")->isChecked());
        // The result goes with the closed window: the reopened page asks for a computation
        // although its predecessor had made one.
        press(trigonometric, "Tabular");
        QCOMPARE(shown().back().text, ComputeFirst);
    }

    void contentsPanelClosesBothPages_data() {
        QTest::addColumn<QString>("page");
        QTest::newRow("from the algebraic page") << Algebraic;
        QTest::newRow("from the trigonometric page") << Trigonometric;
    }

    // Leaving from either page has to close both and bring the contents panel back, so the group
    // never stays half open behind it.
    void contentsPanelClosesBothPages() {
        QFETCH(QString, page);
        QWidget* window = openGroupAt(page);
        QVERIFY(chooseMenuItem(window, {"&File", "&Contents Panel"}));
        QVERIFY(fx->window(Algebraic) == nullptr);
        QVERIFY(fx->window(Trigonometric) == nullptr);
        QVERIFY(fx->window("Form3") != nullptr);
    }

    void contentsPanelFromThePageLeftAloneClosesIt() {
        QWidget* algebraic = openGroupAt(Algebraic);
        // Leaving for the contents panel must also work when the other page has been closed
        // before.
        fx->window(Trigonometric)->close();
        QVERIFY(chooseMenuItem(algebraic, {"&File", "&Contents Panel"}));
        QVERIFY(fx->window(Algebraic) == nullptr);
        QVERIFY(fx->window("Form3") != nullptr);
    }

    void exitClosesEveryWindow() {
        QWidget* window = openGroupAt(Trigonometric);
        compute(window, "L1", {"", "", "", "", "1", "0"});
        // The graph is opened so that Exit is tested on a window outside the two pages as well.
        press(window, "Graphical");
        QVERIFY(chooseMenuItem(window, {"&File", "E&xit Quantera"}));
        QVERIFY(fx->window(Algebraic) == nullptr);
        QVERIFY(fx->window(Trigonometric) == nullptr);
        QVERIFY(fx->window("KNOPF3") == nullptr);
    }
};

// The macro supplies main(), which creates the application object and runs the private slots as
// tests. Because the class with Q_OBJECT is defined in this source file, its moc output has to be
// included after it.
QTEST_MAIN(IntegralPageWindowTest)
#include "integral_page_window_test.moc"
