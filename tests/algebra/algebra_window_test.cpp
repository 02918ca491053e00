/*
 * Drives the Advanced Algebra window through its fields, buttons and menus as a user would, and
 * checks the texts it shows, the messages it raises and the windows left open. Every test works on
 * the fixture fx, which init builds anew and cleanup destroys, so the recorded messages start
 * empty. The data functions supply rows of field names with the texts to type or expect, matched
 * by position. Fields and buttons are found by object name, so renaming one in the window breaks
 * the tests here.
 */
#include "algebra_window_test.hpp"

#include "algebra/algebra_window.hpp"
#include "shell/contents_panel.hpp"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace quantera;
using quantera::algebra::AlgebraWindow;

namespace {

// Object names of the fields the user types into. A new entry field has to be added here to have
// its opening text and colour checked.
const QStringList AllEntries{
    "SumUpper",       "SumLower",        "FactorialN",           "CountingN",
    "CountingR",      "ArithmeticFirst", "ArithmeticDifference", "ArithmeticCount",
    "GeometricFirst", "GeometricRatio",  "GeometricCount",       "QuadraticA",
    "QuadraticB",     "QuadraticC"};
// Object names of the read-only fields that the calculators fill.
const QStringList AllResults{"SumResult",      "FactorialResult", "Permutations",  "Combinations",
                             "ArithmeticLast", "ArithmeticSum",   "GeometricLast", "GeometricSum",
                             "FirstRoot",      "SecondRoot",      "RootKind"};

// Finds a field or ends the whole test run. QVERIFY cannot be used here, because on failure it
// executes a plain return, which a function with a result does not allow.
QLineEdit* field(QWidget* window, const QString& name) {
    auto* found = window->findChild<QLineEdit*>(name);
    if (found == nullptr) {
        qFatal("no field %s", qPrintable(name));
    }
    return found;
}

// Replaces the text of each named field by simulated key presses, so the typing passes through the
// field's own key handling. The lists run in parallel, and texts must be at least as long as
// names.
void typeEntries(QWidget* window, const QStringList& names, const QStringList& texts) {
    for (qsizetype i = 0; i < names.size(); ++i) {
        QLineEdit* box = field(window, names[i]);
        // SumLower opens with "1" in it, and the refusal tests type into the same fields twice;
        // without clearing, old and new digits would mix.
        box->clear();
        QTest::keyClicks(box, texts[i]);
    }
}

// Clicks the named button. If it is missing, QVERIFY2 records the failure but returns only from
// this helper, so the calling test still runs on.
void press(QWidget* window, const QString& buttonName) {
    auto* button = window->findChild<QPushButton*>(buttonName);
    QVERIFY2(button != nullptr, qPrintable(buttonName));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Reads the fields in the order of names, so that the result can be compared with an expected list
// in one step.
QStringList texts(QWidget* window, const QStringList& names) {
    QStringList shown;
    for (const QString& name : names) {
        shown << field(window, name)->text();
    }
    return shown;
}

} // namespace

// Needs a live fixture, so it can be called only between init and cleanup.
AlgebraWindow* AlgebraWindowTest::openAlgebraWindow() {
    return AlgebraWindow::open(fx->context);
}

// QTest calls this before each test function and, in a data-driven test, before each row, so every
// row gets its own fixture and an empty message list.
void AlgebraWindowTest::init() {
    fx = std::make_unique<WindowFixture>();
}
// Runs after a failed test as well, so the next one never starts on the old fixture.
void AlgebraWindowTest::cleanup() {
    fx.reset();
}

void AlgebraWindowTest::opensInItsDesignState() {
    AlgebraWindow* window = openAlgebraWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("Advanced Algebra"));
    for (const QString& name : AllEntries) {
        // SumLower alone opens filled: with a lower bound of 1, the user can sum from 1 to N by
        // entering just N.
        QCOMPARE(field(window, name)->text(), name == "SumLower" ? QStringLiteral("1") : "");
        QCOMPARE(field(window, name)->palette().color(QPalette::Base), QColor(0, 255, 255));
    }
    for (const QString& name : AllResults) {
        QVERIFY2(field(window, name)->text().isEmpty(), qPrintable(name));
        QVERIFY2(field(window, name)->isReadOnly(), qPrintable(name));
    }
    // The kind of roots stays hidden until a quadratic equation has been solved.
    QVERIFY(field(window, "RootKind")->isHidden());
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        // Both flags are checked because either can make a push button in a dialog answer Enter
        // while the focus is elsewhere.
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->text()));
    }
}

