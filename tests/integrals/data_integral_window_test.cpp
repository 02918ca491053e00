/*
 * Drives the window that integrates X,Y pairs by the trapezoid rule, from its buttons and menus to
 * the messages, displays, files and print jobs that follow. Each test starts with a new fixture,
 * whose platform records what the window shows and supplies the answers it asks for, so those
 * answers must be set before the menu item is chosen. Many tests compute the same four parabola
 * points, whose value is 9.5, and then check that the value, the table and the graph agree.
 */
#include "data_box_menus.hpp"
#include "graph_lines.hpp"
#include "integrals/data_integral_window.hpp"
#include "integrals/data_points_texts.hpp"
#include "integrals/graph/graph_window.hpp"
#include "services/import_dialog.hpp"
#include "shell/text_output_window.hpp"
#include "window_fixture.hpp"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextCursor>
#include <QUrl>

using namespace quantera;
using namespace quantera::integrals;

namespace {

const QString Title = QStringLiteral("Integrals from Data Points");
// Both the title of the panel and the accessible name of two widgets, the panel and the value
// field in it. Lookups tell them apart by widget type.
const QString ValueCaption = QStringLiteral("Value of Definite Integral");
const QString Documents = QStringLiteral("/home/user/Documents/");
// The four points of y = x squared, out of order.
const QString Parabola = QStringLiteral("3,9\n1,1\n0,0\n2,4");
// The form Compute gives the box: ascending X, a comma, at least one decimal and a line break
// after the last pair too.
const QString ParabolaSorted = QStringLiteral("0.0,0.0\n1.0,1.0\n2.0,4.0\n3.0,9.0\n");
const QString ComputeFirst = QStringLiteral("Please compute the integral.");

// Series 0 holds the data points and series 1 the running integral. The graph must not be null.
QList<QPointF> plotted(GraphWindow* graph, int series) {
    return graphLine(graph->chartView()->chart(), series)->points();
}

// The rows of a value table, each as its three values: X, F(X) and the running integral.
QList<QStringList> tableRows(const QString& table) {
    // A text with fewer than six lines, such as the empty one from a table that did not open,
    // gives no rows.
    QList<QStringList> rows;
    const QStringList lines = table.split('\n');
    // Two empty lines, two heading lines and an empty line come before the rows.
    for (qsizetype i = 5; i < lines.size(); ++i) {
        // A line break at the end of the table leaves an empty last element, which is not a row.
        if (!lines[i].isEmpty()) {
            // The columns are padded with blanks; simplified() reduces each run to one, so the
            // split gives no empty fields.
            rows.append(lines[i].simplified().split(' '));
        }
    }
    return rows;
}

// `count` lines of pairs with X from `count` down to 1 and Y = 1.
QString descendingOnes(int count) {
    // A count of 3 gives "3 1", "2 1", "1 1". The falling X makes the sort matter and shows which
    // lines a length limit keeps.
    QString text;
    for (int x = count; x >= 1; --x) {
        text += QStringLiteral("%1 1\n").arg(x);
    }
    return text;
}

} // namespace

