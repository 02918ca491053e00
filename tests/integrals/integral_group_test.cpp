// The integral group's windows together: the graph that both pages and the integrals from data
// points show their results in, and the windows that leave with the group. Expected values are
// worked out by hand.

#include "graph_lines.hpp"
#include "integrals/graph/graph_window.hpp"
#include "shell/contents_panel.hpp"
#include "window_fixture.hpp"

#include <QChartView>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QValueAxis>
#include <cmath>

using namespace quantera;
using namespace quantera::integrals;

namespace {

const QString Algebraic = QStringLiteral("INTEGRAL");
const QString Trigonometric = QStringLiteral("INTGRLP2");
const QString DataPoints = QStringLiteral("INTGRAL3");
const QString Graph = QStringLiteral("KNOPF3");
const QString TextOutput = QStringLiteral("Blank");

// The four points of y = x squared, out of order; their running integral ends at 9.5.
const QString Parabola = QStringLiteral("3,9\n1,1\n0,0\n2,4");

// What a page is given: the option button, then the bounds (the entries here use no constant).
struct PageRun {
    QString option;
    QString upper;
    QString lower;
};

QPushButton* button(QWidget* window, const char* name) {
    return window->findChild<QPushButton*>(QString::fromLatin1(name));
}

void press(QWidget* window, const char* name) {
    QTest::mouseClick(button(window, name), Qt::LeftButton);
}

void typeInto(QWidget* window, const char* name, const QString& text) {
    auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(name));
    box->clear();
    QTest::keyClicks(box, text);
}

void computeOnPage(QWidget* page, const PageRun& run) {
    QTest::mouseClick(page->findChild<QRadioButton*>(run.option), Qt::LeftButton);
    typeInto(page, "ConstantN", QStringLiteral("2"));
    typeInto(page, "UpperBound", run.upper);
    typeInto(page, "LowerBound", run.lower);
    press(page, "Compute");
}

void computeTheParabola(QWidget* dataWindow) {
    dataWindow->findChild<QPlainTextEdit*>(QStringLiteral("FileTextBox"))->setPlainText(Parabola);
    press(dataWindow, "Compute");
}

QLineSeries* line(GraphWindow* graph, int index) {
    return graphLine(graph->chartView()->chart(), index);
}

QValueAxis* axis(GraphWindow* graph, Qt::Orientation orientation) {
    return qobject_cast<QValueAxis*>(graph->chartView()->chart()->axes(orientation).front());
}

bool within(double value, const QValueAxis* axis) {
    // An accumulated X may pass a round end by rounding noise, which the axis keeps.
    const double noise = 1e-12 * (axis->max() - axis->min());
    return value >= axis->min() - noise && value <= axis->max() + noise;
}

// Every point of both lines lies within both axes' ranges.
bool everyPointInsideTheAxes(GraphWindow* graph) {
    for (int index : {0, 1}) {
        for (const QPointF& point : line(graph, index)->points()) {
            if (!within(point.x(), axis(graph, Qt::Horizontal)) ||
                !within(point.y(), axis(graph, Qt::Vertical))) {
                return false;
            }
        }
    }
    return true;
}

bool near(double a, double b) {
    return std::abs(a - b) < 1e-9;
}

} // namespace

class IntegralGroupTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture> fx;

    // Both pages as the contents panel's ribbon opens them, the algebraic page in front.
    QWidget* openGroup() {
        ContentsPanel* contents = ContentsPanel::open(fx->context);
        QTest::mouseClick(contents->findChild<QToolButton*>("GroupPush3D1"), Qt::LeftButton);
        return fx->window(Algebraic);
    }

    // X squared from 0 to 1 on the algebraic page, in the graph.
    GraphWindow* graphTheSquares(QWidget* algebraic) {
        computeOnPage(algebraic, {QStringLiteral("L1"), QStringLiteral("1"), QStringLiteral("0")});
        press(algebraic, "Graphical");
        return fx->window<GraphWindow>(Graph);
    }

    // Gives the graph a title of its own through the label editor, as the user would.
    void retitle(GraphWindow* graph, const QString& title) {
        QVERIFY(chooseMenuItem(graph, {"&Edit", "C&hange Labels"}));
        QWidget* editor = fx->window(QStringLiteral("G_LABELS"));
        QVERIFY(editor != nullptr);
        typeInto(editor, "Text1", title);
        press(editor, "Command1");
        press(editor, "Command2");
        QCOMPARE(graph->chartView()->chart()->title(), title);
    }

    // The window that will show the graph, with a computation done in it that the graph does
    // not show yet.
    QWidget* computeElsewhere(const QString& launcher, QWidget* algebraic) {
        if (launcher == Algebraic) {
            computeOnPage(algebraic,
                          {QStringLiteral("L2"), QStringLiteral("2"), QStringLiteral("1")});
            return algebraic;
        }
        if (launcher == Trigonometric) {
            QWidget* trigonometric = fx->window(Trigonometric);
            computeOnPage(trigonometric,
                          {QStringLiteral("L1"), QStringLiteral("3"), QStringLiteral("0")});
            return trigonometric;
        }
        press(algebraic, "DataPoints");
        QWidget* dataWindow = fx->window(DataPoints);
        computeTheParabola(dataWindow);
        return dataWindow;
    }

