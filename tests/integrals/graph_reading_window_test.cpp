// Reading values off the graph through the real window: the trace with the keys and the mouse,
// Value at X from the engine and from measured points, Copy Values, what a screen reader hears,
// and the one context menu with its access keys.
#include "core/numbers.hpp"
#include "graph_squares.hpp"
#include "integrals/data_points.hpp"
#include "integrals/graph/graph_window.hpp"
#include "integrals/integral_engine.hpp"
#include "integrals/show_graph.hpp"
#include "services/form_widgets.hpp"
#include "window_fixture.hpp"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QValueAxis>
#include <cmath>
#include <vector>

using namespace quantera;
using namespace quantera::integrals;

namespace {

// Finds an item by its object name, so a change to its visible text does not matter. Returns null
// for a name the menu does not have, and the callers use the result unchecked.
QAction* contextItem(GraphWindow* graph, const char* name) {
    for (QAction* action : graph->contextMenu()->actions()) {
        if (action->objectName() == QLatin1String(name)) {
            return action;
        }
    }
    return nullptr;
}

// The label is looked up by its object name. It is the one place the tests read a point's values
// from, whether they came from the trace or from Value at X.
QString readLine(GraphWindow* graph) {
    return graph->findChild<QLabel*>(QStringLiteral("PointRead"))->text();
}

// Asks through the accessibility interface, the way a screen reader does, rather than through the
// widget's own properties.
QString describedAs(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// A position that is not in the list gives the first entry, so a mistyped one shows up as wrong
// values, not as a missing row.
const IntegralEntry& algebraicRow(std::string_view position) {
    for (const IntegralEntry& entry : algebraicIntegrals()) {
        if (entry.position == position) {
            return entry;
        }
    }
    return algebraicIntegrals().front();
}

// The table's three columns, line by line, after its header of five lines.
QList<QStringList> tableColumns(const std::string& table) {
    QList<QStringList> rows;
    const QStringList lines = QString::fromStdString(table).split(QStringLiteral("\r\n"));
    // Skips the header's five lines. The length test drops lines that do not reach the third
    // column, among them the empty one after the last line end.
    for (qsizetype i = 5; i < lines.size(); ++i) {
        if (lines[i].size() > 50) {
            rows.append({lines[i].mid(10, 20).trimmed(), lines[i].mid(30, 20).trimmed(),
                         lines[i].mid(50).trimmed()});
        }
    }
    return rows;
}

// The values of a read line as the table's pattern writes them.
QStringList asTableShows(const QString& line) {
    // "X = 0.5   F(X) = 0.25   ..." is cut at the three blanks, and each part keeps what follows
    // its " = ". The first column is X put through the pattern as well; the caller leaves it out
    // and compares X as plain text.
    QStringList columns;
    for (const QString& part : line.split(QStringLiteral("   "))) {
        const QString value = part.section(QStringLiteral(" = "), 1);
        columns.append(toQt(PatternText(EntryNumber(toStd(value)), patterns::TableColumn)));
    }
    return columns;
}

} // namespace

class GraphReadingWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture> fx;
    // Shared by all tests of the class; each one opens its own window on these 21 points, from X =
    // 0 to 1.
    Squares squares;

    // Returns null if the window does not appear in time, so callers check the result before using
    // it. The chart view gets the focus because the keys of press are sent to it.
    GraphWindow* openShown(const GraphPoints& points) {
        GraphWindow* graph = GraphWindow::open(fx->context, points);
        if (!QTest::qWaitForWindowExposed(graph)) {
            return nullptr;
        }
        QApplication::processEvents();
        graph->chartView()->setFocus();
        return graph;
    }

    // The graph of a computation on the algebraic page, as "&Graphical Display" shows it.
    GraphWindow* openComputed(std::string_view position, const IntegralInputs& inputs,
                              IntegralRun* run = nullptr) {
        // Stores the points in the program's state, where ShowGraph then takes them from. The
        // order matters: shown first, the window would not have this computation.
        const IntegralRun done =
            ComputeIntegral(&algebraicRow(position), inputs, fx->context.state().graph);
        // Only a test that compares with the table or the value label asks for the run.
        if (run != nullptr) {
            *run = done;
        }
        // The cast gives null both when nothing was opened and when it is not a graph window, and
        // the check below covers the two alike.
        auto* graph = qobject_cast<GraphWindow*>(ShowGraph(fx->context));
        if (graph == nullptr || !QTest::qWaitForWindowExposed(graph)) {
            return nullptr;
        }
        QApplication::processEvents();
        graph->chartView()->setFocus();
        return graph;
    }