void AlgebraWindowTest::groupsAreCaptionedPanels() {
    AlgebraWindow* window = openAlgebraWindow();
    QStringList panels;
    for (const QGroupBox* panel : window->findChildren<QGroupBox*>()) {
        // A title may carry a leading blank for its looks, as " Display Work Sheet" does; the
        // accessible name must come without it.
        QCOMPARE(panel->accessibleName(), panel->title().trimmed());
        panels << panel->title();
    }
    // The order of findChildren follows the object tree, so sorting keeps the comparison
    // independent of how the window is built. A blank sorts before letters, which puts the two
    // work sheet panels first. The list is complete: an added or missing panel fails the test.
    panels.sort();
    QCOMPARE(panels, (QStringList{" Display Work Sheet", " Display Work Sheet", "Arithmetic",
                                  "Binomial Expansion", "Geometric", "Linear Equations",
                                  "N Factorial", "Permutations/Combinations", "Progressions",
                                  "Quadratic Equations", "Sum of First N Numbers"}));
    // The repeated captions are told apart by the panel that holds them.
    QCOMPARE(field(window, "ArithmeticSum")->accessibleName(), QStringLiteral("SUM ="));
    QCOMPARE(field(window, "ArithmeticSum")->parentWidget()->accessibleName(),
             QStringLiteral("Arithmetic"));
    QCOMPARE(field(window, "GeometricFirst")->parentWidget()->accessibleName(),
             QStringLiteral("Geometric"));
    QCOMPARE(field(window, "FirstRoot")->accessibleName(), QStringLiteral("Roots:"));
    QCOMPARE(field(window, "SecondRoot")->accessibleName(), QStringLiteral("Second root"));
    QCOMPARE(field(window, "RootKind")->accessibleName(), QStringLiteral("Kind of roots"));
    QCOMPARE(field(window, "CountingR")->accessibleName(),
             QStringLiteral("No. of Objects in Subgroup (R)"));
}