// The helpers look widgets up anew on each call and keep no pointers to them. QCOMPARE and QVERIFY
// inside a helper return from that helper only: the failure is recorded, but the calling test goes
// on.
class DataIntegralWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture> fx;
    // Never deleted here. Set in init and valid only while the window of the current test is open.
    DataIntegralWindow* window = nullptr;

    QPlainTextEdit* dataBox() {
        return window->findChild<QPlainTextEdit*>(QStringLiteral("FileTextBox"));
    }
    QLabel* fileLabel() { return window->findChild<QLabel*>(QStringLiteral("FNameLBL")); }
    QLineEdit* value() { return byAccessibleName<QLineEdit>(window, ValueCaption); }
    QPushButton* button(const char* name) {
        return window->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Sends a mouse click instead of calling a slot, so the button's connection is tested as well.
    // The name is the button's object name, not its caption.
    void press(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // The fixture's own list, not a copy: clearing it makes later size checks count from zero.
    QList<Message>& shown() { return fx->platform.messages.shown; }
    GraphData& graph() { return fx->context.state().graph; }

    void computeWith(const QString& text) {
        dataBox()->setPlainText(text);
        press("Compute");
    }

    // The four points computed, and no message so far.
    void computeTheParabola() {
        // The trapezoids are 0.5, 2.5 and 6.5, together 9.5. The value text starts with a blank,
        // in the place of a sign.
        computeWith(Parabola);
        QCOMPARE(value()->text(), QStringLiteral(" 9.5"));
        QVERIFY(shown().isEmpty());
    }

    // Opens the table with the button and reads it back. If no window opened, the empty string
    // makes the caller's comparison fail instead of crashing.
    QString shownTable() {
        press("Tabular");
        auto* output = fx->window<TextOutputWindow>(QStringLiteral("Blank"));
        return output == nullptr ? QString() : output->textBox()->toPlainText();
    }

    // The third column adds up the trapezoids 0.5, 2.5 and 6.5, starting from 0 at the first
    // point, so its last entry equals the shown value.
    void verifyTheParabolaTable() {
        QCOMPARE(
            tableRows(shownTable()),
            (QList<QStringList>{
                {"0.", "0.", "0."}, {"1.", "1.", "0.5"}, {"2.", "4.", "3."}, {"3.", "9.", "9.5"}}));
    }

    // Both series share the sorted X. The second repeats the table's running integral, so the two
    // displays are held to the same numbers.
    void verifyTheParabolaGraph() {
        press("Graphical");
        auto* graphWindow = fx->window<GraphWindow>(QStringLiteral("KNOPF3"));
        QVERIFY(graphWindow != nullptr);
        QCOMPARE(plotted(graphWindow, 0), (QList<QPointF>{{0, 0}, {1, 1}, {2, 4}, {3, 9}}));
        QCOMPARE(plotted(graphWindow, 1), (QList<QPointF>{{0, 0}, {1, 0.5}, {2, 3}, {3, 9.5}}));
    }

private slots:
    // Qt Test runs this before every test and every data row, so nothing carries over between
    // them. The fixture comes first because the window opens in its context.
    void init() {
        fx = std::make_unique<WindowFixture>();
        window = DataIntegralWindow::open(fx->context);
    }
    // The pointer is cleared before the fixture goes, so it never outlives the context the window
    // was opened in.
    void cleanup() {
        window = nullptr;
        fx.reset();
    }

    void opensInItsDesignState() {
        QCOMPARE(window->objectName(), QStringLiteral("INTGRAL3"));
        QCOMPARE(window->windowTitle(), Title);
        QVERIFY(dataBox() != nullptr);
        QCOMPARE(dataBox()->objectName(), QStringLiteral("FileTextBox"));
        QVERIFY(dataBox()->toPlainText().isEmpty());
        QVERIFY(!dataBox()->isReadOnly());
        QCOMPARE(dataBox()->palette().color(QPalette::Base), QColor(Qt::cyan));
        QCOMPARE(dataBox()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(dataBox()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(fileLabel()->text(), QStringLiteral("New File"));
        QVERIFY(value() != nullptr);
        QVERIFY(value()->isReadOnly());
        QVERIFY(value()->text().isEmpty());
        QCOMPARE(button("Compute")->text(), QStringLiteral("&Compute Integral"));
        QCOMPARE(button("Graphical")->text(), QStringLiteral("&Graphical Display"));
        QCOMPARE(button("Tabular")->text(), QStringLiteral("&Tabular Display"));
    }

    void theValueSitsInItsPanelBesideTheBox() {
        QGroupBox* panel = byAccessibleName<QGroupBox>(window, ValueCaption);
        QVERIFY(panel != nullptr);
        QCOMPARE(panel->title(), ValueCaption);
        QVERIFY(panel->isAncestorOf(value()));
        // Positions mean something only after the layout has run, hence the wait for the window to
        // be exposed.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The label above the box on the left; the buttons and the panel top to bottom on the
        // right, Compute first.
        const auto top = [this](QWidget* widget) { return widget->mapTo(window, QPoint()).y(); };
        // Both lambdas map to the window's coordinates, because the widgets may have different
        // parents and their own x() and y() would not compare.
        const auto left = [this](QWidget* widget) { return widget->mapTo(window, QPoint()).x(); };
        QVERIFY(top(fileLabel()) < top(dataBox()));
        QVERIFY(left(dataBox()) + dataBox()->width() <= left(panel));
        QVERIFY(top(button("Compute")) < top(panel));
        QVERIFY(top(panel) < top(button("Graphical")));
        QVERIFY(top(button("Graphical")) < top(button("Tabular")));
        QVERIFY(dataBox()->height() > panel->height());
    }

    void menusAreThoseOfTheWindow() {
        // An empty path lists the menu bar itself; a longer path lists the entries below it, with
        // "-" for a separator.
        QCOMPARE(menuCaptions(window, {}), (QStringList{"&File", "&Edit", "&Help"}));
        QCOMPARE(menuCaptions(window, {"&File"}),
                 (QStringList{"&Open", "&Import Data...", "&Save", "C&lear", "-", "&Print", "-",
                              "&Contents Panel", "E&xit Quantera"}));
        QCOMPARE(menuCaptions(window, {"&File", "&Print"}),
                 (QStringList{"&Data Display, Integral"}));
        QCOMPARE(menuCaptions(window, {"&Edit"}),
                 (QStringList{"&Cut", "C&opy", "&Paste", "&Del", "Paste from &Spreadsheet"}));
        QCOMPARE(menuCaptions(window, {"&Help"}),
                 (QStringList{"&Integrals from Data", "-", "&About"}));
    }

    // The expected keys come from the shared table of data box menus, so a key changed there needs
    // no change here.
    void menusShowTheKeysOfTheDataBox() {
        for (const DataBoxMenuKey& key : dataBoxMenuKeys()) {
            QCOMPARE(menuItem(window, key.item)->shortcut(), QKeySequence(key.shortcut));
        }
    }

    // In the order of work: the pairs, Compute, the value, then its displays.
    void tabGoesFromTheBoxThroughTheValueToTheDisplays() {
        // Keyboard focus exists only in an active window, so this waits for activation and not
        // just for exposure.
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), dataBox());
        QList<QWidget*> visited;
        for (int i = 0; i < 4; ++i) {
            // Each Tab goes to whichever widget has the focus at that moment. The data box must
            // pass the key on: if it inserted a tab character instead, the first widget visited
            // would be the box itself.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget());
        }
        QCOMPARE(visited, (QList<QWidget*>{button("Compute"), value(), button("Graphical"),
                                           button("Tabular")}));
    }

    // The order of equal X changes the result. In the row with three points at X = 1, keeping the
    // typed order 10, 11, 12 would give trapezoids of 11.5 and 13, so 24.5 instead of 25.
    void computeRewritesTheBoxAndShowsTheValue_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("rewritten");
        QTest::addColumn<QString>("shownValue");
        QTest::newRow("points out of order") << Parabola << ParabolaSorted << " 9.5";
        QTest::newRow("decreasing X gives the increasing result")
            << "3 9\n2 4\n1 1\n0 0" << ParabolaSorted << " 9.5";
        // The sort leaves the Y at X = 1 in the order 12, 10, 11: the steps between them are
        // empty, and the trapezoids beside them are 12.5 and 12.5.
        QTest::newRow("equal X in the order of the sort")
            << "1 10\n1 11\n1 12\n0 13\n2 14"
            << "0.0,13.0\n1.0,12.0\n1.0,10.0\n1.0,11.0\n2.0,14.0\n"
            << " 25.";
        // The interval has no width, so the value is 0 and not an error. The pairs come back in
        // swapped order: equal X need not keep the order in which they were typed.
        QTest::newRow("two pairs with the same X") << "2 5\n2 7"
                                                   << "2.0,7.0\n2.0,5.0\n"
                                                   << " 0.";
        // Empty lines are skipped, and blanks around the comma count as part of one separator. The
        // single trapezoid is 4 * (0 + 2) / 2 = 4.
        QTest::newRow("blank lines and extra separators") << "\n0 0\n\n  4 ,  2  \n"
                                                          << "0.0,0.0\n4.0,2.0\n"
                                                          << " 4.";
        // The value comes from the number as typed, not from the rounded text: 0.1234567 / 2 is
        // 0.06172835, shown as 0.061728, whereas 0.12346 / 2 would show 0.06173.
        QTest::newRow("at most five decimals in the box and six in the value")
            << "0 0\n1 0.1234567"
            << "0.0,0.0\n1.0,0.12346\n"
            << " 0.061728";
    }

    void computeRewritesTheBoxAndShowsTheValue() {
        QFETCH(QString, typed);
        QFETCH(QString, rewritten);
        QFETCH(QString, shownValue);
        computeWith(typed);
        QVERIFY(shown().isEmpty());
        QCOMPARE(dataBox()->toPlainText(), rewritten);
        QCOMPARE(value()->text(), shownValue);
        // The busy cursor must have been shown at least once and must be gone again afterwards.
        QVERIFY(!fx->platform.cursor.busy());
        QVERIFY(fx->platform.cursor.timesShown() > 0);
    }

    void aSecondComputeWorksWithTheRewrittenBox() {
        computeWith(QStringLiteral("0 0\n1 0.1234567"));
        QCOMPARE(value()->text(), QStringLiteral(" 0.061728"));
        // The box now holds the rounded 0.12346, and Compute reads the box again, so the value
        // moves from 0.061728 to 0.06173. Rounding in the box therefore affects later results.
        press("Compute");
        QCOMPARE(dataBox()->toPlainText(), QStringLiteral("0.0,0.0\n1.0,0.12346\n"));
        QCOMPARE(value()->text(), QStringLiteral(" 0.06173"));
        QVERIFY(shown().isEmpty());
    }

    void theTableListsEachPointWithItsRunningIntegral() {
        computeTheParabola();
        verifyTheParabolaTable();
    }

    void theGraphShowsBothSeriesOverTheSortedX() {
        computeTheParabola();
        verifyTheParabolaGraph();
        // The point count is also left in the shared graph state, outside the graph window.
        QCOMPARE(graph().graphPointCount, 4);
    }

    // The trapezoid overflows: the value says so, and both displays still open.
    void valuesBeyondTheDoubleRangeShowOutOfRange() {
        // The width alone, 2E308, is beyond the largest double of about 1.8E308. The points
        // themselves are finite, so the table still has both rows.
        computeWith(QStringLiteral("-1E308 1E308\n1E308 1E308"));
        QVERIFY(shown().isEmpty());
        QCOMPARE(value()->text(), QStringLiteral("Out of range"));
        QCOMPARE(tableRows(shownTable()).size(), 2);
        press("Graphical");
        QVERIFY(fx->window(QStringLiteral("KNOPF3")) != nullptr);
        QVERIFY(shown().isEmpty());
    }

    // Each row gives the typed text, the message with its title, and the text left selected in the
    // box. The selection is empty when the refusal concerns the whole input and not one line.
    void refusalsKeepTheBoxAndTheLastResult_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("selected");
        const QString fileError = QStringLiteral(
            "This is not a valid X,Y data file. Please edit this file or get another file.");
        const QString badPoint = QStringLiteral(
            "At least one of your data points contains a non-numeric character which cannot "
            "be properly processed. Please review your file.");
        QTest::newRow("empty box") << ""
                                   << "There is no data displayed."
                                   << "Empty Display"
                                   << "";
        // The blank at the end of the message is part of the expected text.
        QTest::newRow("a single pair") << "5 5"
                                       << "At least two data pairs are required. "
                                       << "Insufficient data"
                                       << "";
        // A box with nothing but blank lines is not an empty display: it is read, yields no pair
        // and gets the message about too few pairs.
        QTest::newRow("blank lines only") << "  \n \n"
                                          << "At least two data pairs are required. "
                                          << "Insufficient data"
                                          << "";
        QTest::newRow("a line with a single number") << "0 0\n7\n1 1" << fileError << "File Error"
                                                     << "7";
        // A tab does not separate X from Y here, so the line is refused like one with a single
        // number. Tables with tabs go through the import instead.
        QTest::newRow("a tab between X and Y") << "0 0\n1\t1" << fileError << "File Error"
                                               << "1\t1";
        QTest::newRow("a semicolon") << "0 0\n1 1;" << badPoint << "Bad Data Point(s)"
                                     << "1 1;";
        // The comma separates numbers, so a decimal comma turns "0,5 0,25" into more than two of
        // them, and the line is refused like one with a third number. The first such line is the
        // one selected.
        QTest::newRow("European decimals")
            << "0,5 0,25\n1,5 2,25" << badPoint << "Bad Data Point(s)"
            << "0,5 0,25";
        // The bad line comes fourth, after three good ones. The selection covers it with its
        // surrounding blanks but without the line break.
        QTest::newRow("a third number on a line with blanks around")
            << descendingOnes(3) + "  0 0 0  \n"
            << badPoint << "Bad Data Point(s)"
            << "  0 0 0  ";
    }

    void refusalsKeepTheBoxAndTheLastResult() {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, selected);
        // Gives the window a good result to keep. It also checks that no message was shown, so the
        // single message counted below belongs to the refused input.
        computeTheParabola();

        computeWith(typed);

        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown().front().text, text);
        QCOMPARE(shown().front().title, title);
        QCOMPARE(shown().front().icon, MessageIcon::Exclamation);
        QCOMPARE(shown().front().buttons, MessageButtons::Ok);
        QVERIFY(!fx->platform.cursor.busy());
        // The box is not rewritten on a refusal: the user gets back exactly what was typed.
        QCOMPARE(dataBox()->toPlainText(), typed);
        QCOMPARE(dataBox()->textCursor().selectedText(), selected);
        QCOMPARE(value()->text(), QStringLiteral(" 9.5"));
        // The displays draw on the last good result and not on the box, which now holds the
        // refused text.
        verifyTheParabolaTable();
        verifyTheParabolaGraph();
    }

    void sixHundredLinesGiveTheNoticeOnceAndKeepTheFirstFiveHundred() {
        // The limit applies to the lines as typed, before the sort: sorting first would have kept
        // X = 1 to 500.
        computeWith(descendingOnes(600));

        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown().front().text, QStringLiteral("Only the first 500 points were processed."));
        QCOMPARE(shown().front().title, QStringLiteral("File Length Limit"));
        QCOMPARE(shown().front().icon, MessageIcon::Exclamation);
        // The first 500 lines hold X = 600 down to 101.
        const QStringList lines = dataBox()->toPlainText().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 500);
        QCOMPARE(lines.front(), QStringLiteral("101.0,1.0"));
        QCOMPARE(lines.back(), QStringLiteral("600.0,1.0"));
        // 500 points one apart have 499 steps between them, each with an area of 1.
        QCOMPARE(value()->text(), QStringLiteral(" 499."));

        const QList<QStringList> rows = tableRows(shownTable());
        QCOMPARE(rows.size(), 500);
        QCOMPARE(rows.front(), (QStringList{"101.", "1.", "0."}));
        QCOMPARE(rows.back(), (QStringList{"600.", "1.", "499."}));
        press("Graphical");
        auto* graphWindow = fx->window<GraphWindow>(QStringLiteral("KNOPF3"));
        QCOMPARE(plotted(graphWindow, 0).size(), 500);
        QCOMPARE(plotted(graphWindow, 1).back(), QPointF(600, 499));
        // Still the one notice: opening the displays does not repeat it.
        QCOMPARE(shown().size(), 1);
    }

    void displaysAskForAComputationFirst_data() {
        QTest::addColumn<QString>("display");
        QTest::newRow("tabular") << "Tabular";
        QTest::newRow("graphical") << "Graphical";
    }

    void displaysAskForAComputationFirst() {
        QFETCH(QString, display);
        // A refused computation is no result either.
        computeWith(QStringLiteral("5 5"));
        // Drops the refusal's message, so that the size check below counts only the one from the
        // display button.
        shown().clear();

        // The temporary byte array lives until the end of this statement, so the pointer stays
        // valid for the whole click.
        press(display.toLatin1().constData());

        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown().front().text, ComputeFirst);
        QCOMPARE(shown().front().title, QStringLiteral("Action required"));
        QCOMPARE(shown().front().icon, MessageIcon::Exclamation);
        // The message replaces the display; neither window may open behind it.
        QVERIFY(fx->window(QStringLiteral("Blank")) == nullptr);
        QVERIFY(fx->window(QStringLiteral("KNOPF3")) == nullptr);
    }

    void afterClearBothDisplaysStillShowTheLastResult() {
        computeTheParabola();

        // Clear empties the box and resets the file label, but leaves the value and the stored
        // result alone.
        QVERIFY(chooseMenuItem(window, {"&File", "C&lear"}));

        QVERIFY(dataBox()->toPlainText().isEmpty());
        QCOMPARE(fileLabel()->text(), QStringLiteral("New File"));
        QCOMPARE(value()->text(), QStringLiteral(" 9.5"));
        verifyTheParabolaTable();
        verifyTheParabolaGraph();
        QVERIFY(shown().isEmpty());
    }

    void printPrintsTheFileNameTheValueAndTheBox() {
        // The print header takes the name from the shared file state, so no file has to be opened
        // for it.
        fx->context.state().files.currentFileName = "/home/user/Documents/SQUARES.TXT";
        fx->platform.clock.time = QDateTime(QDate(2026, 12, 24), QTime(9, 5, 7));
        computeTheParabola();
        // Compute has already shown the busy cursor, so the print is measured against this count
        // and must add exactly one.
        const int hourglasses = fx->platform.cursor.timesShown();

        QVERIFY(chooseMenuItem(window, {"&File", "&Print", "&Data Display, Integral"}));

        QCOMPARE(fx->platform.printers.jobs.size(), std::size_t{1});
        const RecordedJob& job = *fx->platform.printers.jobs.front();
        // The header is the file name, the date and the time with five blanks between them. Two
        // blanks follow "is" because the value text brings its own leading one.
        QCOMPARE(job.lines(), (QStringList{"/home/user/Documents/SQUARES.TXT     2026-12-24     "
                                           "09:05:07",
                                           "", "", "Value of Definite Integral is  9.5", "",
                                           "0.0,0.0", "1.0,1.0", "2.0,4.0", "3.0,9.0"}));
        QVERIFY(job.ended);
        QCOMPARE(fx->platform.cursor.timesShown(), hourglasses + 1);
        QVERIFY(!fx->platform.cursor.busy());
        QVERIFY(shown().isEmpty());
    }

    void printBeforeAnyComputationPrintsTheBoxAsTyped() {
        // Without Compute nothing is sorted or rewritten, and the empty line is printed too. With
        // no file name the header starts with its five blanks, and the value line ends after "is
        // ".
        dataBox()->setPlainText(QStringLiteral("3 9\n\n1 1"));
        QVERIFY(chooseMenuItem(window, {"&File", "&Print", "&Data Display, Integral"}));
        QCOMPARE(fx->platform.printers.jobs.size(), std::size_t{1});
        QCOMPARE(fx->platform.printers.jobs.front()->lines(),
                 (QStringList{"     2026-01-02     03:04:05", "", "",
                              "Value of Definite Integral is ", "", "3 9", "", "1 1"}));
    }

    void openThenComputeIntegratesTheFile() {
        fx->platform.files.files.insert("/data/squares.txt", "3 9\r\n1 1\r\n0 0\r\n2 4\r\n");
        // The answer is given as folder and file name, which together form the path inserted
        // above. The label then shows the name alone.
        fx->platform.fileDialogs.answers = {{"/data/", "squares.txt"}};

        QVERIFY(chooseMenuItem(window, {"&File", "&Open"}));
        QCOMPARE(fileLabel()->text(), QStringLiteral("squares.txt"));
        press("Compute");

        QCOMPARE(value()->text(), QStringLiteral(" 9.5"));
        QCOMPARE(dataBox()->toPlainText(), ParabolaSorted);
        QVERIFY(shown().isEmpty());
    }

    // The parabola's points as a spreadsheet, a logger and a copy of two columns give them: the
    // integral of the same points typed in the box's own form.
    void anImportedTableGivesTheIntegralOfTheSameDataTyped_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<bool>("fromTheClipboard");
        // A heading row, semicolons between columns and decimal commas, mixed with whole numbers.
        QTest::newRow("spreadsheet export")
            << QByteArray("x;F(x)\r\n3;9,0\r\n1;1\r\n0,0;0\r\n2;4\r\n") << false;
        // The row whose X is "n/a" must be dropped: its Y of 5 must reach neither the box nor the
        // value.
        QTest::newRow("logger, one row left out")
            << QByteArray("time (s)\tvalue\n3\t9\n1\t1\nn/a\t5\n0\t0\n2\t4\n") << false;
        // No heading row and no line break at the end, so the first line must be read as data and
        // the last must not be lost.
        QTest::newRow("copy of two columns") << QByteArray("3\t9\n1\t1\n0\t0\n2\t4") << true;
    }

    void anImportedTableGivesTheIntegralOfTheSameDataTyped() {
        QFETCH(QByteArray, table);
        QFETCH(bool, fromTheClipboard);
        // Both ways lead to the same import dialog; only the source of the table differs.
        if (fromTheClipboard) {
            fx->platform.clipboard.setText(QString::fromUtf8(table));
            QVERIFY(chooseMenuItem(window, {"&Edit", "Paste from &Spreadsheet"}));
        } else {
            fx->platform.files.files.insert("/data/squares.csv", table);
            fx->platform.fileDialogs.answers = {{"/data/", "squares.csv"}};
            QVERIFY(chooseMenuItem(window, {"&File", "&Import Data..."}));
        }
        // The menu call returns while the dialog is still open, so the test can press OK itself
        // and accept the dialog's own settings.
        auto* dialog = window->findChild<ImportDialog*>();
        QVERIFY(dialog != nullptr);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        press("Compute");
        QCOMPARE(value()->text(), QStringLiteral(" 9.5"));
        QCOMPARE(dataBox()->toPlainText(), ParabolaSorted);
        QVERIFY(shown().isEmpty());
    }

    void aFileDroppedOnTheBoxOpensAndIntegrates() {
        fx->platform.files.files.insert("/data/squares.txt", "3 9\r\n1 1\r\n0 0\r\n2 4\r\n");
        // The events hold only a pointer to this object, so it must outlive both of them.
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile("/data/squares.txt")});
        QDragEnterEvent enter(QPoint(4, 4), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // A scroll area receives drags on its viewport, so the events go there and not to the box.
        // The enter event comes before the drop, as in a real drag.
        QApplication::sendEvent(dataBox()->viewport(), &enter);
        QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dataBox()->viewport(), &drop);

        // Retries while events are processed, so the file need not be open yet when the drop event
        // returns.
        QTRY_COMPARE(fileLabel()->text(), QStringLiteral("squares.txt"));
        press("Compute");

        QCOMPARE(value()->text(), QStringLiteral(" 9.5"));
        // The dropped path is used directly, without a file dialog.
        QVERIFY(fx->platform.fileDialogs.asked.isEmpty());
        QVERIFY(shown().isEmpty());
    }

    void saveAfterComputeWritesTheSortedPairs() {
        computeTheParabola();
        fx->platform.inputs.answers = {QStringLiteral("squares.txt")};

        QVERIFY(chooseMenuItem(window, {"&File", "&Save"}));

        QCOMPARE(fx->platform.inputs.asked.size(), 1);
        QCOMPARE(fx->platform.inputs.asked.front().prompt, QStringLiteral("Save As:"));
        // Only a bare name was typed; the full path is read from the shared state, and the
        // comparison below ignores case.
        const QString saved = QString::fromStdString(fx->context.state().files.currentFileName);
        QVERIFY(saved.endsWith(QStringLiteral("squares.txt"), Qt::CaseInsensitive));
        // Line breaks are written as CR LF and one more is added after the text. The box already
        // ends with a line break, so the file ends with an empty line.
        QCOMPARE(fx->platform.files.files.value(saved),
                 QByteArray("0.0,0.0\r\n1.0,1.0\r\n2.0,4.0\r\n3.0,9.0\r\n\r\n"));
        // The header of a later print shows that saving also changed the current file name.
        QVERIFY(chooseMenuItem(window, {"&File", "&Print", "&Data Display, Integral"}));
        QVERIFY(fx->platform.printers.jobs.front()->lines().front().startsWith(saved + "     "));
    }

    void editCommandsGoThroughTheClipboard() {
        dataBox()->setPlainText(QStringLiteral("0 0\n1 1"));
        // Takes a start and a length: 0 and 3 select "0 0". Each step works on the text and cursor
        // left by the one before, so their order matters.
        select(dataBox(), 0, 3);
        QVERIFY(chooseMenuItem(window, {"&Edit", "C&opy"}));
        QCOMPARE(fx->platform.clipboard.text(), QStringLiteral("0 0"));
        QVERIFY(chooseMenuItem(window, {"&Edit", "&Del"}));
        QCOMPARE(dataBox()->toPlainText(), QStringLiteral("\n1 1"));
        // Del removes the selection without touching the clipboard, unlike Cut further down.
        QCOMPARE(fx->platform.clipboard.text(), QStringLiteral("0 0"));
        fx->platform.clipboard.setText(QStringLiteral("2 4"));
        QVERIFY(chooseMenuItem(window, {"&Edit", "&Paste"}));
        QCOMPARE(dataBox()->toPlainText(), QStringLiteral("2 4\n1 1"));
        select(dataBox(), 4, 3);
        QVERIFY(chooseMenuItem(window, {"&Edit", "&Cut"}));
        QCOMPARE(fx->platform.clipboard.text(), QStringLiteral("1 1"));
        QCOMPARE(dataBox()->toPlainText(), QStringLiteral("2 4\n"));
    }

    void helpShowsHowToEnterTheData() {
        QVERIFY(chooseMenuItem(window, {"&Help", "&Integrals from Data"}));
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown().front().title, QStringLiteral("Integrals from Data"));
        // The literal beginning guards the wording itself; the comparison after it only shows that
        // the whole shared text arrives unchanged.
        QVERIFY(shown().front().text.startsWith(
            QStringLiteral("You must display a file that contains X & Y data points from the "
                           "function to be integrated.\r\n\r\nTo open an existing file")));
        QCOMPARE(shown().front().text,
                 QString::fromUtf8(DataPointsHelp.text.data(), DataPointsHelp.text.size()));
        QCOMPARE(shown().front().buttons, MessageButtons::Ok);
        QCOMPARE(shown().front().icon, MessageIcon::None);
    }

    void aboutShowsTheAboutBox() {
        QVERIFY(chooseMenuItem(window, {"&Help", "&About"}));
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown().front().title, QStringLiteral("About Quantera+"));
    }

    void contentsPanelClosesTheWindow() {
        QVERIFY(chooseMenuItem(window, {"&File", "&Contents Panel"}));
        // From here on the test asks the fixture by object name and no longer touches the pointer
        // to the closed window.
        QVERIFY(fx->window(QStringLiteral("INTGRAL3")) == nullptr);
        QVERIFY(fx->window(QStringLiteral("Form3")) != nullptr);
    }

    void exitClosesEveryWindow() {
        // Opens both displays first, so that the exit has more than the main window to close.
        computeTheParabola();
        press("Graphical");
        press("Tabular");
        QVERIFY(chooseMenuItem(window, {"&File", "E&xit Quantera"}));
        QVERIFY(fx->window(QStringLiteral("INTGRAL3")) == nullptr);
        QVERIFY(fx->window(QStringLiteral("KNOPF3")) == nullptr);
        QVERIFY(fx->window(QStringLiteral("Blank")) == nullptr);
    }

    void openingAgainRaisesTheWindowAsItWas() {
        computeTheParabola();
        // A second open must return the same window, not a new one, and leave the computed value
        // in place.
        QCOMPARE(DataIntegralWindow::open(fx->context), window);
        QCOMPARE(value()->text(), QStringLiteral(" 9.5"));
    }
};

// Supplies main() with the application object that widgets need. The class is declared in a source
// file, so the moc output has to be included after it.
QTEST_MAIN(DataIntegralWindowTest)
#include "data_integral_window_test.moc"