    // Events are processed after the last key, so the read line and the marks are up to date when
    // the caller looks at them.
    static void press(GraphWindow* graph, const QList<Qt::Key>& keys) {
        for (Qt::Key key : keys) {
            QTest::keyClick(graph->chartView(), key);
        }
        QApplication::processEvents();
    }

private slots:
    // A new fixture for each test and each data row: messages, prompts and the clipboard start out
    // empty of what another test left.
    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() { fx.reset(); }

    // T starts at the point nearest the middle, X = 0.5; the keys step and jump; Escape or T
    // ends it, and the last point stays read.
    void theTraceStepsAlongTheTablePointsByKey_data() {
        // The points are 0.05 apart, so T starts at index 10. One step right is index 11, X =
        // 0.55, with 0.55 squared = 0.3025; two steps left is index 8, X = 0.4, with 0.064 / 3 =
        // 0.02133...
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<QString>("read");
        QTest::addColumn<bool>("tracing");
        QTest::newRow("T") << QList<Qt::Key>{Qt::Key_T}
                           << QStringLiteral(
                                  "X = 0.5   F(X) = 0.25   Integral = 0.0416666666666667")
                           << true;
        QTest::newRow("T, Right") << QList<Qt::Key>{Qt::Key_T, Qt::Key_Right}
                                  << QStringLiteral(
                                         "X = 0.55   F(X) = 0.3025   Integral = 0.0554583333333334")
                                  << true;
        QTest::newRow("T, Left, Left")
            << QList<Qt::Key>{Qt::Key_T, Qt::Key_Left, Qt::Key_Left}
            << QStringLiteral("X = 0.4   F(X) = 0.16   Integral = 0.0213333333333333") << true;
        // A step beyond an end stays at that end and does not wrap round to the other; the row
        // after this one checks the same at X = 1.
        QTest::newRow("T, Home, Left")
            << QList<Qt::Key>{Qt::Key_T, Qt::Key_Home, Qt::Key_Left}
            << QStringLiteral("X = 0.   F(X) = 0   Integral = 0") << true;
        QTest::newRow("T, End, Right")
            << QList<Qt::Key>{Qt::Key_T, Qt::Key_End, Qt::Key_Right}
            << QStringLiteral("X = 1.   F(X) = 1   Integral = 0.333333333333333") << true;
        QTest::newRow("T, Right, Escape")
            << QList<Qt::Key>{Qt::Key_T, Qt::Key_Right, Qt::Key_Escape}
            << QStringLiteral("X = 0.55   F(X) = 0.3025   Integral = 0.0554583333333334") << false;
        QTest::newRow("T, T") << QList<Qt::Key>{Qt::Key_T, Qt::Key_T}
                              << QStringLiteral(
                                     "X = 0.5   F(X) = 0.25   Integral = 0.0416666666666667")
                              << false;
    }

    // The window's state, the menu's check mark and the cursor in the chart have to agree. The
    // mark itself outlives the trace: only its cursor goes, while its two dots, one for each line,
    // stay at the last point.
    void theTraceStepsAlongTheTablePointsByKey() {
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(QString, read);
        QFETCH(bool, tracing);
        GraphWindow* graph = openShown(squares.points());
        QVERIFY(graph != nullptr);
        press(graph, keys);
        QCOMPARE(readLine(graph), read);
        QCOMPARE(graph->tracing(), tracing);
        QCOMPARE(contextItem(graph, "Trace")->isChecked(), tracing);
        QVERIFY(graph->chartView()->readMark().has_value());
        QCOMPARE(graph->chartView()->readMark()->cursor, tracing);
        QCOMPARE(graph->chartView()->readMark()->dots.size(), 2);
    }

    // While tracing, the arrows step the cursor rather than move the view, and Home is the
    // first point rather than the graph's own axes.
    void whileTracingTheArrowsStepAndTheViewFollows() {
        GraphWindow* graph = openShown(squares.points());
        QVERIFY(graph != nullptr);
        // The first plus already narrows X to 0.1 to 0.9. After three the high end lies below 0.9,
        // so the last point, X = 1, is out of view before the trace starts.
        press(graph, {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus});
        const double zoomedHigh = graph->chartView()->xRange().high;
        QVERIFY(zoomedHigh < 0.9);
        press(graph, {Qt::Key_T, Qt::Key_End});
        const ViewRange x = graph->chartView()->xRange();
        QVERIFY2(x.low <= 1 && x.high >= 1, "the last point is kept in view");
        // The view must have moved to the point, not zoomed out to take it in, so its width stays
        // small.
        QVERIFY(x.high - x.low < 0.6);
        // Outside the trace Home would restore the graph's own axes; here it goes to the first
        // point, and the view follows it back to 0.
        press(graph, {Qt::Key_Home});
        QVERIFY(graph->chartView()->xRange().low <= 0);
        QCOMPARE(readLine(graph), QStringLiteral("X = 0.   F(X) = 0   Integral = 0"));
    }