// Each row types the texts into the entries, clicks the button and expects the results. Fields not
// listed keep their opening text, and the caption includes the & that marks the access key.
void AlgebraWindowTest::calculatorsShowTheirResults_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("expected");

    // 100 x 101 / 2 - 11 x 12 / 2 = 5050 - 66 = 4984: the lower bound itself belongs to the sum.
    QTest::newRow("sum from 12 to 100")
        << QStringList{"SumUpper", "SumLower"} << QStringList{"100", "12"} << "SumProcess"
        << "&Process" << QStringList{"SumResult"} << QStringList{"4984.0"};
    // -0 - (-10000000 x -9999999) / 2, exact in doubles; longer than its field.
    QTest::newRow("long negative sum")
        << QStringList{"SumUpper", "SumLower"} << QStringList{"-1", "-9999999"} << "SumProcess"
        << "&Process" << QStringList{"SumResult"} << QStringList{"-49999995000000.0"};
    // With the lower bound left at 1, 4472 x 4473 / 2 = 10001628, the first such sum to reach
    // 10^7; 4471 would give 9997156. The negative sum above is far larger in size, yet it is
    // expected in full digits.
    QTest::newRow("sum at the scientific threshold")
        << QStringList{"SumUpper"} << QStringList{"4472"} << "SumProcess"
        << "&Process" << QStringList{"SumResult"} << QStringList{"1.00E+7"};
    // Nothing is typed, and the expected 1 is the value of 0!, so an empty box is not refused.
    QTest::newRow("factorial of an empty box")
        << QStringList{} << QStringList{} << "FactorialProcess"
        << "P&rocess" << QStringList{"FactorialResult"} << QStringList{"1"};
    // 11! = 39916800, shown with three significant digits.
    QTest::newRow("factorial of 11")
        << QStringList{"FactorialN"} << QStringList{"11"} << "FactorialProcess"
        << "P&rocess" << QStringList{"FactorialResult"} << QStringList{"3.99E+7"};
    // 3 x 2 = 6 ordered pairs, and 6 / 2! = 3 unordered ones. The leading blank is part of the
    // expected text, since the comparison is exact.
    QTest::newRow("three dogs taken two")
        << QStringList{"CountingN", "CountingR"} << QStringList{"3", "2"} << "CountingProcess"
        << "Pr&ocess" << QStringList{"Permutations", "Combinations"} << QStringList{" 6", " 3"};
    // The tenth term is 5 + 9 x 2 = 23, and the sum is 10 x (5 + 23) / 2 = 140.
    QTest::newRow("arithmetic progression")
        << QStringList{"ArithmeticFirst", "ArithmeticDifference", "ArithmeticCount"}
        << QStringList{"5", "2", "10"} << "ArithmeticProcess"
        << "Pro&cess" << QStringList{"ArithmeticLast", "ArithmeticSum"}
        << QStringList{"23.0", "140.0"};
    // The fifth term is 3 x 0.5^4 = 0.1875 and the sum 3 x (1 - 0.5^5) / (1 - 0.5) = 5.8125. Both
    // are exact ties at three decimals and must round up; rounding half to even would turn the sum
    // into 5.812.
    QTest::newRow("geometric progression")
        << QStringList{"GeometricFirst", "GeometricRatio", "GeometricCount"}
        << QStringList{"3", "0.5", "5"} << "GeometricProcess"
        << "Proc&ess" << QStringList{"GeometricLast", "GeometricSum"}
        << QStringList{"0.188", "5.813"};
    // The discriminant is 16 + 48 = 64, so the roots are (4 - 8) / 4 = -1 and (4 + 8) / 4 = 3,
    // with the smaller one expected first.
    QTest::newRow("real roots") << QStringList{"QuadraticA", "QuadraticB", "QuadraticC"}
                                << QStringList{"2", "-4", "-6"} << "QuadraticProcess"
                                << "Proce&ss" << QStringList{"FirstRoot", "SecondRoot", "RootKind"}
                                << QStringList{"-1.0", "3.0", "REAL"};
    // The discriminant is 4 - 400000004 = -400000000, so the roots are -1 + 10000i and -1 -
    // 10000i. The two imaginary parts are equal in size but expected in different forms: the
    // positive one in scientific notation, the negative one in digits.
    QTest::newRow("complex roots")
        << QStringList{"QuadraticA", "QuadraticB", "QuadraticC"}
        << QStringList{"1", "2", "100000001"} << "QuadraticProcess"
        << "Proce&ss" << QStringList{"FirstRoot", "SecondRoot", "RootKind"}
        << QStringList{"-1.+1.0E+4 i", "-1.-10000. i", "Imaginary"};
}

void AlgebraWindowTest::calculatorsShowTheirResults() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, typed);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QStringList, results);
    QFETCH(QStringList, expected);
    AlgebraWindow* window = openAlgebraWindow();
    QCOMPARE(window->findChild<QPushButton*>(button)->text(), caption);

    typeEntries(window, entries, typed);
    press(window, button);

    QCOMPARE(texts(window, results), expected);
    // An accepted calculation must not raise a message.
    QVERIFY(fx->platform.messages.shown.isEmpty());
    for (const QString& name : results) {
        // This matters for RootKind, which opens hidden and has to appear with the roots.
        QVERIFY2(field(window, name)->isVisible(), qPrintable(name));
        // A result too long for its field shows its sign and leading digits.
        QVERIFY2(field(window, name)->cursorPosition() == 0, qPrintable(name));
    }
}

