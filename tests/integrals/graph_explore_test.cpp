// Looking closer at the graph and keeping it: zoom and move by mouse and keys, the status line,
// marked measurements, and the picture and the table saved through the save dialog.
#include "contrast_check.hpp"
#include "graph_lines.hpp"
#include "graph_rows.hpp"
#include "graph_squares.hpp"
#include "integrals/graph/graph_window.hpp"
#include "integrals/show_graph.hpp"
#include "services/colours.hpp"
#include "window_fixture.hpp"

#include <QAccessible>
#include <QHelpEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>
#include <QToolTip>
#include <QValueAxis>
#include <QWheelEvent>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

using namespace quantera;
using namespace quantera::integrals;

namespace {

// 500 measurements 0.1 apart, which a view of all of them draws closer than their marks.
struct ManyMeasurements {
    // The sine values are passed to graphRows twice, as function and as integral, so both lines of
    // this graph take the same course.
    std::vector<double> x, y;
    std::vector<GraphRow> rows;
    ManyMeasurements() {
        for (int i = 0; i < 500; ++i) {
            x.push_back(i * 0.1);
            y.push_back(std::sin(i * 0.1));
        }
        rows = graphRows(x, y, y);
    }
    GraphPoints points() const { return {rows, true}; }
};

// front() needs an axis in that direction, and the cast gives null for an axis of another kind;
// the callers use the result unchecked.
QValueAxis* axis(GraphWindow* graph, Qt::Orientation orientation) {
    return qobject_cast<QValueAxis*>(graph->chartView()->chart()->axes(orientation).front());
}

QLineSeries* functionSeries(GraphWindow* graph) {
    return graphLine(graph->chartView()->chart(), 0);
}

using Range = std::pair<double, double>;

Range shown(GraphWindow* graph, Qt::Orientation orientation) {
    return {axis(graph, orientation)->min(), axis(graph, orientation)->max()};
}

// Ends that agree to rounding noise; a fuzzy comparison fails on an end at zero.
bool sameRange(Range actual, Range expected) {
    const auto near = [](double a, double b) { return std::abs(a - b) <= 1e-12; };
    return near(actual.first, expected.first) && near(actual.second, expected.second);
}

// 17 significant digits tell any two doubles apart, so a message shows even a difference in the
// last bit.
QString rangeText(Range range) {
    return QStringLiteral("[%1, %2]").arg(range.first, 0, 'g', 17).arg(range.second, 0, 'g', 17);
}

// It is a macro because QVERIFY2 returns from the function it stands in, which must be the test
// itself. The arguments appear twice in it, so they must have no side effects.
#define COMPARE_RANGE(actual, expected)                                                            \
    QVERIFY2(sameRange(actual, expected),                                                          \
             qPrintable(rangeText(actual) + " instead of " + rangeText(expected)))

// Gives null when the window has no label of that name.
QLabel* statusText(GraphWindow* graph, const char* name) {
    return graph->findChild<QLabel*>(QString::fromLatin1(name));
}

// The items are found by object name, so the wording of the menu can change without touching the
// callers. An unknown name gives null, which most callers would use straight away.
QAction* contextItem(GraphWindow* graph, const char* name) {
    for (QAction* action : graph->chartView()->actions()) {
        if (action->objectName() == QLatin1String(name)) {
            return action;
        }
    }
    return nullptr;
}

// Without a rectangle the whole picture is searched. Otherwise the rectangle is first cut to the
// picture, so no pixel outside it is read, and a rectangle wholly outside finds nothing. The loops
// include bottom() and right(), which in a QRect are the last row and column, not one past them.
bool hasColour(const QImage& image, bool (*matches)(QColor), QRect within = {}) {
    const QRect area = within.isNull() ? image.rect() : within & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (matches(image.pixelColor(x, y))) {
                return true;
            }
        }
    }
    return false;
}

// The limits accept a line slightly blended with its ground but refuse pale tints: a light blue
// shading has high red and green parts and does not count as a line.
bool blue(QColor c) {
    return c.blue() > 200 && c.red() < 80 && c.green() < 80;
}

bool red(QColor c) {
    return c.red() > 200 && c.blue() < 80 && c.green() < 80;
}

// A new QImage holds undefined pixels, and the SVG need not paint its ground, so the white fill
// has to come first.
QImage rendered(const QByteArray& svg, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QSvgRenderer(svg).render(&painter, QRectF(QPointF(), QSizeF(size)));
    return image;
}

// Whether the picture, scaled to `size`, shows a line's colour beside the plot area `plot`.
bool linesBeside(QImage picture, QSize size, const QRect& plot) {
    picture = picture.scaled(size);
    const int top = plot.top() + 2;
    const int height = plot.height() - 4;
    const QRect left(0, top, plot.left() - 4, height);
    const QRect right(plot.right() + 4, top, size.width() - plot.right() - 4, height);
    for (const QRect& beside : {left, right}) {
        if (hasColour(picture, blue, beside) || hasColour(picture, red, beside)) {
            return true;
        }
    }
    return false;
}

// Print jobs hold recorded drawing commands, not pixels. They are played onto white at the size
// the job was recorded for, so that the printed page can be searched like any other picture.
QImage replayed(const PrintedItem& item) {
    QImage image(item.drawingSize.toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPicture(0, 0, item.drawing);
    return image;
}

// Starting from NaN makes a field that does not parse differ from each finite value it is compared
// with. from_chars takes a point as the decimal sign whatever the locale.
double readBack(const QByteArray& field) {
    double value = std::nan("");
    std::from_chars(field.constData(), field.constData() + field.size(), value);
    return value;
}

} // namespace