    void theTraceStartsFromTheContextMenuAndFollowsTheMouse() {
        GraphWindow* graph = openShown(squares.points());
        QVERIFY(graph != nullptr);
        contextItem(graph, "Trace")->trigger();
        QVERIFY(graph->tracing());
        GraphChartView* view = graph->chartView();
        // 0.31 lies 0.01 from the point at 0.3 and 0.04 from the one at 0.35, so the trace must
        // settle on 0.3.
        const QPoint near = view->positionOf({0.31, 0.5}).toPoint();
        QTest::mouseMove(view->viewport(), near);
        // The move is also sent straight to the viewport, so the test does not depend on the
        // platform turning the moved pointer into an event. No button is held: the trace follows
        // the bare pointer.
        QMouseEvent move(QEvent::MouseMove, near, view->viewport()->mapToGlobal(near), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        // The three blanks belong to the check: without them "X = 0.35" would pass as well.
        QVERIFY2(readLine(graph).startsWith(QStringLiteral("X = 0.3   ")),
                 qPrintable(readLine(graph)));
    }

    // Every traced row of a real computation agrees with the table text through its pattern.
    void everyTracedRowAgreesWithTheTable() {
        // Walks the trace and the table side by side: Home puts the cursor on the first row, and
        // one Right follows each comparison. The Right after row 21 has nowhere to go and stays at
        // the last point.
        IntegralRun run;
        GraphWindow* graph = openComputed("L9", {.upper = 5, .lower = 1}, &run);
        QVERIFY(graph != nullptr);
        const QList<QStringList> table = tableColumns(run.tableText);
        QCOMPARE(table.size(), 21);
        press(graph, {Qt::Key_T, Qt::Key_Home});
        for (const QStringList& row : table) {
            const QString line = readLine(graph);
            QCOMPARE(line.section(QStringLiteral("   "), 0, 0), QStringLiteral("X = ") + row[0]);
            // mid(1) leaves out X, which the line above has compared as text.
            QCOMPARE(asTableShows(line).mid(1), row.mid(1));
            press(graph, {Qt::Key_Right});
        }
        press(graph, {Qt::Key_End});
        // Cut at " = ", the line has four pieces, and number 3, counted from 0, is the integral.
        // At the last point it must equal the value the page shows.
        QCOMPARE(EntryNumber(toStd(readLine(graph).section(QStringLiteral(" = "), 3))),
                 EntryNumber(run.valueText));
    }

    // A screen reader hears each point: the chart's description carries it. (The change event
    // that goes with it reaches no handler without a platform's accessibility bridge.)
    void aScreenReaderHearsEachPoint() {
        // The point read comes first in the description and is replaced at each step, while the
        // name stays "Graph". The full stop and blank at the end part the point from what follows.
        GraphWindow* graph = openShown(squares.points());
        QVERIFY(graph != nullptr);
        GraphChartView* view = graph->chartView();
        press(graph, {Qt::Key_T});
        QVERIFY(describedAs(view).startsWith(
            QStringLiteral("X = 0.5   F(X) = 0.25   Integral = 0.0416666666666667. ")));
        press(graph, {Qt::Key_Right});
        QVERIFY(describedAs(view).startsWith(QStringLiteral("X = 0.55   ")));
        QCOMPARE(QAccessible::queryAccessibleInterface(view)->text(QAccessible::Name),
                 QStringLiteral("Graph"));
    }

    // The chart says what it shows, and follows the view.
    void theChartsDescriptionSaysWhatItShows() {
        // Before anything is read, the description starts with the lines shown. One plus takes a
        // tenth from each side of both axes, so 0 to 1 becomes 0.1 to 0.9, and the text has to
        // change with it.
        GraphWindow* graph = openShown(squares.points());
        QVERIFY(graph != nullptr);
        GraphChartView* view = graph->chartView();
        QCOMPARE(describedAs(view), QStringLiteral("Function F(X) and Integral F'(X), X from 0 to "
                                                   "1, Y from 0 to 1, 21 points"));
        press(graph, {Qt::Key_Plus});
        QCOMPARE(describedAs(view), QStringLiteral("Function F(X) and Integral F'(X), X from 0.1 "
                                                   "to 0.9, Y from 0.1 to 0.9, 21 points"));
    }

    // Value at X as one more row of the table: inside, beyond the bounds, and refused.
    void valueAtXIsOneMoreRowOfTheTable_data() {
        // An empty refusal means that the value is answered. In the refused row the expected line
        // is empty instead, since nothing has been read before it.
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("inside") << QStringLiteral("L1") << QStringLiteral("0.35")
                                << QStringLiteral(
                                       "X = 0.35   F(X) = 0.1225   Integral = 0.0142916666666667")
                                << QString();
        QTest::newRow("beyond the upper bound")
            << QStringLiteral("L1") << QStringLiteral("2")
            << QStringLiteral("X = 2.   F(X) = 4   Integral = 2.66666666666667") << QString();
        // The blank in front is skipped and the reading stops at the x, so this counts as 0.5 and
        // is not refused.
        QTest::newRow("as entry boxes read it")
            << QStringLiteral("L1") << QStringLiteral(" .5x")
            << QStringLiteral("X = 0.5   F(X) = 0.25   Integral = "
                              "0.0416666666666667")
            << QString();
        QTest::newRow("outside the domain")
            << QStringLiteral("L9") << QStringLiteral("-1") << QString()
            << QStringLiteral("The integral from the Lower Bound to X = -1 cannot be found.");
    }

    // The same values as in the engine's own tests, but taken through the prompt, the label and
    // the message box.
    void valueAtXIsOneMoreRowOfTheTable() {
        QFETCH(QString, position);
        QFETCH(QString, typed);
        QFETCH(QString, read);
        QFETCH(QString, refusal);
        // L1 is X^2 from 0 to 1; the other position in the table, L9, is the logarithm from 1 to
        // 5.
        const IntegralInputs inputs = position == QLatin1String("L1")
                                          ? IntegralInputs{.n = 2, .upper = 1, .lower = 0}
                                          : IntegralInputs{.upper = 5, .lower = 1};
        GraphWindow* graph = openComputed(toStd(position), inputs);
        QVERIFY(graph != nullptr);
        // The answer has to be in place before V is pressed, because the prompt is asked while the
        // key is handled.
        fx->platform.inputs.answers = {typed};
        press(graph, {Qt::Key_V});
        QCOMPARE(fx->platform.inputs.asked.size(), 1);
        QCOMPARE(fx->platform.inputs.asked[0].title, QStringLiteral("Value at X"));
        QCOMPARE(readLine(graph), read);
        if (refusal.isEmpty()) {
            QVERIFY(fx->platform.messages.shown.isEmpty());
            QVERIFY(graph->chartView()->readMark().has_value());
        } else {
            QCOMPARE(fx->platform.messages.shown.size(), 1);
            QCOMPARE(fx->platform.messages.shown[0].text, refusal);
        }
    }

    // The pairs are stored in the state first and shown with GraphSource::Measurements. The
    // reading then goes by the line and the trapezoids: 2.5 and 0.5 + 0.875 = 1.375 at X = 1.5.
    void valueAtXReadsMeasuredPointsBetweenThem() {
        const std::vector<DataPoint> pairs{{3, 9}, {1, 1}, {0, 0}, {2, 4}};
        storeGraphPoints(std::get<DataIntegral>(integrateDataPoints(pairs)),
                         fx->context.state().graph);
        auto* graph = qobject_cast<GraphWindow*>(ShowGraph(fx->context, GraphSource::Measurements));
        QVERIFY(graph != nullptr && QTest::qWaitForWindowExposed(graph));
        graph->chartView()->setFocus();
        // One answer for each prompt, in this order: 1.5 for the key and 4 for the menu item
        // below.
        fx->platform.inputs.answers = {QStringLiteral("1.5"), QStringLiteral("4")};
        press(graph, {Qt::Key_V});
        QCOMPARE(readLine(graph), QStringLiteral("X = 1.5   F(X) = 2.5   Integral = 1.375"));
        contextItem(graph, "ValueAtX")->trigger();
        QCOMPARE(fx->platform.messages.shown.size(), 1);
        QCOMPARE(fx->platform.messages.shown[0].text,
                 QStringLiteral("X = 4 lies outside the measured points, from 0 to 3."));
        // A refused X leaves the last good reading in place.
        QCOMPARE(readLine(graph), QStringLiteral("X = 1.5   F(X) = 2.5   Integral = 1.375"));
        press(graph, {Qt::Key_T, Qt::Key_End});
        // The trace goes from one measured point to another, so End leads to X = 3 although the
        // value read last lay between two points.
        QCOMPARE(readLine(graph), QStringLiteral("X = 3.   F(X) = 9.   Integral = 9.5"));
    }

    // The null answer plays the cancelled prompt. As nothing was read before, the line stays
    // empty, the chart has no mark, and there is nothing for Copy Values to copy.
    void cancellingValueAtXChangesNothing() {
        GraphWindow* graph = openShown(squares.points());
        QVERIFY(graph != nullptr);
        fx->platform.inputs.answers = {QString()};
        press(graph, {Qt::Key_V});
        QCOMPARE(readLine(graph), QString());
        QVERIFY(!graph->chartView()->readMark().has_value());
        QVERIFY(!contextItem(graph, "CopyValues")->isEnabled());
    }

    // The clipboard gets the line exactly as it is shown, names and blanks included.
    void copyValuesCopiesTheReadLine() {
        GraphWindow* graph = openShown(squares.points());
        QVERIFY(graph != nullptr);
        press(graph, {Qt::Key_T, Qt::Key_Right});
        contextItem(graph, "CopyValues")->trigger();
        QCOMPARE(fx->platform.clipboard.text(),
                 QStringLiteral("X = 0.55   F(X) = 0.3025   Integral = 0.0554583333333334"));
    }

    // With the keyboard alone: Shift+F10 and an item's access key, as for every item.
    void theMenusItemsAnswerTheirAccessKeys_data() {
        QTest::addColumn<char>("key");
        QTest::newRow("Trace") << 't';
        QTest::newRow("Shade Area") << 'a';
        QTest::newRow("Copy Values") << 'c';
    }

    void theMenusItemsAnswerTheirAccessKeys() {
        QFETCH(char, key);
        GraphWindow* graph = openShown(squares.points());
        QVERIFY(graph != nullptr);
        // Ends the trace but keeps a point read. So 't' has something to switch on, and Copy
        // Values has a line to copy.
        press(graph, {Qt::Key_T, Qt::Key_Right, Qt::Key_Escape});
        QTest::keyClick(graph->chartView(), Qt::Key_F10, Qt::ShiftModifier);
        // The menu may appear only after some events have run, so this waits for it; the access
        // key must go to the popup, not to the chart.
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), key);
        QApplication::processEvents();
        switch (key) {
        case 't':
            QVERIFY(graph->tracing());
            break;
        case 'a':
            QVERIFY(!contextItem(graph, "ShadeArea")->isChecked());
            break;
        default:
            QCOMPARE(fx->platform.clipboard.text(), readLine(graph));
            // Two empty texts would compare equal too, so the line must also hold something.
            QVERIFY(!readLine(graph).isEmpty());
        }
    }

    // The menu a screen reader saw the first time is the menu of every time.
    void theContextMenuIsOneMenuWithAccessKeys() {
        // Opens the menu twice by a keyboard context event and keeps both pointers. Both must be
        // the window's one menu; a menu built anew each time would give a different pointer.
        GraphWindow* graph = openShown(squares.points());
        QVERIFY(graph != nullptr);
        QWidget* viewport = graph->chartView()->viewport();
        QList<QMenu*> shown;
        for (int time = 0; time < 2; ++time) {
            const QPoint middle = viewport->rect().center();
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, middle,
                                   viewport->mapToGlobal(middle));
            QApplication::sendEvent(viewport, &menu);
            QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
            shown.append(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(shown.back());
            // Separators are actions too, and they count on both sides.
            QCOMPARE(read->childCount(), graph->contextMenu()->actions().size());
            // The menu has to be closed before the next round, or the wait there would be met by
            // the popup still open.
            shown.back()->close();
        }
        QCOMPARE(shown[0], graph->contextMenu());
        QCOMPARE(shown[1], graph->contextMenu());
        // A set keeps each access key once, so its size reaches the number of items only if no two
        // share a key. Upper case makes "t" and "T" the same key, as they are for the user;
        // separators have no text and are left out.
        QSet<QChar> keys;
        qsizetype items = 0;
        for (QAction* action : graph->contextMenu()->actions()) {
            if (action->isSeparator()) {
                continue;
            }
            ++items;
            const qsizetype amp = action->text().indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0, qPrintable(action->text()));
            keys.insert(action->text().at(amp + 1).toUpper());
        }
        QCOMPARE(keys.size(), items);
    }
};

QTEST_MAIN(GraphReadingWindowTest)
#include "graph_reading_window_test.moc"