// Each row holds two sets of inputs for the same entries: accepted ones that fill the results,
// then refused ones that must raise the given message and leave those results standing.
void AlgebraWindowTest::refusalsKeepTheOutputs_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<MessageIcon>("icon");

    const QStringList sum{"SumUpper", "SumLower"};
    const QStringList counting{"CountingN", "CountingR"};
    const QStringList geometric{"GeometricFirst", "GeometricRatio", "GeometricCount"};
    const QStringList geometricResults{"GeometricLast", "GeometricSum"};
    const QStringList quadratic{"QuadraticA", "QuadraticB", "QuadraticC"};
    // The lower bound 5 exceeds the upper bound 4.5 by only a half, so a check that first rounded
    // 4.5 up to 5 would miss it.
    QTest::newRow("sum with the bounds reversed")
        << sum << QStringList{"100", "12"} << QStringList{"4.5", "5"} << "SumProcess"
        << QStringList{"SumResult"} << "Your lower value is greater than your upper value."
        << "Check Inputs" << MessageIcon::None;
    // 5 is accepted and 2.5 refused, so a fraction is neither rounded nor cut to a whole number.
    QTest::newRow("factorial of a fraction")
        << QStringList{"FactorialN"} << QStringList{"5"} << QStringList{"2.5"} << "FactorialProcess"
        << QStringList{"FactorialResult"} << "N must be a positive integer"
        << "Sorry" << MessageIcon::None;
    // These are the two sides of the limit of a double: 170! is about 7.26E+306 and still fits,
    // while 171!, about 1.24E+309, is beyond the largest value of about 1.80E+308.
    QTest::newRow("factorial of 171")
        << QStringList{"FactorialN"} << QStringList{"170"} << QStringList{"171"}
        << "FactorialProcess" << QStringList{"FactorialResult"} << "Please reduce N."
        << "N! is out of Range" << MessageIcon::Exclamation;
    // Taking all 5 of 5 objects has a mathematical answer, but the window accepts R only below N.
    QTest::newRow("R equal to N") << counting << QStringList{"3", "2"} << QStringList{"5", "5"}
                                  << "CountingProcess"
                                  << QStringList{"Permutations", "Combinations"}
                                  << "Please check your inputs."
                                  << "Data Input Error" << MessageIcon::Exclamation;
    // The rows of inputs sit on either side of the limit: 33 taken 32 gives 33!, about 8.7E+36,
    // and 34 taken 33 gives 34!, about 3.0E+38.
    QTest::newRow("more than 10^38 permutations")
        << counting << QStringList{"33", "32"} << QStringList{"34", "33"} << "CountingProcess"
        << QStringList{"Permutations", "Combinations"}
        << "There are more than 10^38 permutations. Please reduce your inputs."
        << "Overflow" << MessageIcon::Exclamation;
    // The accepted inputs give a last term of 5 x 2^9 = 2560 and a sum of 5 x 1023 = 5115; they
    // serve the next two rows as well.
    QTest::newRow("geometric ratio of 1")
        << geometric << QStringList{"5", "2", "10"} << QStringList{"5", "1", "10"}
        << "GeometricProcess" << geometricResults
        << "The common ratio must not be 1: the sum formula divides by 1 - r."
        << "Check Inputs" << MessageIcon::Exclamation;
    // The last term would need (-2)^1.5, which has no real value.
    QTest::newRow("negative ratio with a fractional number of terms")
        << geometric << QStringList{"5", "2", "10"} << QStringList{"5", "-2", "2.5"}
        << "GeometricProcess" << geometricResults
        << "With a negative common ratio the number of terms must be a whole number."
        << "Check Inputs" << MessageIcon::Exclamation;
    // The last term is a x r^(n - 1); with r = 0 and n = 0 that is 0^-1, a division by zero.
    QTest::newRow("ratio of 0 with no term")
        << geometric << QStringList{"5", "2", "10"} << QStringList{"5", "0", "0"}
        << "GeometricProcess" << geometricResults
        << "With a common ratio of 0 the number of terms must be at least 1."
        << "Check Inputs" << MessageIcon::Exclamation;
    // With A = 0 the root formula would divide by 2A = 0. The accepted 1, 1, 1 has the
    // discriminant 1 - 4 = -3, so it fills all three outputs with complex roots.
    QTest::newRow("quadratic with A = 0")
        << quadratic << QStringList{"1", "1", "1"} << QStringList{"0", "2", "1"}
        << "QuadraticProcess" << QStringList{"FirstRoot", "SecondRoot", "RootKind"}
        << "The coefficient A must not be 0: without an X^2 term the equation is not quadratic."
        << "Check Inputs" << MessageIcon::Exclamation;
}

// Calculates once with good inputs, remembers the outputs, then repeats with bad inputs in the
// same window and compares.
void AlgebraWindowTest::refusalsKeepTheOutputs() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, accepted);
    QFETCH(QStringList, refused);
    QFETCH(QString, button);
    QFETCH(QStringList, results);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(MessageIcon, icon);
    AlgebraWindow* window = openAlgebraWindow();
    typeEntries(window, entries, accepted);
    press(window, button);
    const QStringList before = texts(window, results);
    // The outputs must be filled at this point; if they were empty, the comparison at the end
    // would prove nothing about keeping them.
    QVERIFY(!before.contains(QString()));
    QVERIFY(fx->platform.messages.shown.isEmpty());

    typeEntries(window, entries, refused);
    press(window, button);

    // Exactly one message is expected. The check also guards the next line, because QCOMPARE
    // leaves the test on failure and front needs a list that is not empty.
    QCOMPARE(fx->platform.messages.shown.size(), 1);
    const Message& shown = fx->platform.messages.shown.front();
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.title, title);
    QCOMPARE(shown.icon, icon);
    QCOMPARE(shown.buttons, MessageButtons::Ok);
    QCOMPARE(texts(window, results), before);
    // The refused inputs stay in their fields too, so the user can correct them.
    QCOMPARE(texts(window, entries), refused);
}