// Opens a real GraphWindow on fake platform services and looks at what a user would: axis ranges,
// status texts, pixels and saved bytes. A test opens its graph with one of the helpers, queues the
// answers for dialogs that the next step will ask for, acts by mouse, key or menu, and then reads
// the result. The queue has to be filled before the action, because the dialog is answered while
// the action runs.
class GraphExploreTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture> fx;

    // Returns null if the window does not appear, and each caller checks that itself: QVERIFY
    // returns without a value and so cannot stand in a function that returns a pointer.
    GraphWindow* openShown(const GraphPoints& points) {
        GraphWindow* graph = GraphWindow::open(fx->context, points);
        if (!QTest::qWaitForWindowExposed(graph)) {
            return nullptr;
        }
        // The chart lays out its axes and lines when the event loop next runs.
        QApplication::processEvents();
        return graph;
    }

    // The tests rely on this graph having axes from 0 to 1 both ways and 21 points 0.05 apart.
    GraphWindow* openSquares() { return openShown(Squares().points()); }

    // `count` measured points one apart on the X axis, as the data-points window hands them.
    GraphWindow* openFlatMeasurements(int count) {
        // All Y values are zero, so the distance between neighbouring marks depends on the X scale
        // alone.
        std::vector<double> x, y;
        for (int i = 0; i < count; ++i) {
            x.push_back(i);
            y.push_back(0);
        }
        return openShown({graphRows(x, y, y), true});
    }

    // Set View from the context menu, its four boxes answered with `typed`.
    void setView(GraphWindow* graph, const QStringList& typed) {
        // The texts go in the order X from, X to, Y from, Y to; an empty list stands for Cancel.
        // The events are processed afterwards so that a caller reads the view after its layout.
        fx->platform.inputs.formAnswers = {typed};
        contextItem(graph, "SetView")->trigger();
        QApplication::processEvents();
    }

    // Where the value is drawn in the viewport.
    static QPoint pointOf(GraphWindow* graph, QPointF value) {
        // The value passes through chart and scene coordinates into whole viewport pixels, so the
        // result can be off by a fraction of a pixel. It holds for the view of this moment: after
        // a zoom or a move the same value lies elsewhere.
        GraphChartView* view = graph->chartView();
        QChart* chart = view->chart();
        const QPointF scene = chart->mapToScene(chart->mapToPosition(value, functionSeries(graph)));
        return view->mapFromScene(scene);
    }

    // 120 units are one notch of an ordinary wheel, and a positive angle zooms in. The value under
    // the pointer is turned into a pixel before the event is sent, as the event changes the view.
    static void turnWheel(GraphWindow* graph, QPointF at, int angle, Qt::KeyboardModifiers keys) {
        QWidget* viewport = graph->chartView()->viewport();
        const QPoint position = pointOf(graph, at);
        QWheelEvent wheel(position, viewport->mapToGlobal(position), QPoint(), QPoint(0, angle),
                          Qt::NoButton, keys, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        QApplication::processEvents();
    }

    // The event is built by hand because it must report the button as held down; QTest::mouseMove
    // has no parameter for that. A move has no button of its own, hence NoButton in the first
    // place and the held one in the second.
    static void moveWith(GraphWindow* graph, QPoint to, Qt::MouseButton button) {
        QWidget* viewport = graph->chartView()->viewport();
        QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, button,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }

    // Both ends are turned into pixels before the press, since a drag that moves the view would
    // shift the second one. The stop halfway gives two moves, so a drag that adds its steps up
    // wrongly would end in the wrong place.
    static void drag(GraphWindow* graph, QPointF from, QPointF to, Qt::MouseButton button) {
        QWidget* viewport = graph->chartView()->viewport();
        const QPoint start = pointOf(graph, from);
        const QPoint end = pointOf(graph, to);
        QTest::mousePress(viewport, button, Qt::NoModifier, start);
        moveWith(graph, (start + end) / 2, button);
        moveWith(graph, end, button);
        QTest::mouseRelease(viewport, button, Qt::NoModifier, end);
        QApplication::processEvents();
    }

    // The keys go to the chart view itself, and the events are processed once after the last
    // press, not between them.
    static void keys(GraphWindow* graph, const QList<Qt::Key>& presses) {
        for (Qt::Key key : presses) {
            QTest::keyClick(graph->chartView(), key);
        }
        QApplication::processEvents();
    }

private slots:
    // Qt Test calls init before and cleanup after each row of a data table too, so no queued
    // answer, saved file or open window passes from one row to the next.
    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() { fx.reset(); }

    // A notch zooms to 0.8 of the range about the pointer, here at X 0.25 and Y 0.5; the other
    // way to 1.25 of it. The ends are the nearest multiples of a hundredth's round step.
    void theWheelZoomsAboutThePointer_data() {
        // Zooming in keeps 0.8 of the distance on either side of the pointer: 0.25 - 0.8 * 0.25 =
        // 0.05 and 0.25 + 0.8 * 0.75 = 0.85. The pointer is off the middle in X, so a zoom about
        // the middle, 0.1 to 0.9, would fail the rows.
        QTest::addColumn<int>("angle");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<Range>("x");
        QTest::addColumn<Range>("y");
        QTest::newRow("in, both axes")
            << 120 << Qt::KeyboardModifiers() << Range(0.05, 0.85) << Range(0.1, 0.9);
        QTest::newRow("in, Shift: X only")
            << 120 << Qt::KeyboardModifiers(Qt::ShiftModifier) << Range(0.05, 0.85) << Range(0, 1);
        QTest::newRow("in, Ctrl: Y only")
            << 120 << Qt::KeyboardModifiers(Qt::ControlModifier) << Range(0, 1) << Range(0.1, 0.9);
        // -0.0625 to 1.1875 and -0.125 to 1.125, to steps of 0.02.
        QTest::newRow("out, both axes")
            << -120 << Qt::KeyboardModifiers() << Range(-0.06, 1.18) << Range(-0.12, 1.12);
        // 0.8 to the quarter about the pointer: 0.0136 to 0.9593, and 0.0271 to 0.9729.
        QTest::newRow("a touchpad's quarter notch")
            << 30 << Qt::KeyboardModifiers() << Range(0.01, 0.96) << Range(0.03, 0.97);
        // 20 units are a sixth of a notch, less than the 30 of the row above, and leave the view
        // as it was.
        QTest::newRow("less than a quarter notch")
            << 20 << Qt::KeyboardModifiers() << Range(0, 1) << Range(0, 1);
    }

    void theWheelZoomsAboutThePointer() {
        QFETCH(int, angle);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(Range, x);
        QFETCH(Range, y);
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        turnWheel(graph, {0.25, 0.5}, angle, modifiers);
        COMPARE_RANGE(shown(graph, Qt::Horizontal), x);
        COMPARE_RANGE(shown(graph, Qt::Vertical), y);
    }

    void aDraggedRectangleZoomsIntoIt() {
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        // The corners are whole pixels and just come near these values; it is the rounding of the
        // ends to a round step that gives 0.2 and 0.6 within the narrow tolerance.
        drag(graph, {0.2, 0.8}, {0.6, 0.4}, Qt::LeftButton);
        COMPARE_RANGE(shown(graph, Qt::Horizontal), Range(0.2, 0.6));
        COMPARE_RANGE(shown(graph, Qt::Vertical), Range(0.4, 0.8));
        QCOMPARE(statusText(graph, "ViewRange")->text(), QStringLiteral("X from 0.2 to 0.6"));
    }

    // The graph follows the pointer, so the ranges go the other way. After a drag from 0.5 down to
    // 0.25, the value 0.5 is drawn where 0.25 was, and Y shows 0.25 to 1.25.
    void aDragMovesTheViewTheWayThePointerMoves_data() {
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<Range>("x");
        QTest::addColumn<Range>("y");
        QTest::newRow("down a quarter") << QPointF(0.5, 0.25) << Range(0, 1) << Range(0.25, 1.25);
        QTest::newRow("up a quarter") << QPointF(0.5, 0.75) << Range(0, 1) << Range(-0.25, 0.75);
        QTest::newRow("right a quarter") << QPointF(0.75, 0.5) << Range(-0.25, 0.75) << Range(0, 1);
    }

    void aDragMovesTheViewTheWayThePointerMoves() {
        QFETCH(QPointF, to);
        QFETCH(Range, x);
        QFETCH(Range, y);
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        // A span of 1 has to stay 1: a move shifts both ends by the same amount.
        drag(graph, {0.5, 0.5}, to, Qt::MiddleButton);
        COMPARE_RANGE(shown(graph, Qt::Horizontal), x);
        COMPARE_RANGE(shown(graph, Qt::Vertical), y);
    }

    // Three notches in one turn or one after another each zoom to 0.8: 0.512 of the span.
    void notchesInARowZoomByTheSameFactorEach_data() {
        QTest::addColumn<QList<int>>("turns");
        QTest::newRow("three notches at once") << QList<int>{360};
        QTest::newRow("three notches in a row") << QList<int>{120, 120, 120};
    }

    void notchesInARowZoomByTheSameFactorEach() {
        QFETCH(QList<int>, turns);
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        // The factor has to be raised to the number of notches. Taking 0.2 off per notch would
        // give 0.4 for a turn of 360, well outside the tolerance.
        for (int angle : turns) {
            turnWheel(graph, {0.5, 0.5}, angle, Qt::NoModifier);
        }
        const Range x = shown(graph, Qt::Horizontal);
        // Each of the three single turns rounds its ends anew while the one large turn rounds
        // once, so the two ways may differ slightly; 0.02 allows for that.
        QVERIFY2(std::abs((x.second - x.first) - 0.512) <= 0.02, qPrintable(rangeText(x)));
    }

    // A rectangle a few pixels tall zooms X alone, one a few pixels wide Y alone.
    void aNearlyStraightRectangleZoomsOneAxisOnly_data() {
        // The short side of each rectangle is 0.005 of its axis. Taken as a range, it would
        // magnify that axis 200 times on account of an unsteady hand.
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<Range>("x");
        QTest::addColumn<Range>("y");
        QTest::newRow("flat") << QPointF(0.2, 0.5) << QPointF(0.6, 0.505) << Range(0.2, 0.6)
                              << Range(0, 1);
        QTest::newRow("upright") << QPointF(0.5, 0.8) << QPointF(0.505, 0.4) << Range(0, 1)
                                 << Range(0.4, 0.8);
    }

    void aNearlyStraightRectangleZoomsOneAxisOnly() {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(Range, x);
        QFETCH(Range, y);
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        // The axis left alone must keep its range exactly, not merely come close to it after
        // rounding.
        drag(graph, from, to, Qt::LeftButton);
        COMPARE_RANGE(shown(graph, Qt::Horizontal), x);
        COMPARE_RANGE(shown(graph, Qt::Vertical), y);
    }

    // Data at the top of the double range, and every way into a view tried there: each view
    // stays finite, rising and readable.
    void everyWayIntoAViewStaysFiniteAtTheEndsOfTheDoubleRange_data() {
        // The rows reach the limits in different ways: large values close to each other, a span
        // that overflows, and a span so small that a fraction of it rounds to zero.
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        constexpr double Largest = std::numeric_limits<double>::max();
        QTest::newRow("near the top") << 1e308 << Largest;
        QTest::newRow("near the bottom") << -Largest << -1e308;
        QTest::newRow("the whole range") << -Largest << Largest;
        QTest::newRow("subnormal") << 0.0 << 5e-324;
    }

    void everyWayIntoAViewStaysFiniteAtTheEndsOfTheDoubleRange() {
        QFETCH(double, low);
        QFETCH(double, high);
        const std::vector<double> x{low, high};
        // Y falls while X rises, so both axes get the same extreme values and the line crosses the
        // plot from corner to corner.
        const std::vector<double> y{high, low};
        GraphWindow* graph = openShown({graphRows(x, y, y), true});
        QVERIFY(graph != nullptr);
        GraphChartView* view = graph->chartView();
        // The difference is tested as well as the ends: -Largest and Largest are both finite, yet
        // their distance is infinite, and scaling by it would give no usable position.
        const auto readable = [graph] {
            for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
                const Range range = shown(graph, orientation);
                if (!std::isfinite(range.first) || !std::isfinite(range.second) ||
                    !(range.first < range.second) || !std::isfinite(range.second - range.first)) {
                    return false;
                }
            }
            return true;
        };
        QVERIFY(readable());
        // Beside the plot, where the values under the pointer lie beyond the double range.
        const QPoint beside(2, view->viewport()->height() / 2);
        // 1200 units are ten notches in one event, which multiplies the span by 0.8 to the tenth,
        // about 0.11, or on the way out by about 9.3.
        for (int angle : {120, -120, 1200, -1200}) {
            QWheelEvent wheel(beside, view->viewport()->mapToGlobal(beside), QPoint(),
                              QPoint(0, angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            QApplication::sendEvent(view->viewport(), &wheel);
            QVERIFY2(readable(), "wheel");
        }
        // The view is widened twice before it is moved, so that the moves start from ends already
        // pushed outwards. Home comes last and gives the next step the graph's own axes.
        for (Qt::Key key : {Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Up, Qt::Key_Right, Qt::Key_Plus,
                            Qt::Key_Home}) {
            keys(graph, {key});
            QVERIFY2(readable(), "keys");
        }
        // 300 presses would shrink the span to 0.8 to the power of 300, about 1E-29 of itself.
        // Near 1E308 neighbouring doubles are about 2E292 apart, so the zoom has to stop long
        // before that.
        for (int press = 0; press < 300; ++press) {
            QTest::keyClick(view, Qt::Key_Plus);
        }
        QVERIFY2(readable(), "zoomed in to the floor");
        const Range floor = shown(graph, Qt::Horizontal);
        // The width may stay or still shrink, but a rounding that pushes the ends apart at the
        // floor would turn zooming in into zooming out.
        keys(graph, {Qt::Key_Plus});
        QVERIFY2(shown(graph, Qt::Horizontal).second - shown(graph, Qt::Horizontal).first <=
                     floor.second - floor.first,
                 "+ at the floor zooms out");
        // This drag is given in pixels from the middle of the plot, because at this zoom the
        // values under neighbouring pixels can be too close to name.
        const QPoint middle = view->plotArea().center().toPoint();
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
        moveWith(graph, middle + QPoint(13, 13), Qt::LeftButton);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                            middle + QPoint(13, 13));
        QVERIFY2(readable(), "a small rectangle");
        // 0 to 1 is what niceAxisScale returns for ends it cannot use, so seeing it here would
        // mean that the rectangle had given falling or undefined ends.
        QVERIFY(shown(graph, Qt::Horizontal) != Range(0, 1));
        // The view is still at its narrowest, where moving both ends by a few pixels is most
        // easily lost to rounding.
        QTest::mousePress(view->viewport(), Qt::MiddleButton, Qt::NoModifier, middle);
        moveWith(graph, middle + QPoint(-60, 40), Qt::MiddleButton);
        QTest::mouseRelease(view->viewport(), Qt::MiddleButton, Qt::NoModifier,
                            middle + QPoint(-60, 40));
        QVERIFY2(readable(), "drag");
    }

    // Up to 200 measurements are marked each, however close; more only while marks stay apart.
    void marksFollowTheTwoHundredPointRule_data() {
        // The two rows stand on either side of the limit. The second counts on a plot too narrow
        // to give 200 gaps 8 pixels each, which would take 1600.
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("marked");
        QTest::newRow("200 close points") << 200 << true;
        QTest::newRow("201 close points") << 201 << false;
    }

    void marksFollowTheTwoHundredPointRule() {
        QFETCH(int, count);
        QFETCH(bool, marked);
        GraphWindow* graph = openFlatMeasurements(count);
        QVERIFY(graph != nullptr);
        QCOMPARE(functionSeries(graph)->pointsVisible(), marked);
    }

    // Set View's four boxes hold the view; OK shows them exactly as typed until a zoom.
    void setViewShowsTheBoxesExactlyAsTyped() {
        // None of the four ends is a multiple of a round step for its span, so a view that rounds
        // typed numbers as it rounds zooms would show.
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        setView(graph, {QStringLiteral("0.123"), QStringLiteral("0.777"), QStringLiteral("-0.05"),
                        QStringLiteral("0.9")});
        QCOMPARE(fx->platform.inputs.formsAsked.size(), 1);
        QCOMPARE(fx->platform.inputs.formsAsked[0].title, QStringLiteral("Set View"));
        QCOMPARE(fx->platform.inputs.formsAsked[0].prompts,
                 QStringList({QStringLiteral("X from"), QStringLiteral("X to"),
                              QStringLiteral("Y from"), QStringLiteral("Y to")}));
        // The boxes propose the present view, here still the graph's own axes, as short numbers
        // without trailing zeros.
        QCOMPARE(fx->platform.inputs.formsAsked[0].proposed,
                 QStringList({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"),
                              QStringLiteral("1")}));
        // QCOMPARE on a pair asks for exact equality, stricter than COMPARE_RANGE.
        QCOMPARE(shown(graph, Qt::Horizontal), Range(0.123, 0.777));
        QCOMPARE(shown(graph, Qt::Vertical), Range(-0.05, 0.9));
        // A new size makes the chart lay out its axes again, and that must not replace the typed
        // ends by rounded ones.
        graph->resize(graph->size() + QSize(40, 30));
        QApplication::processEvents();
        QCOMPARE(shown(graph, Qt::Horizontal), Range(0.123, 0.777));
        contextItem(graph, "SetView")->trigger();
        // The second form proposes what was typed before, so OK without a change would keep the
        // view.
        QCOMPARE(fx->platform.inputs.formsAsked[1].proposed,
                 QStringList({QStringLiteral("0.123"), QStringLiteral("0.777"),
                              QStringLiteral("-0.05"), QStringLiteral("0.9")}));
        keys(graph, {Qt::Key_Home});
        COMPARE_RANGE(shown(graph, Qt::Horizontal), Range(0, 1));
    }

    // The first row has one bad X box and the second one bad Y pair; the message names the boxes
    // by their prompts. An empty list of answers cancels the form, and the empty message then
    // means that no box may appear.
    void setViewRefusesAnEmptyBoxOrFallingEnds_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty box") << QStringList{QStringLiteral("0.2"), QString(),
                                                  QStringLiteral("0"), QStringLiteral("1")}
                                   << QStringLiteral("Please type a number into \"X to\".");
        QTest::newRow("from above to") << QStringList{QStringLiteral("0"), QStringLiteral("1"),
                                                      QStringLiteral("3"), QStringLiteral("2")}
                                       << QStringLiteral("\"Y from\" must be less than \"Y to\".");
        QTest::newRow("cancelled") << QStringList() << QString();
    }

    void setViewRefusesAnEmptyBoxOrFallingEnds() {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        setView(graph, typed);
        // One wrong box refuses the whole form: in the first row the good number 0.2 must not
        // reach the X axis either.
        COMPARE_RANGE(shown(graph, Qt::Horizontal), Range(0, 1));
        COMPARE_RANGE(shown(graph, Qt::Vertical), Range(0, 1));
        if (message.isEmpty()) {
            QVERIFY(fx->platform.messages.shown.isEmpty());
        } else {
            QCOMPARE(fx->platform.messages.shown.size(), 1);
            QCOMPARE(fx->platform.messages.shown[0].text, message);
            QCOMPARE(fx->platform.messages.shown[0].title, QStringLiteral("Set View"));
        }
    }

    // With the keyboard alone: Shift+F10 opens the menu, its access key S asks for the view.
    void setViewByTheKeyboardAloneAndAtTheEndsOfTheDoubleRange() {
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        graph->chartView()->setFocus();
        // The answers are queued before the menu opens, because choosing S leads straight on to
        // the form.
        fx->platform.inputs.formAnswers = {{QStringLiteral("1.5E308"), QStringLiteral("1.7E308"),
                                            QStringLiteral("-1.7E308"), QStringLiteral("1.7E308")}};
        QTest::keyClick(graph->chartView(), Qt::Key_F10, Qt::ShiftModifier);
        // The menu and the form may appear some time after the key press, so both are waited for
        // instead of checked at once.
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_S);
        QTRY_COMPARE(fx->platform.inputs.formsAsked.size(), 1);
        const Range x = shown(graph, Qt::Horizontal);
        const Range y = shown(graph, Qt::Vertical);
        QCOMPARE(x, Range(1.5e308, 1.7e308));
        QVERIFY(std::isfinite(y.second - y.first));
        QVERIFY(y.first < y.second);
    }

    // More than 200 measurements are marked exactly while neighbouring marks, 8 pixels across,
    // stay apart: a view that sets them 9 pixels apart marks them, one of 7 pixels does not.
    void manyMeasurementsAreMarkedWhileTheirMarksStayApart_data() {
        // The two widths lie a pixel above and a pixel below the 8 pixels of a mark, which leaves
        // room for rounding in the layout.
        QTest::addColumn<double>("pixels");
        QTest::addColumn<bool>("marked");
        QTest::newRow("9 pixels apart") << 9.0 << true;
        QTest::newRow("7 pixels apart") << 7.0 << false;
    }

    void manyMeasurementsAreMarkedWhileTheirMarksStayApart() {
        QFETCH(double, pixels);
        QFETCH(bool, marked);
        GraphWindow* graph = openFlatMeasurements(300);
        QVERIFY(graph != nullptr);
        // 300 points are over the limit of 200, so here the distance between marks decides.
        QVERIFY(!functionSeries(graph)->pointsVisible());
        const double width = graph->chartView()->plotArea().width();
        // The points are 1 apart, so a range of width / pixels puts them that many pixels apart: a
        // plot of 700 pixels showing 0 to 77.8 gives 9. Set View is used because it keeps typed
        // ends, while a zoom would round them and shift the distance.
        setView(graph, {QStringLiteral("0"), QString::number(width / pixels, 'g', 15),
                        QStringLiteral("-1"), QStringLiteral("1")});
        QCOMPARE(functionSeries(graph)->pointsVisible(), marked);
    }

    void aClickIsNoRectangle() {
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        // Press, moves and release all fall on one pixel. Taken as a rectangle, that would be a
        // range without width on both axes.
        drag(graph, {0.5, 0.5}, {0.5, 0.5}, Qt::LeftButton);
        COMPARE_RANGE(shown(graph, Qt::Horizontal), Range(0, 1));
        // An empty text is the sign that the graph shows its own axes.
        QCOMPARE(statusText(graph, "ViewRange")->text(), QString());
    }

    // Dragging the view a quarter to the left shows a quarter more on the right.
    void draggingWithTheMiddleButtonOrSpaceHeldMovesTheView_data() {
        // Both ways must end in the same view; with Space held, the left button moves the view
        // instead of drawing a zoom rectangle.
        QTest::addColumn<bool>("space");
        QTest::newRow("middle button") << false;
        QTest::newRow("Space and the left button") << true;
    }

    void draggingWithTheMiddleButtonOrSpaceHeldMovesTheView() {
        QFETCH(bool, space);
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        if (space) {
            // A press without release keeps the key down during the drag; it is let go after the
            // mouse button, as a hand would do it.
            QTest::keyPress(graph->chartView(), Qt::Key_Space);
        }
        drag(graph, {0.5, 0.5}, {0.25, 0.5}, space ? Qt::LeftButton : Qt::MiddleButton);
        if (space) {
            QTest::keyRelease(graph->chartView(), Qt::Key_Space);
        }
        // X shifts by the distance dragged, 0.5 - 0.25, and Y stays as the pointer kept its
        // height.
        COMPARE_RANGE(shown(graph, Qt::Horizontal), Range(0.25, 1.25));
        COMPARE_RANGE(shown(graph, Qt::Vertical), Range(0, 1));
    }

    // + keeps 0.8 of the span about the middle, 0.5 - 0.4 to 0.5 + 0.4. - widens it to 1.25, that
    // is -0.125 to 1.125, which the rounding to steps of 0.02 turns into -0.12 and 1.12. An arrow
    // moves by a tenth of the span shown, not of the graph's own span.
    void keysZoomAboutTheMiddleAndMoveByATenth_data() {
        QTest::addColumn<QList<Qt::Key>>("presses");
        QTest::addColumn<Range>("x");
        QTest::addColumn<Range>("y");
        QTest::newRow("+") << QList<Qt::Key>{Qt::Key_Plus} << Range(0.1, 0.9) << Range(0.1, 0.9);
        QTest::newRow("-") << QList<Qt::Key>{Qt::Key_Minus} << Range(-0.12, 1.12)
                           << Range(-0.12, 1.12);
        QTest::newRow("Right") << QList<Qt::Key>{Qt::Key_Right} << Range(0.1, 1.1) << Range(0, 1);
        QTest::newRow("Left") << QList<Qt::Key>{Qt::Key_Left} << Range(-0.1, 0.9) << Range(0, 1);
        QTest::newRow("Up") << QList<Qt::Key>{Qt::Key_Up} << Range(0, 1) << Range(0.1, 1.1);
        QTest::newRow("Down") << QList<Qt::Key>{Qt::Key_Down} << Range(0, 1) << Range(-0.1, 0.9);
        // 0.1 to 0.9 moved by 0.08.
        QTest::newRow("+ then Left")
            << QList<Qt::Key>{Qt::Key_Plus, Qt::Key_Left} << Range(0.02, 0.82) << Range(0.1, 0.9);
        QTest::newRow("+ then Home")
            << QList<Qt::Key>{Qt::Key_Plus, Qt::Key_Home} << Range(0, 1) << Range(0, 1);
    }

    void keysZoomAboutTheMiddleAndMoveByATenth() {
        QFETCH(QList<Qt::Key>, presses);
        QFETCH(Range, x);
        QFETCH(Range, y);
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        keys(graph, presses);
        COMPARE_RANGE(shown(graph, Qt::Horizontal), x);
        COMPARE_RANGE(shown(graph, Qt::Vertical), y);
    }

    // From a graph a billion wide to a view one wide and back: each view is laid out and
    // painted at once.
    void aViewFarNarrowerOrWiderThanTheLastShowsAtOnce() {
        // A tick step fit for one of these views would call for about a billion ticks in the
        // other, so range and step have to change together.
        const std::vector<double> x{0, 1e9}, y{0, 1e9};
        GraphWindow* graph = openShown({graphRows(x, y, y)});
        QVERIFY(graph != nullptr);
        graph->chartView()->zoomTo({0, 1}, {0, 1});
        // grab() paints at once, without waiting for the event loop, so it meets the view in the
        // state that zoomTo left.
        QVERIFY(!graph->chartView()->grab().isNull());
        COMPARE_RANGE(shown(graph, Qt::Horizontal), Range(0, 1));
        graph->chartView()->zoomTo({0, 1e9}, {0, 1e9});
        QVERIFY(!graph->chartView()->grab().isNull());
        // At 1E9 this exact comparison says no less than COMPARE_RANGE, whose tolerance is far
        // below the gap between doubles there.
        QCOMPARE(shown(graph, Qt::Horizontal), Range(0, 1e9));
    }

    // Home, a double-click and "Reset View" give back the graph's own axes and their ticks.
    void everyWayBackGivesTheGraphsOwnAxes_data() {
        // Each way is tried from the same zoomed view, so they have to agree in ranges, ticks and
        // status text.
        QTest::addColumn<int>("way");
        QTest::newRow("Home") << 0;
        QTest::newRow("double-click") << 1;
        QTest::newRow("Reset View") << 2;
    }

    void everyWayBackGivesTheGraphsOwnAxes() {
        QFETCH(int, way);
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        // The count is taken before the zoom, because the zoomed view has ticks of its own.
        const int ownTicks = axis(graph, Qt::Horizontal)->tickCount();
        drag(graph, {0.2, 0.8}, {0.6, 0.4}, Qt::LeftButton);
        // Makes sure that the drag did zoom; without that, the checks below would hold even if the
        // reset did nothing.
        QVERIFY(!sameRange(shown(graph, Qt::Horizontal), Range(0, 1)));
        if (way == 0) {
            keys(graph, {Qt::Key_Home});
        } else if (way == 1) {
            // The place is taken from the zoomed view and lies inside its plot area.
            QTest::mouseDClick(graph->chartView()->viewport(), Qt::LeftButton, Qt::NoModifier,
                               pointOf(graph, {0.4, 0.6}));
        } else {
            QAction* reset = contextItem(graph, "ResetView");
            QVERIFY(reset != nullptr);
            QCOMPARE(reset->text(), QStringLiteral("&Reset View"));
            reset->trigger();
        }
        COMPARE_RANGE(shown(graph, Qt::Horizontal), Range(0, 1));
        COMPARE_RANGE(shown(graph, Qt::Vertical), Range(0, 1));
        // Matching ends are not enough: a tick type or count left over from the zoom would label
        // the same range differently.
        QCOMPARE(axis(graph, Qt::Horizontal)->tickType(), QValueAxis::TicksFixed);
        QCOMPARE(axis(graph, Qt::Horizontal)->tickCount(), ownTicks);
        QCOMPARE(statusText(graph, "ViewRange")->text(), QString());
    }

    void aSecondOpeningShowsTheNewPointsOnTheirOwnAxes() {
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        // The view is zoomed and moved first, so that anything kept from it would show on the new
        // points.
        keys(graph, {Qt::Key_Plus, Qt::Key_Right});
        const std::vector<double> x{5, 6}, y{-30, 40};
        // Opening again gives back the same window with new points, so pointers to it stay good.
        QCOMPARE(GraphWindow::open(fx->context, {graphRows(x, y, y)}), graph);
        COMPARE_RANGE(shown(graph, Qt::Horizontal), Range(5, 6));
        // The new points have quite another Y range; the old view kept on it would show hardly any
        // of the line.
        COMPARE_RANGE(shown(graph, Qt::Vertical), Range(-30, 40));
        QCOMPARE(statusText(graph, "ViewRange")->text(), QString());
    }

    // Tab reaches the graph, which then shows the focus ring; without the focus the ring is not
    // drawn.
    void theGraphTakesTheFocusByTabAndShowsIt() {
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        GraphChartView* view = graph->chartView();
        // Keyboard focus belongs to the active window, so the Tab below would go nowhere without
        // this.
        graph->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(graph));
        QCOMPARE(view->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        // The view may already hold the focus after opening; it is cleared so that Tab has
        // something to change.
        view->clearFocus();
        QVERIFY(!view->hasFocus());
        const QColor ring = focusColour(view->palette());
        // The pixel in the middle of the top edge is where the ring runs, clear of its corners.
        const QPoint edge(view->viewport()->width() / 2, 0);
        // Checked without the focus first, since an equal ground colour would make the later
        // comparison worthless.
        QVERIFY(view->viewport()->grab().toImage().pixelColor(edge) != ring);

        QTest::keyClick(graph, Qt::Key_Tab);
        QVERIFY(view->hasFocus());
        QCOMPARE(view->viewport()->grab().toImage().pixelColor(edge), ring);
    }

    // The pointer's values to what one pixel tells, from a point of the plot area; nothing
    // outside it or once it leaves. A screen reader reads the label's text as its name.
    void theStatusLineFollowsThePointerOverThePlotArea() {
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        QLabel* pointer = statusText(graph, "PointerPosition");
        QVERIFY(pointer != nullptr);
        QWidget* viewport = graph->chartView()->viewport();
        QTest::mouseMove(viewport, pointOf(graph, {0.5, 0.25}));
        // A text such as \"X = 0.5  Y = 0.25\" falls into six parts, with the numbers at 2 and 5.
        // Skipping empty parts makes the number of blanks between them irrelevant.
        const QStringList parts = pointer->text().split(' ', Qt::SkipEmptyParts);
        QCOMPARE(parts.size(), 6);
        QCOMPARE(parts[0], QStringLiteral("X"));
        QCOMPARE(parts[3], QStringLiteral("Y"));
        // pointOf rounds to a whole pixel, so the value shown may differ from the one asked for by
        // up to what one pixel covers.
        const QPointF perPixel = graph->chartView()->valuesPerPixel();
        QVERIFY2(std::abs(parts[2].toDouble() - 0.5) <= perPixel.x(), qPrintable(pointer->text()));
        QVERIFY2(std::abs(parts[5].toDouble() - 0.25) <= perPixel.y(), qPrintable(pointer->text()));
        // Five characters, as in 0.499, are enough for what a pixel can tell; a raw double would
        // run to 17 digits.
        QVERIFY(parts[2].size() <= 5);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(pointer);
        QVERIFY(spoken != nullptr);
        QCOMPARE(spoken->text(QAccessible::Name), pointer->text());

        // The corner of the viewport lies outside the plot area, where the pointer has no values.
        QTest::mouseMove(viewport, QPoint(2, 2));
        QCOMPARE(pointer->text(), QString());
        // The text is brought back first, so that the Leave event has something to clear.
        QTest::mouseMove(viewport, pointOf(graph, {0.5, 0.25}));
        QVERIFY(!pointer->text().isEmpty());
        // The event is sent by hand, because moving the real pointer out of the window cannot be
        // relied on in a test.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(viewport, &leave);
        QCOMPARE(pointer->text(), QString());
    }

    void theStatusLineNamesTheViewsXRangeAfterAZoom() {
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        QLabel* view = statusText(graph, "ViewRange");
        QCOMPARE(view->text(), QString());
        keys(graph, {Qt::Key_Plus});
        QCOMPARE(view->text(), QStringLiteral("X from 0.1 to 0.9"));
        // The second press takes 0.8 of the span 0.8, which is 0.64 about the middle 0.5: 0.18 to
        // 0.82.
        keys(graph, {Qt::Key_Plus});
        QCOMPARE(view->text(), QStringLiteral("X from 0.18 to 0.82"));
        keys(graph, {Qt::Key_Home});
        QCOMPARE(view->text(), QString());
    }

    void theTipStillNamesTheNearestTablePointWhenZoomed() {
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        keys(graph, {Qt::Key_Plus, Qt::Key_Plus});
        QWidget* viewport = graph->chartView()->viewport();
        // The point lies on the drawn line between the table points 0.5 and 0.55: at X = 0.54, 0.8
        // of the way, the height is 0.25 + 0.8 * 0.0525 = 0.292. The tip must name the table point
        // 0.55 and not the value under the pointer.
        const QPoint at = pointOf(graph, {0.54, 0.5 * 0.5 + 0.8 * (0.55 * 0.55 - 0.5 * 0.5)});
        QTest::mouseMove(viewport, at);
        // Sending the help event directly spares the wait for the pointer to rest.
        QHelpEvent rest(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &rest);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().startsWith(QStringLiteral("X = 0.55\nF(X) = 0.3025\n")),
                 qPrintable(QToolTip::text()));
        // Tips belong to the application, not to this window, so one left open could be found by
        // the next test.
        QToolTip::hideText();
    }

    // Zoomed to X from 0.9 to 1 and Y from 0.75 to 1, only the blue line is in the plot area:
    // the red one runs below 0.34.
    void printAndCopyTakeTheViewAsItIs() {
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        // The square runs from 0.81 to 1 in this range and so fills the view from side to side.
        drag(graph, {0.9, 1}, {1, 0.75}, Qt::LeftButton);
        QVERIFY(chooseMenuItem(graph, {"&File", "&Print"}));
        QVERIFY(chooseMenuItem(graph, {"&Edit", "Copy To C&lipboard"}));

        const QImage printed = replayed(fx->platform.printers.jobs.front()->items.front());
        const QImage copied = fx->platform.clipboard.image();
        // The rectangle is applied to both pictures without scaling, so they have to be as large
        // as the viewport.
        const QRect plot = graph->chartView()->plotArea().toRect();
        for (const QImage& picture : {printed, copied}) {
            QVERIFY(hasColour(picture, blue, plot));
            QVERIFY(!hasColour(picture, red, plot));
        }
        // Back on the full view the red line has to appear. That shows that the search can find it
        // and that its absence above was due to the zoom.
        keys(graph, {Qt::Key_Home});
        QVERIFY(chooseMenuItem(graph, {"&Edit", "Copy To C&lipboard"}));
        QVERIFY(hasColour(fx->platform.clipboard.image(), red, plot));
    }

    // Zoomed to X from 0.3 to 0.7, both lines run on beyond the plot area on either side;
    // no picture of the graph shows them there.
    void everyPictureCutsTheLinesAtThePlotArea() {
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        // In this range the square runs from 0.09 to 0.49 and the integral from 0.009 to 0.114, so
        // both cross the view from one side to the other.
        drag(graph, {0.3, 0.5}, {0.7, 0.01}, Qt::LeftButton);
        QVERIFY(chooseMenuItem(graph, {"&File", "&Print"}));
        QVERIFY(chooseMenuItem(graph, {"&Edit", "Copy To C&lipboard"}));
        // The two answers are used up in order by the two saves. The number after the name is the
        // chosen file type, 0 for PNG and 1 for SVG.
        fx->platform.fileDialogs.saveAnswers = {{{"/p/", "graph.png"}, 0},
                                                {{"/p/", "graph.svg"}, 1}};
        contextItem(graph, "SavePicture")->trigger();
        contextItem(graph, "SavePicture")->trigger();

        const QSize size = graph->chartView()->viewport()->size();
        const QRect plot = graph->chartView()->plotArea().toRect();
        const QImage onScreen = graph->chartView()->viewport()->grab().toImage();
        // Both lines must be found inside the plot first; a picture without lines would pass the
        // check beside it.
        QVERIFY(hasColour(onScreen, blue, plot) && hasColour(onScreen, red, plot));
        QVERIFY(!linesBeside(onScreen, size, plot));
        const QList<std::pair<const char*, QImage>> pictures{
            {"printed", replayed(fx->platform.printers.jobs.front()->items.front())},
            {"copied", fx->platform.clipboard.image()},
            {"PNG", QImage::fromData(fx->platform.files.files.value("/p/graph.png"))},
            {"SVG", rendered(fx->platform.files.files.value("/p/graph.svg"), size)}};
        for (const auto& [name, picture] : pictures) {
            QVERIFY2(hasColour(picture.scaled(size), blue, plot), name);
            QVERIFY2(hasColour(picture.scaled(size), red, plot), name);
            // The PNG has more pixels than the screen; linesBeside scales each picture itself, so
            // the same plot rectangle fits all of them.
            QVERIFY2(!linesBeside(picture, size, plot), name);
        }
    }

    // F = X - 0.5 crosses the axis at 0.5: the area above it from there to 1 is shaded in one
    // tint of blue, the area below it from 0 to there in a lighter one, and neither beyond
    // the function. Every picture shows them as the screen does; Shade Area takes them away.
    void theAreaUnderTheFunctionIsShadedEverywhere() {
        std::vector<double> x, f;
        for (int i = 0; i <= 20; ++i) {
            x.push_back(i * 0.05);
            // The same values serve as function and integral, so the second line follows the first
            // and leaves the sampled places free.
            f.push_back(i * 0.05 - 0.5);
        }
        GraphWindow* graph = openShown({graphRows(x, f, f), false});
        QVERIFY(graph != nullptr);
        QVERIFY(contextItem(graph, "ShadeArea")->isChecked());
        // Makes all five pictures anew on each call, as the test needs them once with and once
        // without the shading. The old print jobs are cleared first so that front() is the job
        // just made.
        const auto pictures = [this, graph] {
            fx->platform.printers.jobs.clear();
            chooseMenuItem(graph, {"&File", "&Print"});
            chooseMenuItem(graph, {"&Edit", "Copy To C&lipboard"});
            fx->platform.fileDialogs.saveAnswers = {{{"/p/", "graph.png"}, 0},
                                                    {{"/p/", "graph.svg"}, 1}};
            contextItem(graph, "SavePicture")->trigger();
            contextItem(graph, "SavePicture")->trigger();
            const QSize size = graph->chartView()->viewport()->size();
            return QList<std::pair<const char*, QImage>>{
                {"screen", graph->chartView()->viewport()->grab().toImage()},
                {"printed", replayed(fx->platform.printers.jobs.front()->items.front())},
                {"copied", fx->platform.clipboard.image()},
                {"PNG", QImage::fromData(fx->platform.files.files.value("/p/graph.png"))},
                {"SVG", rendered(fx->platform.files.files.value("/p/graph.svg"), size)}};
        };
        const QSize size = graph->chartView()->viewport()->size();
        GraphChartView* view = graph->chartView();
        // At X = 0.85 the function is 0.35, so 0.15 lies between it and the axis; at X = 0.15 it
        // is -0.35, and -0.15 lies between likewise. The third place has the X of the second but
        // is above the axis, where nothing may be shaded.
        const QPoint above = view->positionOf({0.85, 0.15}).toPoint();
        const QPoint below = view->positionOf({0.15, -0.15}).toPoint();
        const QPoint outside = view->positionOf({0.15, 0.15}).toPoint();
        // White and the greys give 0 whatever their brightness, so the number measures the tint
        // alone: a colour of 200, 200, 255 gives 55.
        const auto blueness = [](QColor c) { return c.blue() - (c.red() + c.green()) / 2; };
        for (const auto& [name, picture] : pictures()) {
            const QImage seen = picture.scaled(size);
            const int aboveTint = blueness(seen.pixelColor(above));
            const int belowTint = blueness(seen.pixelColor(below));
            QVERIFY2(aboveTint > belowTint && belowTint > 5, name);
            // Not exactly zero, because scaling a picture mixes neighbouring pixels and may round
            // the colour parts apart.
            QVERIFY2(blueness(seen.pixelColor(outside)) <= 2, name);
        }
        // Triggering the checked item switches it off; the pictures are then taken again at the
        // same places.
        contextItem(graph, "ShadeArea")->trigger();
        QVERIFY(!contextItem(graph, "ShadeArea")->isChecked());
        for (const auto& [name, picture] : pictures()) {
            const QImage seen = picture.scaled(size);
            QVERIFY2(blueness(seen.pixelColor(above)) <= 2, name);
            QVERIFY2(blueness(seen.pixelColor(below)) <= 2, name);
        }
    }

    // The lines and the marks are drawn over the shading.
    void theShadingHidesNoLineOrMark() {
        GraphWindow* graph = openShown(Squares().points(true));
        QVERIFY(graph != nullptr);
        const QImage onScreen = graph->chartView()->viewport()->grab().toImage();
        // 0.8 is one of the table's points, so both the line and a mark pass over this pixel, and
        // the area below begins right there. A shading painted last would turn the pure blue into
        // a tint.
        const QPoint mark = graph->chartView()->positionOf({0.8, 0.64}).toPoint();
        QVERIFY(blue(onScreen.pixelColor(mark)));
    }

    // The first and the last measurement lie on the corners of the plot: their marks show
    // whole on the screen and in print. Zoomed in, the marks of points outside the view are
    // cut at the plot area in every picture, as the lines are.
    void marksAreWholeAtThePlotsEdgeAndCutOutsideIt() {
        GraphWindow* graph = openShown(Squares().points(true));
        QVERIFY(graph != nullptr);
        GraphChartView* view = graph->chartView();
        // These positions are taken before the zoom further down and hold for the first pictures
        // only.
        const QPoint corner = view->positionOf({1, 1}).toPoint();
        const QPoint origin = view->positionOf({0, 0}).toPoint();
        QVERIFY(chooseMenuItem(graph, {"&File", "&Print"}));
        const QList<std::pair<const char*, QImage>> pictures{
            {"screen", view->viewport()->grab().toImage()},
            {"printed", replayed(fx->platform.printers.jobs.front()->items.front())}};
        for (const auto& [name, picture] : pictures) {
            const QImage seen = picture.scaled(view->viewport()->size());
            // Two pixels right and two up is outside the plot but within a mark 8 pixels across. A
            // mark cut at the plot's edge would leave the ground colour here, and the line itself
            // ends at the corner.
            QVERIFY2(blue(seen.pixelColor(corner + QPoint(2, -2))), name);
            // Two pixels left and two down is the outward side at the origin, as Y grows downwards
            // in pixels.
            QVERIFY2(blue(seen.pixelColor(origin + QPoint(-2, 2))), name);
        }
        drag(graph, {0.3, 0.5}, {0.7, 0.01}, Qt::LeftButton);
        // The marks must still be on, or their absence beside the plot would say nothing.
        QVERIFY(graphLine(view->chart(), 0)->pointsVisible());
        QVERIFY(chooseMenuItem(graph, {"&File", "&Print"}));
        // This is the second job of the test, hence back() where the first pictures used front().
        const QImage printed = replayed(fx->platform.printers.jobs.back()->items.front());
        QVERIFY(!linesBeside(printed, view->viewport()->size(), view->plotArea().toRect()));
    }

    // The screen follows a dark scheme; the printed graph, the copy and the saved pictures
    // stay dark on white, with the lines in pure blue and red.
    void inADarkSchemeEveryPictureStaysDarkOnWhite() {
        // The scheme is set before the window opens, so the graph is drawn dark from the start.
        ColourScheme colours(darkScheme());
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        QVERIFY(chooseMenuItem(graph, {"&File", "&Print"}));
        QVERIFY(chooseMenuItem(graph, {"&Edit", "Copy To C&lipboard"}));
        fx->platform.fileDialogs.saveAnswers = {{{"/p/", "graph.png"}, 0},
                                                {{"/p/", "graph.svg"}, 1}};
        contextItem(graph, "SavePicture")->trigger();
        contextItem(graph, "SavePicture")->trigger();

        const QSize size = graph->chartView()->viewport()->size();
        const QRect plot = graph->chartView()->plotArea().toRect();
        // Takes a new picture of the screen on each call, so that it can be asked again after
        // printing and saving.
        const auto screenGround = [&] {
            return groundOf(graph->chartView()->viewport()->grab().toImage().copy(plot));
        };
        QVERIFY2(relativeLuminanceOf(screenGround()) < 0.05, qPrintable(screenGround().name()));
        const QList<std::pair<const char*, QImage>> pictures{
            {"printed", replayed(fx->platform.printers.jobs.front()->items.front())},
            {"copied", fx->platform.clipboard.image()},
            {"PNG", QImage::fromData(fx->platform.files.files.value("/p/graph.png"))},
            {"SVG", rendered(fx->platform.files.files.value("/p/graph.svg"), size)}};
        for (const auto& [name, picture] : pictures) {
            // RGB32 has no transparency, so the ground can be compared with plain white whatever
            // format the picture came in.
            const QImage seen = picture.scaled(size).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(groundOf(seen.copy(plot)) == QColor(Qt::white), name);
            QVERIFY2(hasColour(seen, blue, plot) && hasColour(seen, red, plot), name);
        }
        // Drawing in light colours must not stay behind in the window after the pictures are made.
        QVERIFY2(relativeLuminanceOf(screenGround()) < 0.05, "the screen turned light");
    }

    void savePictureWritesAPngOfTwiceTheScreensPixels() {
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        // The answer holds folder and name, then the index of the chosen type in the list that the
        // dialog offers.
        fx->platform.fileDialogs.saveAnswers.push_back({{"/pictures/", "graph.png"}, 0});
        QAction* save = contextItem(graph, "SavePicture");
        QVERIFY(save != nullptr);
        QCOMPARE(save->text(), QStringLiteral("Save &Picture As…"));
        save->trigger();

        QCOMPARE(fx->platform.fileDialogs.savesAsked.size(), 1);
        const auto& asked = fx->platform.fileDialogs.savesAsked.front();
        QCOMPARE(asked.title, QStringLiteral("Save Picture As"));
        // Before the first save there is no last folder, so the dialog starts in the one for new
        // files.
        QCOMPARE(asked.folder, fx->platform.files.folderForNewFiles);
        QCOMPARE(asked.proposedName, QStringLiteral("graph.png"));
        QCOMPARE(asked.types.size(), 2);
        QCOMPARE(asked.types[0].suffix, QStringLiteral("png"));
        QCOMPARE(asked.types[1].suffix, QStringLiteral("svg"));
        const QImage png =
            QImage::fromData(fx->platform.files.files.value("/pictures/graph.png"), "png");
        const QSize screenPixels =
            graph->chartView()->viewport()->size() * graph->devicePixelRatioF();
        // Twice the screen's real pixels, not its logical ones: at a device pixel ratio of 1.5, a
        // viewport 800 wide gives 2400.
        QCOMPARE(png.size(), screenPixels * 2);
        QVERIFY(hasColour(png, blue));
        QVERIFY(hasColour(png, red));
        QVERIFY(fx->platform.messages.shown.isEmpty());
    }

    void savePictureWritesAnSvgWithItsTextsAsText() {
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        fx->platform.fileDialogs.saveAnswers.push_back({{"/pictures/", "graph.svg"}, 1});
        contextItem(graph, "SavePicture")->trigger();

        const QByteArray svg = fx->platform.files.files.value("/pictures/graph.svg");
        QVERIFY(svg.startsWith("<?xml"));
        QVERIFY(svg.contains("<svg"));
        for (const char* title :
             {"X Value(blue) or Upper Bound Value(red)", "Y Value(blue) or Integral Value(red)"}) {
            // The brackets on both sides ask for the title as the whole content of an element;
            // text drawn as outlines, or split over several elements, would not match.
            QVERIFY2(svg.contains(QByteArray(">") + title + "<"), title);
        }
        // A picture embedded as pixels would hold the right image too, but would blur when
        // enlarged.
        QVERIFY(!svg.contains("<image"));
    }

    // The name's own suffix decides; a name without one takes the type chosen in the dialog.
    void theFileTypeOrTheSuffixDecidesThePicture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("svg");
        QTest::newRow("SVG chosen, no suffix") << QStringLiteral("graph") << 1 << true;
        QTest::newRow("PNG chosen, no suffix") << QStringLiteral("graph") << 0 << false;
        // The capitals show that the suffix is read without regard to case, and that it outweighs
        // the PNG type chosen.
        QTest::newRow("PNG chosen, .svg typed") << QStringLiteral("graph.SVG") << 0 << true;
        QTest::newRow("SVG chosen, .png typed") << QStringLiteral("graph.png") << 1 << false;
    }

    void theFileTypeOrTheSuffixDecidesThePicture() {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(bool, svg);
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        fx->platform.fileDialogs.saveAnswers.push_back({{"/pictures/", name}, type});
        contextItem(graph, "SavePicture")->trigger();
        // The file is looked up under the name as typed, so a name without a suffix has to stay
        // without one. A missing file gives empty bytes, which begin in neither way and fail the
        // row.
        const QByteArray bytes = fx->platform.files.files.value("/pictures/" + name);
        QCOMPARE(bytes.startsWith("<?xml"), svg);
        QCOMPARE(bytes.startsWith("\x89PNG"), !svg);
    }

    void saveDataWritesEveryPointSoThatItReadsBackExactly() {
        const Squares squares;
        GraphWindow* graph = openShown(squares.points());
        QVERIFY(graph != nullptr);
        fx->platform.fileDialogs.saveAnswers.push_back({{"/tables/", "squares.csv"}, 0});
        QAction* save = contextItem(graph, "SaveData");
        QCOMPARE(save->text(), QStringLiteral("Save &Data As…"));
        save->trigger();

        const auto& asked = fx->platform.fileDialogs.savesAsked.front();
        QCOMPARE(asked.title, QStringLiteral("Save Data As"));
        QCOMPARE(asked.proposedName, QStringLiteral("graph.csv"));
        QCOMPARE(asked.types.front().suffix, QStringLiteral("csv"));
        const QList<QByteArray> lines =
            fx->platform.files.files.value("/tables/squares.csv").split('\n');
        // 21 points, the heading line and the empty piece that split leaves after the last line
        // feed.
        QCOMPARE(lines.size(), 21 + 2);
        QCOMPARE(lines.front(), QByteArray("X,F(X),Integral\r"));
        QCOMPARE(lines.back(), QByteArray());
        for (int i = 0; i < 21; ++i) {
            // The line feeds went with the split; chopped(1) takes off the carriage return that is
            // still at the end.
            const QList<QByteArray> fields = lines[i + 1].chopped(1).split(',');
            QCOMPARE(fields.size(), 3);
            QCOMPARE(readBack(fields[0]), squares.x[i]);
            QCOMPARE(readBack(fields[1]), squares.function[i]);
            QCOMPARE(readBack(fields[2]), squares.integral[i]);
        }
        // 0.05 added up is not 0.15, as the table holds it.
        QCOMPARE(lines[4], QByteArray("0.15000000000000002,0.022500000000000006,"
                                      "0.0011250000000000003\r"));
    }

    // A failed write keeps the file that was there; OK to the retry box tries again.
    void aFailedSaveIsReportedAndKeepsTheOldFile_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<MessageAnswer>>("answers");
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("disk full, given up")
            << int(DiskError::DiskFull) << QStringLiteral("Disk is full. Continue?")
            << QList<MessageAnswer>{MessageAnswer::Cancel} << QByteArray("old table\r\n");
        QTest::newRow("not ready, cancelled")
            << int(DiskError::NotReady)
            << QStringLiteral("Insert a disk in the drive and close the door.")
            << QList<MessageAnswer>{MessageAnswer::Cancel} << QByteArray("old table\r\n");
        QTest::newRow("not ready, retried")
            << int(DiskError::NotReady)
            << QStringLiteral("Insert a disk in the drive and close the door.")
            << QList<MessageAnswer>{MessageAnswer::Ok} << QByteArray("X,F(X),Integral\r\n");
    }

    void aFailedSaveIsReportedAndKeepsTheOldFile() {
        QFETCH(int, error);
        QFETCH(QString, message);
        QFETCH(QList<MessageAnswer>, answers);
        QFETCH(QByteArray, kept);
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        // The old table is put there before the save, under the very name the dialog will return.
        fx->platform.files.files.insert("/tables/graph.csv", "old table\r\n");
        // One write is set to fail, so the second attempt after OK goes through.
        fx->platform.files.failNext(RecordingFileSystem::Step::WriteBytes,
                                    static_cast<DiskError>(error));
        fx->platform.messages.answers.assign(answers.begin(), answers.end());
        fx->platform.fileDialogs.saveAnswers.push_back({{"/tables/", "graph.csv"}, 0});
        contextItem(graph, "SaveData")->trigger();

        // A single message in each row: giving up adds no further box, and neither does a retry
        // that works.
        QCOMPARE(fx->platform.messages.shown.size(), 1);
        QCOMPARE(fx->platform.messages.shown.front().title, QStringLiteral("Disk Error"));
        QCOMPARE(fx->platform.messages.shown.front().text, message);
        QVERIFY(fx->platform.files.files.value("/tables/graph.csv").startsWith(kept));
        // A failed save must not take the graph window down with it.
        QVERIFY(fx->window("KNOPF3") != nullptr);
    }

    void cancellingTheDialogWritesNothingAndTheNextSaveOpensWhereTheLastWent() {
        GraphWindow* graph = openSquares();
        QVERIFY(graph != nullptr);
        // No answer is queued for the dialog, which then counts as cancelled.
        contextItem(graph, "SaveData")->trigger();
        QVERIFY(fx->platform.files.files.isEmpty());
        // An empty file list alone would not show an attempt to write, so the calls are counted as
        // well.
        QCOMPARE(fx->platform.files.callsOf(RecordingFileSystem::Step::WriteBytes), 0);

        fx->platform.fileDialogs.saveAnswers.push_back({{"/tables/", "a.csv"}, 0});
        contextItem(graph, "SaveData")->trigger();
        // The folder of the saved table is offered for the picture too: both commands share the
        // last folder. This third dialog is cancelled again, and the folder it opened with is what
        // counts.
        contextItem(graph, "SavePicture")->trigger();
        QCOMPARE(fx->platform.fileDialogs.savesAsked.size(), 3);
        QCOMPARE(fx->platform.fileDialogs.savesAsked[2].folder, QStringLiteral("/tables/"));
    }

    void onlyMeasuredPointsAreMarked_data() {
        QTest::addColumn<bool>("measured");
        QTest::newRow("a formula's table") << false;
        QTest::newRow("data points") << true;
    }

    void onlyMeasuredPointsAreMarked() {
        QFETCH(bool, measured);
        // Both rows use the same 21 points, well under 200, so the flag alone decides about the
        // marks.
        GraphWindow* graph = openShown(Squares().points(measured));
        QVERIFY(graph != nullptr);
        QCOMPARE(functionSeries(graph)->pointsVisible(), measured);
        // The integral is calculated and not measured, so its line has no marks even when the
        // points are measurements.
        const auto* integral = graphLine(graph->chartView()->chart(), 1);
        QVERIFY(!integral->pointsVisible());
    }

    // The integrals-from-data window shows its graph with marks, an integral page without.
    void showGraphMarksMeasurementsOnly() {
        GraphData& shared = fx->context.state().graph;
        for (int k = 1; k <= 3; ++k) {
            shared.graphPoints[k].x = k;
            shared.graphPoints[k].function = k * k;
        }
        shared.graphPointCount = 3;
        // Both calls read the same shared rows, so just the source can make the difference between
        // marks and none.
        const auto shown = [this](GraphSource source) {
            return qobject_cast<GraphWindow*>(ShowGraph(fx->context, source));
        };
        QVERIFY(functionSeries(shown(GraphSource::Measurements))->pointsVisible());
        QVERIFY(!functionSeries(shown(GraphSource::Formula))->pointsVisible());
    }

    // 500 points in 700 pixels would touch; zoomed to X from 0.1 to 2 they stand apart.
    void manyMeasurementsAreMarkedOnlyWhereTheirMarksStayApart() {
        const ManyMeasurements many;
        GraphWindow* graph = openShown(many.points());
        QVERIFY(graph != nullptr);
        QVERIFY(!functionSeries(graph)->pointsVisible());
        // 1.9 wide with points 0.1 apart makes 19 gaps, about 36 pixels each in a plot of 700. The
        // full view squeezes 499 gaps into the same width, less than 2 pixels each.
        drag(graph, {0.1, 0.9}, {2, -0.9}, Qt::LeftButton);
        QVERIFY(functionSeries(graph)->pointsVisible());
        // The decision is made anew for each view, so going back has to take the marks away again.
        keys(graph, {Qt::Key_Home});
        QVERIFY(!functionSeries(graph)->pointsVisible());
    }
};

// Supplies main with a QApplication, which the windows need, and runs the private slots as tests.
QTEST_MAIN(GraphExploreTest)
#include "graph_explore_test.moc"