private slots:
    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() { fx.reset(); }

    void graphicalDisplayShowsTheLastComputationInTheOpenGraph_data() {
        QTest::addColumn<QString>("launcher");
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("last");
        QTest::addColumn<double>("lastIntegral");
        QTest::addColumn<QPointF>("xAxisEnds");
        QTest::newRow("algebraic page, 1 / X from 1 to 2")
            << Algebraic << QPointF(1, 1) << QPointF(2, 0.5) << std::log(2.0) << QPointF(1, 2);
        QTest::newRow("trigonometric page, SIN(X) from 0 to 3")
            << Trigonometric << QPointF(0, 0) << QPointF(3, std::sin(3.0)) << 1 - std::cos(3.0)
            << QPointF(0, 3);
        QTest::newRow("integrals from data points, the parabola")
            << DataPoints << QPointF(0, 0) << QPointF(3, 9) << 9.5 << QPointF(0, 3);
    }

    void graphicalDisplayShowsTheLastComputationInTheOpenGraph() {
        QFETCH(QString, launcher);
        QFETCH(QPointF, first);
        QFETCH(QPointF, last);
        QFETCH(double, lastIntegral);
        QFETCH(QPointF, xAxisEnds);
        QWidget* algebraic = openGroup();
        QPointer<GraphWindow> graph = graphTheSquares(algebraic);
        QVERIFY(graph != nullptr);
        retitle(graph, QStringLiteral("Mine"));

        QWidget* window = computeElsewhere(launcher, algebraic);
        // Computing alone leaves the open graph as it was.
        QCOMPARE(line(graph, 0)->count(), 21);
        QCOMPARE(line(graph, 0)->points().back(), QPointF(1, 1));
        QCOMPARE(axis(graph, Qt::Horizontal)->max(), 1.0);

        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        press(window, "Graphical");

        QCOMPARE(fx->window<GraphWindow>(Graph), graph.data());
        QVERIFY(QTest::qWaitForWindowActive(graph));
        const QList<QPointF> function = line(graph, 0)->points();
        const QList<QPointF> integral = line(graph, 1)->points();
        QVERIFY(near(function.front().x(), first.x()) && near(function.front().y(), first.y()));
        QVERIFY2(
            near(function.back().x(), last.x()) && near(function.back().y(), last.y()),
            qPrintable(QStringLiteral("%1, %2").arg(function.back().x()).arg(function.back().y())));
        QCOMPARE(integral.front().y(), 0.0);
        QVERIFY(near(integral.back().y(), lastIntegral));
        QCOMPARE(axis(graph, Qt::Horizontal)->min(), xAxisEnds.x());
        QCOMPARE(axis(graph, Qt::Horizontal)->max(), xAxisEnds.y());
        QVERIFY(everyPointInsideTheAxes(graph));
        QCOMPARE(graph->chartView()->chart()->title(), QStringLiteral("Mine"));
        QCOMPARE(axis(graph, Qt::Vertical)->titleText(),
                 QStringLiteral("Y Value(blue) or Integral Value(red)"));
    }

    // Values up to 9.5 over X from 0 to 3: the vertical axis is scaled on the values, not on X.
    void theVerticalAxisHoldsValuesWiderThanTheXRange() {
        QWidget* algebraic = openGroup();
        press(algebraic, "DataPoints");
        QWidget* dataWindow = fx->window(DataPoints);
        computeTheParabola(dataWindow);
        press(dataWindow, "Graphical");
        GraphWindow* graph = fx->window<GraphWindow>(Graph);
        QVERIFY(graph != nullptr);
        QCOMPARE(line(graph, 1)->points().back(), QPointF(3, 9.5));
        QVERIFY(axis(graph, Qt::Vertical)->max() >= 9.5);
        QVERIFY(axis(graph, Qt::Vertical)->min() <= 0);
        QVERIFY(everyPointInsideTheAxes(graph));
    }

    // The graph of the data points marks each measurement; a page's graph of a formula keeps
    // plain lines.
    void onlyTheDataPointsGraphIsMarked() {
        QWidget* algebraic = openGroup();
        GraphWindow* graph = graphTheSquares(algebraic);
        QVERIFY(graph != nullptr);
        QVERIFY(!line(graph, 0)->pointsVisible());
        press(algebraic, "DataPoints");
        QWidget* dataWindow = fx->window(DataPoints);
        computeTheParabola(dataWindow);
        press(dataWindow, "Graphical");
        QCOMPARE(fx->window<GraphWindow>(Graph), graph);
        QVERIFY(line(graph, 0)->pointsVisible());
        QVERIFY(!line(graph, 1)->pointsVisible());
    }

    void contentsPanelClosesTheGraphAndTheTableWithTheGroup_data() {
        QTest::addColumn<QString>("leaving");
        QTest::newRow("from the algebraic page") << Algebraic;
        QTest::newRow("from the trigonometric page") << Trigonometric;
        QTest::newRow("from the integrals from data points") << DataPoints;
    }

    void contentsPanelClosesTheGraphAndTheTableWithTheGroup() {
        QFETCH(QString, leaving);
        QWidget* algebraic = openGroup();
        graphTheSquares(algebraic);
        press(algebraic, "Tabular");
        if (leaving == DataPoints) {
            press(algebraic, "DataPoints");
        }
        QVERIFY(fx->window(Graph) != nullptr);
        QVERIFY(fx->window(TextOutput) != nullptr);

        QVERIFY(chooseMenuItem(fx->window(leaving), {"&File", "&Contents Panel"}));

        for (const QString& name : {Algebraic, Trigonometric, DataPoints, Graph, TextOutput}) {
            QVERIFY2(fx->window(name) == nullptr, qPrintable(name + " is still open"));
        }
        QVERIFY(fx->window(QStringLiteral("Form3")) != nullptr);
    }
};

QTEST_MAIN(IntegralGroupTest)
#include "integral_group_test.moc"