// The item is the menu caption with its access key, and the title is that of the message. The two
// need not agree: the permutations item opens a message titled "Help", and the quadratic item uses
// the plural where its title has the singular.
void AlgebraWindowTest::helpItemsShowTheirTexts_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("sum of numbers")
        << "&Sum of Numbers"
        << "Sum of Numbers"
        << "Computes the sum of the first N numbers between any two bounds. For example to "
           "determine the sum of 12+13+14+15+...+98+99+100, enter 100 as the upper bound and 12 "
           "as the lower bound.";
    // The blank at the end belongs to the expected text; the comparison is exact, so trimming it
    // would fail the row.
    QTest::newRow("factorial") << "&N Factorial"
                               << "N Factorial"
                               << "Calculates the factorial value for the number N (N!). ";
    // The six and three of this example are the values that the row "three dogs taken two" expects
    // from the calculator.
    QTest::newRow("permutations titled Help")
        << "&Permutations, Combinations"
        << "Help"
        << "This module computes the permutations and combinations of  N objects taken R at a "
           "time. For example--\r\nGiven three dogs, (a red dog, a black dog, and a white dog), "
           "the number of PERMUTATIONS of three [N] dogs taken two [R] at a time is six;\r\n"
           "red + black,  black + red,  red + white,  white + red,  black + white,  white + "
           "black.\r\nThe number of COMBINATIONS of three dogs taken two at a time is three;\r\n"
           "red + black,  red + white,  black + white";
    QTest::newRow("progressions")
        << "P&rogressions"
        << "Progressions"
        << "Computes the Nth term (last term) and also the sum of the terms between the first "
           "and the last, for either an arithmetic or a geometric progression.\r\n\r\nFor the "
           "Arithmetic Progression  a, a+d, a+2d, a+3d,... \r\nIf a=5 and d=2 then enter 5 as "
           "the FIRST TERM and 2 as the COMMON DIFFERENCE.\r\n\r\nFor the Geometric Progression "
           " a, ar, ar^2, ar^3,...\r\n(The notation r^2 means r to the second power)\r\nIf a=5 "
           "and r=2 then enter 5 as the FIRST TERM and 2 as the COMMON RATIO.";
    QTest::newRow("quadratic")
        << "&Quadratic Equations"
        << "Quadratic Equation"
        << "Solves for the two roots (two X values) of the equation\r\naX^2 + bX + c = 0      "
           "(the notation X^2 means X squared)\r\n";
}

void AlgebraWindowTest::helpItemsShowTheirTexts() {
    QFETCH(QString, item);
    QFETCH(QString, title);
    QFETCH(QString, text);
    AlgebraWindow* window = openAlgebraWindow();
    // The item is reached by its path of captions, the menu first, with the & of each access key
    // included.
    QVERIFY(chooseMenuItem(window, {"&Help", item}));
    QCOMPARE(fx->platform.messages.shown.size(), 1);
    const Message& shown = fx->platform.messages.shown.front();
    QCOMPARE(shown.title, title);
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.icon, MessageIcon::None);
    QCOMPARE(shown.buttons, MessageButtons::Ok);
}

// The button and the menu item are two ways to the same launch, so both rows go through the same
// checks.
void AlgebraWindowTest::linearEquationsLaunchReplacesTheWindow_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("GO button") << false;
    QTest::newRow("File Linear Equations") << true;
}

