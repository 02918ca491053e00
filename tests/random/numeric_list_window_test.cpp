/*
 * Drives the numeric list window as a user would, through typed text, clicks, arrow keys and menu
 * items, in both its random and its binomial mode. The mode request in the shared state is set
 * before the window opens and decides its captions, its options and what OK lists. The fixture
 * replaces random numbers, messages, printers and the cursor with recording doubles, so a test
 * sets fractions or answers first and afterwards reads what was shown, printed or drawn. Further
 * tests reach the window from the contents panel and the algebra window, and measure its layout at
 * a large font.
 */
#include "algebra/algebra_window.hpp"
#include "random/list_jobs.hpp"
#include "random/numeric_list_window.hpp"
#include "random/random_group.hpp"
#include "services/form_widgets.hpp"
#include "shell/contents_panel.hpp"
#include "window_fixture.hpp"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace quantera;
using namespace quantera::random;

namespace {

// The application font, enlarged for as long as the guard lives.
struct LargeFont {
    // Initialised before the constructor body runs, so it holds the font from before the
    // enlargement.
    QFont previous = QApplication::font();
    LargeFont() {
        QFont large = previous;
        large.setPointSizeF(previous.pointSizeF() * 1.6);
        QApplication::setFont(large);
    }
    // Runs also when a failed check leaves the test early, so the large font does not reach the
    // next test.
    ~LargeFont() { QApplication::setFont(previous); }
    LargeFont(const LargeFont&) = delete;
    LargeFont& operator=(const LargeFont&) = delete;
};

// Whether a caption, option, button or panel has all the room its text asks for.
bool showsItsWholeText(const QWidget* widget) {
    // A wrapped label can be narrow and still complete, so its height is compared with what its
    // text needs at the present width.
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->wordWrap()) {
        return label->height() >= label->heightForWidth(label->width());
    }
    // The minimum size hint of a group box takes its title into account, so it is the width below
    // which the title would be cut.
    if (qobject_cast<const QGroupBox*>(widget) != nullptr) {
        return widget->width() >= widget->minimumSizeHint().width();
    }
    return widget->width() >= widget->sizeHint().width();
}

// Whether the box shows its text from the first character to the last without scrolling.
bool showsItsWholeEntry(QLineEdit* box) {
    // With the cursor at the end, a text too long for the box scrolls and its first character
    // leaves the left edge. Position 0 at that edge therefore means nothing was scrolled.
    box->end(false);
    return box->cursorPositionAt(QPoint(1, box->height() / 2)) == 0;
}

// Finds the label through its buddy, the link that also ties the caption to the box for keyboard
// and screen reader use. Returns null when no label names the box.
QLabel* captionLabelOf(QWidget* window, const QWidget* box) {
    for (auto* label : window->findChildren<QLabel*>()) {
        if (label->buddy() == box) {
            return label;
        }
    }
    return nullptr;
}

// The placeholder makes a missing caption show up as a readable difference in QCOMPARE instead of
// a null access.
QString captionOf(QWidget* window, const QWidget* box) {
    const QLabel* label = captionLabelOf(window, box);
    return label != nullptr ? label->text() : QStringLiteral("<no caption>");
}

} // namespace

class NumericListWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx;

    // The mode request by the name the program-wide text had: "RANDOM" or "BINOMIAL".
    static ModeRequest modeNamed(const QString& name) {
        // Anything other than "BINOMIAL" means random, including the empty name in the "no request
        // yet" row.
        return name == QStringLiteral("BINOMIAL") ? ModeRequest::Binomial : ModeRequest::Random;
    }

    // The request has to be in the state before open(), since the window takes its job from there.
    NumericListWindow* openIn(const QString& mode) {
        fx->context.state().modeRequest = modeNamed(mode);
        return NumericListWindow::open(fx->context);
    }

    static QLineEdit* box(NumericListWindow* window, const char* name) {
        return window->findChild<QLineEdit*>(name);
    }
    static QPlainTextEdit* output(NumericListWindow* window) {
        return window->findChild<QPlainTextEdit*>("OutputBox");
    }

    // Types at the cursor and clears nothing, so the boxes are expected to be empty. Tests that
    // change an entry later use setText or Backspace.
    static void fill(NumericListWindow* window, const QString& upper, const QString& lower,
                     const QString& quantity) {
        QTest::keyClicks(box(window, "UpperBox"), upper);
        QTest::keyClicks(box(window, "LowerBox"), lower);
        QTest::keyClicks(box(window, "QuantityBox"), quantity);
    }

    static void pressOk(NumericListWindow* window) {
        QTest::mouseClick(window->findChild<QPushButton*>("OkButton"), Qt::LeftButton);
    }