void AlgebraWindowTest::linearEquationsLaunchReplacesTheWindow() {
    QFETCH(bool, byMenu);
    // Set beforehand to a value the launch has no part in, so that the last check can tell whether
    // opening the linear equations changed the shared state.
    fx->context.state().modeRequest = ModeRequest::Random;
    AlgebraWindow* window = openAlgebraWindow();
    if (byMenu) {
        QVERIFY(chooseMenuItem(window, {"&File", "&Linear Equations"}));
    } else {
        QCOMPARE(window->findChild<QPushButton*>("LinearEquationsGo")->text(),
                 QStringLiteral("&GO"));
        press(window, "LinearEquationsGo");
    }
    QWidget* simtan = fx->window("SIMTAN");
    QVERIFY(simtan != nullptr);
    QCOMPARE(simtan->windowTitle(), QStringLiteral("Linear Equations"));
    // The algebra window is registered as PERMUTE and has to be gone once its successor is open.
    QVERIFY(fx->window("PERMUTE") == nullptr);
    QVERIFY(fx->context.state().modeRequest == ModeRequest::Random);
}

// Checks that both ways to the binomial expansion are there and enabled, without using either. The
// menu item is found by its captions and then checked for its object name.
void AlgebraWindowTest::binomialLaunchIsInPlaceAndEnabled() {
    AlgebraWindow* window = openAlgebraWindow();
    auto* go = window->findChild<QPushButton*>("BinomialGo");
    QVERIFY(go != nullptr);
    QCOMPARE(go->text(), QStringLiteral("G&O"));
    QVERIFY(go->isEnabled());
    QAction* item = menuItem(window, {"&File", "&Binomial Expansion"});
    QVERIFY(item != nullptr);
    QCOMPARE(item->objectName(), QStringLiteral("BinomialExpansionItem"));
    QVERIFY(item->isEnabled());
}

void AlgebraWindowTest::ribbonOpensTheWindowAndContentsPanelReturns() {
    ContentsPanel* contents = ContentsPanel::open(fx->context);
    // The ribbon's object name is the buttonName of its group. The click closes the panel, so
    // contents must not be used after this line.
    QTest::mouseClick(contents->findChild<QToolButton*>("GroupPush3D4"), Qt::LeftButton);
    auto* window = fx->window<AlgebraWindow>("PERMUTE");
    QVERIFY(window != nullptr);
    // The panel closes itself after opening the group's windows.
    QVERIFY(fx->window("Form3") == nullptr);

    // The way back reverses the picture: the panel is open again and the algebra window is closed.
    QVERIFY(chooseMenuItem(window, {"&File", "&Contents Panel"}));
    QVERIFY(fx->window("Form3") != nullptr);
    QVERIFY(fx->window("PERMUTE") == nullptr);
}

// Changes the window, leaves it for the linear equations and returns through the contents panel.
// The second window has to be a new one, with nothing left of what was typed or calculated in the
// first.
void AlgebraWindowTest::reopensInItsDesignStateAfterLinearEquations() {
    AlgebraWindow* window = openAlgebraWindow();
    // SumLower is changed from its opening 1 to 4, so finding 1 again later shows a fresh window
    // and not a kept one.
    typeEntries(window, {"SumUpper", "SumLower", "QuadraticA"}, {"9", "4", "1"});
    press(window, "SumProcess");
    press(window, "QuadraticProcess");
    // This replaces the algebra window, so from here on the pointer window must not be used; the
    // later steps look their windows up by name.
    press(window, "LinearEquationsGo");
    QVERIFY(chooseMenuItem(fx->window("SIMTAN"), {"&File", "&Contents Panel"}));
    QTest::mouseClick(fx->window("Form3")->findChild<QToolButton*>("GroupPush3D4"), Qt::LeftButton);

    auto* reopened = fx->window<AlgebraWindow>("PERMUTE");
    QVERIFY(reopened != nullptr);
    // The entries are back at their opening texts and the outputs are empty, although the sum from
    // 4 to 9 was calculated before.
    QCOMPARE(texts(reopened, {"SumUpper", "SumLower", "QuadraticA", "SumResult", "FirstRoot"}),
             (QStringList{"", "1", "", "", ""}));
    QVERIFY(field(reopened, "RootKind")->isHidden());
}

void AlgebraWindowTest::exitClosesEveryWindow() {
    AlgebraWindow* window = openAlgebraWindow();
    // This is the default caption of exitItem; the contents panel passes its own, which ends in a
    // plus sign.
    QVERIFY(chooseMenuItem(window, {"&File", "E&xit Quantera"}));
    QVERIFY(fx->window("PERMUTE") == nullptr);
    // Closed windows may still await deletion at this point, but openWindows leaves hidden ones
    // out, so the test need not wait for the event loop.
    QVERIFY(fx->context.windows().openWindows().isEmpty());
}