private slots:
    // Qt Test calls init and cleanup around each data row too, so no row sees the windows,
    // messages or print jobs of the one before.
    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() { fx.reset(); }

    void relabelsForItsJob_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("panelTitle");
        QTest::addColumn<bool>("optionsShown");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("random") << "RANDOM"
                                << "Random Numbers"
                                << "Select:" << true
                                << QStringList{"Upper Bound", "Lower Bound",
                                               "Quantity of Numbers to be generated"};
        QTest::newRow("no request yet")
            << ""
            << "Random Numbers"
            << "Select:" << true
            << QStringList{"Upper Bound", "Lower Bound", "Quantity of Numbers to be generated"};
        QTest::newRow("binomial") << "BINOMIAL"
                                  << "Binomial Expansion"
                                  << "" << false
                                  << QStringList{"Value of A", "Value of B", "The exponent, N"};
    }

    void relabelsForItsJob() {
        QFETCH(QString, mode);
        QFETCH(QString, title);
        QFETCH(QString, panelTitle);
        QFETCH(bool, optionsShown);
        QFETCH(QStringList, labels);
        NumericListWindow* window = openIn(mode);
        QCOMPARE(window->windowTitle(), title);
        auto* panel = window->findChild<QGroupBox*>("SelectPanel");
        QCOMPARE(panel->title(), panelTitle);
        auto* middle = window->findChild<QLabel*>("SelectCaption");
        // The middle caption and the two options exclude each other: one is visible exactly when
        // the other is hidden.
        QCOMPARE(middle->isVisible(), !optionsShown);
        if (!optionsShown) {
            QCOMPARE(middle->text(), QStringLiteral("Binomial Expression: (A + B)^N"));
            // The panel has an empty title in this mode, so a screen reader gets the caption's
            // text as its name.
            QCOMPARE(panel->accessibleName(), middle->text());
        }
        QCOMPARE(window->findChild<QRadioButton*>("IntegerOption")->isVisible(), optionsShown);
        QCOMPARE(window->findChild<QRadioButton*>("DecimalOption")->isVisible(), optionsShown);
        // Whole numbers are the preset choice, checked even in the mode where the option is
        // hidden.
        QVERIFY(window->findChild<QRadioButton*>("IntegerOption")->isChecked());
        const QStringList names{"UpperBox", "LowerBox", "QuantityBox"};
        // The names run in the same order as the labels of the data row: upper, lower, quantity.
        for (int i = 0; i < names.size(); ++i) {
            QLineEdit* entry = box(window, names[i].toLatin1());
            QCOMPARE(captionOf(window, entry), labels[i]);
            QCOMPARE(entry->accessibleName(), labels[i]);
        }
        QVERIFY(output(window)->toPlainText().isEmpty());
        QCOMPARE(output(window)->accessibleName(), QStringLiteral("Output"));
        // The list stays editable, and the print test below relies on text put there by hand being
        // printed.
        QVERIFY(!output(window)->isReadOnly());
        QCOMPARE(output(window)->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(output(window)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    void ribbonOpensTheRandomJobAndContentsPanelGoesBack() {
        // Starts from the other mode, so the check for Random below can pass only if the button
        // changed the request.
        fx->context.state().modeRequest = ModeRequest::Binomial;
        ContentsPanel* contents = ContentsPanel::open(fx->context);
        QTest::mouseClick(contents->findChild<QToolButton*>("GroupPush3D6"), Qt::LeftButton);
        auto* window = fx->window<NumericListWindow>("RANDUM");
        QVERIFY(window != nullptr);
        QVERIFY(fx->context.state().modeRequest == ModeRequest::Random);
        QCOMPARE(window->windowTitle(), QStringLiteral("Random Numbers"));
        // Opening the list window closes the contents panel, and the menu item further down
        // reverses this.
        QVERIFY(fx->window("Form3") == nullptr);

        fill(window, "6", "1", "3");
        pressOk(window);
        QVERIFY(chooseMenuItem(window, {"&File", "&Contents Panel"}));
        QVERIFY(fx->window("RANDUM") == nullptr);
        QVERIFY(fx->window("Form3") != nullptr);

        // The numbers listed above must not survive: a reopened window starts with an empty output
        // and empty boxes.
        openRandomGroup(fx->context);
        // Looked up again because the earlier pointer belongs to the window that was closed.
        window = fx->window<NumericListWindow>("RANDUM");
        QVERIFY(output(window)->toPlainText().isEmpty());
        QVERIFY(box(window, "QuantityBox")->text().isEmpty());
    }

    void okListsNumbersFromAFreshSourceAtEveryPress_data() {
        QTest::addColumn<bool>("decimals");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("expected");
        // The fractions are 0, 0.5 and 0.875. Over the six whole numbers from 1 to 6 they give 1 +
        // 0, 1 + 3 and 1 + 5.25 cut down to 6.
        QTest::newRow("die") << false << "6"
                             << "1"
                             << "3"
                             << " 1\n 4\n 6\n";
        // A quantity of 2.5 lists two numbers; the half is dropped.
        QTest::newRow("fractional quantity") << false << "6"
                                             << "1"
                                             << "2.5"
                                             << " 1\n 4\n";
        QTest::newRow("zero quantity") << false << "6"
                                       << "1"
                                       << "0"
                                       << "";
        QTest::newRow("decimals") << true << "200"
                                  << "0"
                                  << "2"
                                  << " 0\n 100\n";
        // Decimals spread over the plain difference, here 2: -3 + 0, -3 + 1 and -3 + 1.75 = -1.25.
        // The minus sign takes the place of the blank that leads the other numbers.
        QTest::newRow("negative decimals") << true << "-1"
                                           << "-3"
                                           << "3"
                                           << "-3\n-2\n-1.25\n";
    }

    void okListsNumbersFromAFreshSourceAtEveryPress() {
        QFETCH(bool, decimals);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QFETCH(QString, quantity);
        QFETCH(QString, expected);
        fx->platform.random.fractions = {0, 0.5, 0.875};
        NumericListWindow* window = openIn("RANDOM");
        if (decimals) {
            QTest::mouseClick(window->findChild<QRadioButton*>("DecimalOption"), Qt::LeftButton);
        }
        fill(window, upper, lower, quantity);
        pressOk(window);
        QCOMPARE(output(window)->toPlainText(), expected);
        pressOk(window);
        // Two presses make two sources: the window does not keep one between lists.
        QCOMPARE(fx->platform.random.sourcesMade, 2);
        // The busy cursor must be taken back once the list is done.
        QVERIFY(!fx->platform.cursor.busy());
        QVERIFY(fx->platform.messages.shown.isEmpty());
    }

    // A screen reader's Toggle action chooses decimals without any click, and back again.
    void valueKindChosenWithTheToggleActionIsListed() {
        fx->platform.random.fractions = {0.75};
        NumericListWindow* window = openIn("RANDOM");
        fill(window, "10", "0", "1");
        // toggle() emits toggled but not clicked, so a window that listened for clicks alone would
        // still list whole numbers here.
        window->findChild<QRadioButton*>("DecimalOption")->toggle();
        pressOk(window);
        QCOMPARE(output(window)->toPlainText(), QStringLiteral(" 7.5\n"));

        window->findChild<QRadioButton*>("IntegerOption")->toggle();
        pressOk(window);
        // The same 0.75 gives 7.5 as a decimal, but 8 as a whole number: there are eleven values
        // from 0 to 10, and 0.75 * 11 = 8.25 is cut down.
        QCOMPARE(output(window)->toPlainText(), QStringLiteral(" 8\n"));
    }

    // Down chooses decimals, Up whole numbers again: the choice follows the focus.
    void valueKindChosenWithTheArrowKeysIsListed() {
        fx->platform.random.fractions = {0.75};
        NumericListWindow* window = openIn("RANDOM");
        // Keyboard focus takes effect only in an active window, so the arrow keys have to wait for
        // it.
        QVERIFY(QTest::qWaitForWindowActive(window));
        fill(window, "10", "0", "1");
        auto* integers = window->findChild<QRadioButton*>("IntegerOption");
        integers->setFocus(Qt::TabFocusReason);
        QTest::keyClick(integers, Qt::Key_Down);
        pressOk(window);
        QCOMPARE(output(window)->toPlainText(), QStringLiteral(" 7.5\n"));

        // The key goes to the decimal option because the Down key moved both focus and choice
        // there.
        QTest::keyClick(window->findChild<QRadioButton*>("DecimalOption"), Qt::Key_Up);
        pressOk(window);
        QCOMPARE(output(window)->toPlainText(), QStringLiteral(" 8\n"));
    }

    void twoThousandIsTheLimit() {
        NumericListWindow* window = openIn("RANDOM");
        fill(window, "6", "1", "2000");
        pressOk(window);
        // The limit itself is allowed. Each number ends with a line break, so counting breaks
        // counts numbers.
        QCOMPARE(output(window)->toPlainText().count('\n'), 2000);
        QCOMPARE(fx->platform.cursor.timesShown(), 1);

        // Removing the last 0 and typing 1 turns 2000 into 2001, the first quantity refused.
        QTest::keyClick(box(window, "QuantityBox"), Qt::Key_Backspace);
        QTest::keyClicks(box(window, "QuantityBox"), "1");
        pressOk(window);
        QCOMPARE(fx->platform.messages.shown.size(), 1);
        const Message& shown = fx->platform.messages.shown.front();
        QCOMPARE(shown.text,
                 QStringLiteral("The limit is 2000 numbers, please reduce your upper bound."));
        QCOMPARE(shown.title, QStringLiteral("Sorry"));
        QCOMPARE(shown.buttons, MessageButtons::Ok);
        QCOMPARE(shown.icon, MessageIcon::None);
        // This refusal empties the output, unlike the binomial refusals, which leave the earlier
        // list in place.
        QVERIFY(output(window)->toPlainText().isEmpty());
        // Still 1, so the refusal comes before the busy cursor is shown.
        QCOMPARE(fx->platform.cursor.timesShown(), 1);
    }

    // The expected sheets fit 60 lines a sheet, rounded down: 181 / 60 gives 3, 500 / 60 gives 8
    // and 2000 / 60 gives 33. At 180 or with an empty box no question is asked.
    void printAsksToSaveATreeAboveOneHundredEightyLines_data() {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("sheets");
        QTest::newRow("empty box") << ""
                                   << "";
        QTest::newRow("180") << "180"
                             << "";
        QTest::newRow("181") << "181"
                             << "3";
        QTest::newRow("500") << "500"
                             << "8";
        QTest::newRow("2000") << "2000"
                              << "33";
    }

    void printAsksToSaveATreeAboveOneHundredEightyLines() {
        QFETCH(QString, quantity);
        QFETCH(QString, sheets);
        NumericListWindow* window = openIn("RANDOM");
        QTest::keyClicks(box(window, "QuantityBox"), quantity);
        // Two lines of text stand in the output whatever the quantity. The question follows the
        // quantity box, while the printout takes the output's text.
        output(window)->setPlainText("typed\nby hand");
        QVERIFY(chooseMenuItem(window, {"&File", "&Print"}));
        const bool asks = !sheets.isEmpty();
        QCOMPARE(fx->platform.messages.shown.size(), asks ? 1 : 0);
        if (asks) {
            const Message& question = fx->platform.messages.shown.front();
            QCOMPARE(question.text,
                     "This print job will use over  " + sheets + " sheets.\r\n\r\nOK to proceed?");
            QCOMPARE(question.title, QStringLiteral("Save a tree?"));
            QCOMPARE(question.buttons, MessageButtons::OkCancel);
            QCOMPARE(question.icon, MessageIcon::Exclamation);
            QCOMPARE(question.defaultAnswer, std::optional(MessageAnswer::Cancel));
            // Unanswered, the box takes its default button: Cancel prints nothing.
            QVERIFY(fx->platform.printers.jobs.empty());
            // The answer is set only now, so that the first attempt runs into the default and the
            // second goes through.
            fx->platform.messages.answers = {MessageAnswer::Ok};
            QVERIFY(chooseMenuItem(window, {"&File", "&Print"}));
        }
        // One job in either case: the direct print, or the second attempt after the cancelled one.
        QCOMPARE(fx->platform.printers.jobs.size(), std::size_t{1});
        const RecordedJob& job = *fx->platform.printers.jobs.front();
        // A blank line is printed ahead of the output's own lines.
        QCOMPARE(job.lines(), (QStringList{"", "typed", "by hand"}));
        QVERIFY(job.ended);
        // A cancelled print does not show the busy cursor, so even the rows with two attempts
        // count one.
        QCOMPARE(fx->platform.cursor.timesShown(), 1);
        QVERIFY(!fx->platform.cursor.busy());
    }

    // The terms are those of (2 + 3)^4: 16, 4 * 8 * 3 = 96, 6 * 4 * 9 = 216, 4 * 2 * 27 = 216 and
    // 81, which add up to 625.
    void binomialOkListsTheTermsAndRefusalsKeepThem() {
        NumericListWindow* window = openIn("BINOMIAL");
        fill(window, "2", "3", "4");
        pressOk(window);
        const QString terms = "TERM   VALUE\n=====  ======\n\n"
                              " 1        16\n 2        96\n 3        216\n 4        216\n"
                              " 5        81\n";
        QCOMPARE(output(window)->toPlainText(), terms);
        QCOMPARE(fx->platform.random.sourcesMade, 0);

        // Two refusals follow: an exponent that is not whole, then one that is too large. With A =
        // 10 and N = 400 the first term would be 10^400, beyond the range of a double, about 1.8 *
        // 10^308.
        box(window, "QuantityBox")->setText("2.5");
        pressOk(window);
        box(window, "UpperBox")->setText("10");
        box(window, "QuantityBox")->setText("400");
        pressOk(window);
        QCOMPARE(fx->platform.messages.shown.size(), 2);
        const Message& notWhole = fx->platform.messages.shown[0];
        QCOMPARE(notWhole.text, QStringLiteral("N must be a positive integer"));
        QCOMPARE(notWhole.title, QStringLiteral("Sorry"));
        QCOMPARE(notWhole.icon, MessageIcon::None);
        const Message& tooLarge = fx->platform.messages.shown[1];
        QCOMPARE(tooLarge.text, QStringLiteral("You must reduce the value of N to avoid generating "
                                               "numbers that are too large for this computer."));
        QCOMPARE(tooLarge.title, QStringLiteral("Sorry"));
        QCOMPARE(tooLarge.buttons, MessageButtons::Ok);
        QCOMPARE(tooLarge.icon, MessageIcon::Exclamation);
        // Both refusals leave the list of the last successful press untouched.
        QCOMPARE(output(window)->toPlainText(), terms);
    }

    void binomialPrintNeverAsks() {
        NumericListWindow* window = openIn("BINOMIAL");
        // In random mode a quantity of 500 would bring up the question, so this value shows that
        // the mode decides and not the number.
        fill(window, "1", "1", "500");
        QVERIFY(chooseMenuItem(window, {"&File", "&Print"}));
        QVERIFY(fx->platform.messages.shown.isEmpty());
        QCOMPARE(fx->platform.printers.jobs.size(), std::size_t{1});
        // OK was not pressed, so the output is empty and only the leading blank line is printed.
        QCOMPARE(fx->platform.printers.jobs.front()->lines(), QStringList{""});
    }

    // The texts are the jobs' own, whose wording the jobs' core test holds.
    void optionsHelpFollowsTheJob_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // Takes the expected title and text from the job table, so a change of wording there needs
        // no change here.
        const auto row = [](const char* tag, const char* mode, ModeRequest request) {
            const HelpText& help = listJobFor(request).help;
            QTest::newRow(tag) << mode << toQt(help.title) << toQt(help.text);
        };
        row("random", "RANDOM", ModeRequest::Random);
        row("binomial", "BINOMIAL", ModeRequest::Binomial);
    }

    void optionsHelpFollowsTheJob() {
        QFETCH(QString, mode);
        QFETCH(QString, title);
        QFETCH(QString, text);
        NumericListWindow* window = openIn(mode);
        QVERIFY(chooseMenuItem(window, {"&Help", "&Options"}));
        QCOMPARE(fx->platform.messages.shown.size(), 1);
        const Message& help = fx->platform.messages.shown.front();
        QCOMPARE(help.title, title);
        QCOMPARE(help.text, text);
        QCOMPARE(help.buttons, MessageButtons::Ok);
        QCOMPARE(help.icon, MessageIcon::None);
    }

    void algebraWindowLaunchesTheBinomialJob_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("G&O button") << false;
        QTest::newRow("File menu item") << true;
    }

    void algebraWindowLaunchesTheBinomialJob() {
        QFETCH(bool, fromMenu);
        // Set to the other mode first, so that the launch has to change it.
        fx->context.state().modeRequest = ModeRequest::Random;
        auto* permute = algebra::AlgebraWindow::open(fx->context);
        if (fromMenu) {
            QVERIFY(chooseMenuItem(permute, {"&File", "&Binomial Expansion"}));
        } else {
            QTest::mouseClick(permute->findChild<QPushButton*>("BinomialGo"), Qt::LeftButton);
        }
        QVERIFY(fx->context.state().modeRequest == ModeRequest::Binomial);
        auto* window = fx->window<NumericListWindow>("RANDUM");
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(), QStringLiteral("Binomial Expansion"));
        QCOMPARE(captionOf(window, box(window, "QuantityBox")), QStringLiteral("The exponent, N"));
        // Launching the job closes the algebra window, whether it came from the button or from the
        // menu.
        QVERIFY(fx->window("PERMUTE") == nullptr);

        // The terms of (1 - 1)^3 alternate in sign, which shows the minus standing where positive
        // terms have a blank.
        fill(window, "1", "-1", "3");
        pressOk(window);
        QCOMPARE(output(window)->toPlainText(),
                 QStringLiteral("TERM   VALUE\n=====  ======\n\n"
                                " 1        1\n 2       -3\n 3        3\n 4       -1\n"));
    }

    void nothingIsCutOffAtALargeFont_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("quantityCaptionLines");
        QTest::newRow("random") << "RANDOM" << 2;
        QTest::newRow("binomial") << "BINOMIAL" << 1;
    }

    void nothingIsCutOffAtALargeFont() {
        QFETCH(QString, mode);
        QFETCH(int, quantityCaptionLines);
        // The guard must come before the window is opened, so that the layout is built with the
        // large font, and it has to live until the last measurement.
        const LargeFont largeFont;
        NumericListWindow* window = openIn(mode);
        // Lets pending layout events run, so that the sizes measured below are final.
        QApplication::processEvents();
        const QLabel* quantityCaption = captionLabelOf(window, box(window, "QuantityBox"));
        QVERIFY(quantityCaption != nullptr);
        // Integer division of the label's needed height by the line spacing gives its number of
        // lines: the long random caption wraps onto two, the binomial one stays on one.
        QCOMPARE(quantityCaption->heightForWidth(quantityCaption->width()) /
                     quantityCaption->fontMetrics().lineSpacing(),
                 quantityCaptionLines);
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            const bool captioned = qobject_cast<QLabel*>(widget) != nullptr ||
                                   qobject_cast<QAbstractButton*>(widget) != nullptr ||
                                   qobject_cast<QGroupBox*>(widget) != nullptr;
            // Hidden widgets are left out, such as the value options in binomial mode, as the
            // layout gives them no room to measure.
            if (captioned && widget->isVisibleTo(window)) {
                QVERIFY2(showsItsWholeText(widget),
                         qPrintable(widget->objectName() + ' ' + widget->accessibleName()));
            }
        }
        for (const char* name : {"UpperBox", "LowerBox", "QuantityBox"}) {
            QLineEdit* entry = box(window, name);
            // Eleven characters with sign and decimal point stand for a long entry that must still
            // fit without scrolling.
            entry->setText(QStringLiteral("-1234.56789"));
            QVERIFY2(showsItsWholeEntry(entry), name);
        }
    }

    void exitClosesTheWindow() {
        NumericListWindow* window = openIn("RANDOM");
        QVERIFY(chooseMenuItem(window, {"&File", "E&xit Quantera"}));
        QVERIFY(fx->window("RANDUM") == nullptr);
    }
};

QTEST_MAIN(NumericListWindowTest)
#include "numeric_list_window_test.moc"
