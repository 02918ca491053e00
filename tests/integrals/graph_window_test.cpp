/*
 * Drives the graph window through its own widgets and checks what a user would see, hear of in a
 * message, or get on paper, in a PDF and on the clipboard. The helpers at the top read the chart,
 * the label boxes and the output of the poppler command-line tools; the test class opens windows
 * and imitates the resting pointer. Each test function runs on a fresh WindowFixture, whose
 * recording services keep print jobs, messages, cursor changes and clipboard contents for
 * inspection. The two PDF tests instead build a context of their own with other printers, and must
 * close its windows and flush pending deletions before that context goes.
 */
#include "graph_lines.hpp"
#include "graph_rows.hpp"
#include "graph_squares.hpp"
#include "integrals/graph/graph_chart_view.hpp"
#include "integrals/graph/graph_window.hpp"
#include "platform/qt_printer.hpp"
#include "window_fixture.hpp"

#include <QChartView>
#include <QFile>
#include <QHelpEvent>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QPicture>
#include <QPointer>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolTip>
#include <QValueAxis>
#include <cmath>
#include <limits>
#include <vector>

using namespace quantera;
using namespace quantera::integrals;

namespace {

// Index 0 is the function and index 1 the integral; the colour, point and label tests all depend
// on that order.
QLineSeries* series(GraphWindow* graph, int index) {
    return graphLine(graph->chartView()->chart(), index);
}

// Takes the first axis of the given orientation, so the chart must already have one. The cast
// gives null if that axis is not a value axis.
QValueAxis* axis(GraphWindow* graph, Qt::Orientation orientation) {
    return qobject_cast<QValueAxis*>(graph->chartView()->chart()->axes(orientation).front());
}

// The order is title, Y axis, X axis, function, integral. DefaultTexts, the braced GraphLabels
// values and the editor's boxes Text1 to Text5 follow the same order, so the lists can be compared
// whole; a change of order here has to be made in all of them.
QStringList labelTexts(GraphWindow* graph) {
    QChart* chart = graph->chartView()->chart();
    return {chart->title(), axis(graph, Qt::Vertical)->titleText(),
            axis(graph, Qt::Horizontal)->titleText(), series(graph, 0)->name(),
            series(graph, 1)->name()};
}

// The title is the one default that is empty. QString compares a null and an empty string as
// equal, so either form of an empty title matches.
const QStringList DefaultTexts{QString(), QStringLiteral("Y Value(blue) or Integral Value(red)"),
                               QStringLiteral("X Value(blue) or Upper Bound Value(red)"),
                               QStringLiteral("Function F(X)"), QStringLiteral("Integral F'(X)")};

// Looks the boxes up by object name, counting from 1, so list index 0 is Text1. A box that is not
// found leaves a null entry instead of shortening the list, which keeps the other indexes right
// and lets a test check for null.
QList<QLineEdit*> editorBoxes(QWidget* editor) {
    QList<QLineEdit*> boxes;
    for (int row = 1; row <= 5; ++row) {
        boxes.append(editor->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(row)));
    }
    return boxes;
}

// Blocks for up to 30 seconds and returns standard output alone. A program that cannot start
// yields an empty string, so the caller notices a failure through the missing text.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Asks pdfinfo and picks out its page line: "Pages:" has six characters, so mid(6) leaves the
// padded number, which is trimmed and converted. Without such a line, for instance when the file
// does not exist, the result is -1, which no expected page count equals.
int pdfPages(const QString& pdf) {
    for (const QString& line : run(QStringLiteral("pdfinfo"), {pdf}).split('\n')) {
        if (line.startsWith(QStringLiteral("Pages:"))) {
            return line.mid(6).trimmed().toInt();
        }
    }
    return -1;
}

// Where the box draws its text cursor, as an input method asks.
int cursorX(const QLineEdit* box) {
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

// Every job goes to one PDF file, as to a printer.
class PdfPrinters final : public Printers {
public:
    // The path is fixed here for the object's lifetime, so a second job would be started on the
    // same file as the first.
    explicit PdfPrinters(QString path) : path_(std::move(path)) {}
    std::unique_ptr<PrintJob> startJob() override { return startPdfJob(path_); }

private:
    QString path_;
};

// Stops at the first matching pixel and returns false for an image without pixels. The predicate
// is a plain function pointer, so a lambda passed here must not capture anything.
bool hasColour(const QImage& image, bool (*matches)(QColor)) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (matches(image.pixelColor(x, y))) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// Qt Test calls init before and cleanup after each test function, and for a data-driven test
// around each of its rows, so no window or recorded job carries over from one row to the next.
class GraphWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture> fx;

    GraphWindow* openSquares() { return GraphWindow::open(fx->context, Squares().points()); }

    // Goes through the menu as a user does, then finds the editor by its object name. Null means
    // that the menu item could not be chosen or that no such window is open.
    QWidget* openEditor(GraphWindow* graph) {
        if (!chooseMenuItem(graph, {"&Edit", "C&hange Labels"})) {
            return nullptr;
        }
        return fx->window("G_LABELS");
    }

    // Moves the pointer to where `value` of line `line` is drawn, shifted by `offset`, and lets
    // it rest there; returns that point of the view.
    static QPoint restOn(GraphWindow* graph, int line, QPointF value, QPoint offset = {}) {
        // Gives the event loop time to lay the chart out. The mapping below depends on the final
        // plot area, so a point computed too early would miss the line.
        QTest::qWait(20);
        QChartView* view = graph->chartView();
        QChart* chart = view->chart();
        // The value passes through three coordinate systems: axis values to chart position, chart
        // to scene, and scene to view pixels. The offset is added last and is therefore in pixels,
        // with positive y pointing down.
        const QPointF scene = chart->mapToScene(chart->mapToPosition(value, series(graph, line)));
        const QPoint at = view->mapFromScene(scene) + offset;
        QTest::mouseMove(view->viewport(), at);
        // Sending the help event directly stands in for the system's hover delay. It is delivered
        // before sendEvent returns, so the tip has been asked for by the time the caller goes on.
        QHelpEvent rest(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &rest);
        return at;
    }

private slots:
    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() { fx.reset(); }

    void restingNearALineShowsItsNearestTablePoint_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QPointF>("value");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QString>("tipStart");
        // The expected starts end in a line break, so the number must be complete and another line
        // must follow it; "0.25" cannot pass for the beginning of "0.253".
        QTest::newRow("on a point")
            << 0 << QPointF(0.5, 0.25) << QPoint(0, 0) << QStringLiteral("X = 0.5\nF(X) = 0.25\n");
        // The integral at 0.8 is 0.512 / 3, about 0.1707, and the pointer rests 4 pixels below it.
        // The tip still begins with the function's value, 0.64, although the pointer is beside the
        // integral's line.
        QTest::newRow("a few pixels beside a point")
            << 1 << QPointF(0.8, 0.8 * 0.8 * 0.8 / 3) << QPoint(0, 4)
            << QStringLiteral("X = 0.8\nF(X) = 0.64\n");
        // The line is straight between table points, so at 0.54 it is four fifths of the way from
        // 0.25 to 0.3025, at 0.292, not at 0.54^2 = 0.2916. As 0.54 is nearer to 0.55 than to 0.5,
        // the tip shows the point at 0.55.
        QTest::newRow("between points, nearer the next")
            << 0 << QPointF(0.54, 0.5 * 0.5 + 0.8 * (0.55 * 0.55 - 0.5 * 0.5)) << QPoint(0, 0)
            << QStringLiteral("X = 0.55\nF(X) = 0.3025\n");
        // At X = 0.05 the function is 0.0025 and the integral smaller still, so 0.95 is near the
        // top of the plot, away from both. The empty start stands for no tip.
        QTest::newRow("far from both lines")
            << 0 << QPointF(0.05, 0.95) << QPoint(0, 0) << QString();
    }

    void restingNearALineShowsItsNearestTablePoint() {
        QFETCH(int, line);
        QFETCH(QPointF, value);
        QFETCH(QPoint, offset);
        QFETCH(QString, tipStart);
        restOn(openSquares(), line, value, offset);

        // An empty start needs its own branch, because every string starts with the empty string
        // and the text check would pass whatever the tip said.
        if (tipStart.isEmpty()) {
            QVERIFY(!QToolTip::isVisible());
        } else {
            QTRY_VERIFY(QToolTip::isVisible());
            QVERIFY2(QToolTip::text().startsWith(tipStart), qPrintable(QToolTip::text()));
        }
        // The tip belongs to the application and not to the fixture, so it would otherwise still
        // be visible when the next row expects none.
        QToolTip::hideText();
    }

    void aTipGoesWhenThePointerLeavesItsPoint() {
        GraphWindow* graph = openSquares();
        const QPoint at = restOn(graph, 0, QPointF(0.5, 0.25));
        QTRY_VERIFY(QToolTip::isVisible());

        // The move starts from the very pixel where the tip was raised. Hiding may take a moment,
        // hence the polling check that follows.
        QTest::mouseMove(graph->chartView()->viewport(), at + QPoint(30, 0));

        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void opensWithBothSeriesTheirColoursAndTheDefaultTexts() {
        GraphWindow* graph = openSquares();
        QCOMPARE(graph->objectName(), QStringLiteral("KNOPF3"));
        QCOMPARE(graph->windowTitle(), QStringLiteral("Graphs of Function and Definite Integral"));
        QVERIFY(!graph->isModal());
        QCOMPARE(graph->chartView()->accessibleName(), QStringLiteral("Graph"));
        QCOMPARE(labelTexts(graph), DefaultTexts);
        QVERIFY(graph->chartView()->chart()->legend()->isVisible());
        QCOMPARE(series(graph, 0)->pen().color(), QColor(Qt::blue));
        QCOMPARE(series(graph, 1)->pen().color(), QColor(Qt::red));

        const QList<QPointF> function = series(graph, 0)->points();
        const QList<QPointF> integral = series(graph, 1)->points();
        // The table runs from 0 to 1 in steps of 0.05, which makes 21 points with X = 0.5 at index
        // 10. The integral of X^2 ends at 1/3.
        QCOMPARE(function.size(), 21);
        QCOMPARE(integral.size(), 21);
        QCOMPARE(function.front(), QPointF(0, 0));
        QCOMPARE(function.back(), QPointF(1, 1));
        QCOMPARE(integral.front().y(), 0.0);
        QCOMPARE(integral.back().y(), 1.0 / 3);
        QCOMPARE(function[10].x(), 0.5);
        QCOMPARE(integral[10].x(), 0.5);
    }

    // The view is made with a blank chart of its own, which nothing else would delete.
    void theGraphTakesThePlaceOfTheViewsBlankChartWhichGoes() {
        // The axes are declared before the view, so they are destroyed after it and the pointers
        // it was given stay valid for its whole life.
        QValueAxis x;
        QValueAxis y;
        GraphChartView view(&x, &y, nullptr);
        // A QPointer turns null when its object is deleted, which is how the test can see the
        // blank chart go without touching freed memory. The new chart's address is likewise noted
        // before its ownership moves away.
        const QPointer<QChart> blank(view.chart());
        auto chart = std::make_unique<QChart>();
        QChart* graph = chart.get();

        view.placeChart(std::move(chart));

        QCOMPARE(view.chart(), graph);
        QVERIFY(blank.isNull());
    }

    void axesHoldEveryPointWithRoundEnds() {
        GraphWindow* graph = openSquares();
        QCOMPARE(axis(graph, Qt::Horizontal)->min(), 0.0);
        QCOMPARE(axis(graph, Qt::Horizontal)->max(), 1.0);
        QCOMPARE(axis(graph, Qt::Vertical)->min(), 0.0);
        QCOMPARE(axis(graph, Qt::Vertical)->max(), 1.0);
    }

    void unusualDataGivesFiniteAxes_data() {
        QTest::addColumn<std::vector<double>>("x");
        QTest::addColumn<std::vector<double>>("y");
        constexpr double largest = std::numeric_limits<double>::max();
        QTest::newRow("two points") << std::vector<double>{0, 1} << std::vector<double>{3, 4};
        // Equal values in one direction leave a span of zero, here in Y and in the next row in X.
        // The test demands a minimum strictly below the maximum, so the axis has to be widened.
        QTest::newRow("constant") << std::vector<double>{1, 2, 3} << std::vector<double>{7, 7, 7};
        QTest::newRow("one X") << std::vector<double>{2, 2} << std::vector<double>{1, 5};
        // Both ends are finite, but their difference is twice the largest double and overflows to
        // infinity. That is why the test checks max minus min rather than each end alone.
        QTest::newRow("double range")
            << std::vector<double>{-largest, largest} << std::vector<double>{largest, -largest};
        // The sine of the index makes X run back and forth, so these points are not in rising
        // order.
        std::vector<double> many(500);
        for (std::size_t i = 0; i < many.size(); ++i) {
            many[i] = std::sin(static_cast<double>(i));
        }
        QTest::newRow("500 points") << many << many;
    }

    void unusualDataGivesFiniteAxes() {
        QFETCH(std::vector<double>, x);
        QFETCH(std::vector<double>, y);
        GraphWindow* graph = GraphWindow::open(fx->context, {graphRows(x, y, y)});
        QCOMPARE(series(graph, 0)->count(), static_cast<int>(x.size()));
        for (Qt::Orientation side : {Qt::Horizontal, Qt::Vertical}) {
            QValueAxis* scale = axis(graph, side);
            QVERIFY(std::isfinite(scale->max() - scale->min()));
            QVERIFY(scale->min() < scale->max());
        }
        // Grabbing the view makes it paint, so the drawing code also runs on these extreme values.
        QVERIFY(!graph->chartView()->grab().isNull());
    }

    // The open graph takes the new points in place of the old, with axes to match, and keeps
    // the labels the user chose; a closed one opens afresh with the default labels.
    void aSecondOpeningShowsTheNewPointsInTheOpenGraphWithItsLabels() {
        GraphWindow* first = openSquares();
        const GraphLabels chosen{"Mine", "Left", "Bottom", "One", "Two"};
        first->applyLabels(chosen);
        const std::vector<double> x{5, 6}, function{-30, 40}, integral{0, 5};
        // Returning the same pointer proves that the window was reused. The Y axis must now span
        // -30 to 40, which comes from the function, as the integral's 0 to 5 lies inside it.
        QCOMPARE(GraphWindow::open(fx->context, {graphRows(x, function, integral)}), first);
        QCOMPARE(series(first, 0)->points(), (QList<QPointF>{{5, -30}, {6, 40}}));
        QCOMPARE(series(first, 1)->points(), (QList<QPointF>{{5, 0}, {6, 5}}));
        QCOMPARE(axis(first, Qt::Horizontal)->min(), 5.0);
        QCOMPARE(axis(first, Qt::Horizontal)->max(), 6.0);
        QCOMPARE(axis(first, Qt::Vertical)->min(), -30.0);
        QCOMPARE(axis(first, Qt::Vertical)->max(), 40.0);
        QCOMPARE(first->labels(), chosen);
        QCOMPARE(labelTexts(first), (QStringList{"Mine", "Left", "Bottom", "One", "Two"}));

        // Closing through the menu ends the reuse: the next open makes a new window, and the
        // chosen labels are gone with the old one. The pointer first is not used after this.
        QVERIFY(chooseMenuItem(first, {"&File", "&Return to Work Sheet"}));
        QCOMPARE(fx->window("KNOPF3"), nullptr);
        GraphWindow* fresh = GraphWindow::open(fx->context, {graphRows(x, function, integral)});
        QCOMPARE(series(fresh, 0)->count(), 2);
        QCOMPARE(labelTexts(fresh), DefaultTexts);
    }

    void labelEditorOpensWithTheDefaultsWhateverTheGraphShows() {
        GraphWindow* graph = openSquares();
        // The chosen labels differ from the defaults in all five places, so a box filled from the
        // graph instead of from the defaults would show up.
        graph->applyLabels({"Mine", "Left", "Bottom", "One", "Two"});
        QWidget* editor = openEditor(graph);
        QVERIFY(editor != nullptr);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Label Editor"));
        QCOMPARE(editor->windowModality(), Qt::ApplicationModal);
        QStringList texts;
        for (QLineEdit* box : editorBoxes(editor)) {
            QVERIFY(box != nullptr);
            texts.append(box->text());
        }
        QCOMPARE(texts, DefaultTexts);
        QCOMPARE(editorBoxes(editor)[1]->accessibleName(), QStringLiteral("Y - Axis Label"));
    }

    // With the text cursor after the last character the box has not scrolled: the cursor
    // stands the whole text's advance to the right of where it stands before the first.
    void labelEditorBoxesShowTheirDefaultTextsWhole() {
        QWidget* editor = openEditor(openSquares());
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        for (QLineEdit* box : editorBoxes(editor)) {
            box->home(false);
            // Painting the box brings its scroll position up to date before the cursor is asked
            // for. A box too narrow for its text would scroll at the end, and the cursor would
            // then have moved by less than the text's advance.
            box->grab();
            const int start = cursorX(box);
            box->end(false);
            box->grab();
            const int end = cursorX(box);
            const int advance = box->fontMetrics().horizontalAdvance(box->text());
            QVERIFY2(std::abs(end - start - advance) <= 1,
                     qPrintable(QStringLiteral("%1: cursor moved %2 for a text %3 wide")
                                    .arg(box->accessibleName())
                                    .arg(end - start)
                                    .arg(advance)));
        }
    }

    void updateAppliesAllFiveTextsAsTypedAndKeepsTheEditorOpen() {
        GraphWindow* graph = openSquares();
        QWidget* editor = openEditor(graph);
        // Two of the five texts are empty on purpose: an empty box must clear its label and not
        // bring back the default.
        const QStringList typed{QStringLiteral("Squares"), QString(), QStringLiteral("X"),
                                QString(), QStringLiteral("Area so far")};
        for (int row = 0; row < 5; ++row) {
            QLineEdit* box = editorBoxes(editor)[row];
            // The box opens with its default text, which would otherwise stay in front of the
            // typed characters.
            box->clear();
            QTest::keyClicks(box, typed[row]);
        }
        QTest::mouseClick(editor->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QCOMPARE(labelTexts(graph), typed);
        QVERIFY(editor->isVisible());

        // The second button closes the editor and leaves the applied labels as they are.
        QTest::mouseClick(editor->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        QCOMPARE(fx->window("G_LABELS"), nullptr);
        QCOMPARE(labelTexts(graph), typed);

        // The editor does not remember the last texts. Box 0 is empty again although "Squares" was
        // typed, and box 3 has its default back although it was left empty.
        QWidget* again = openEditor(graph);
        QCOMPARE(editorBoxes(again)[0]->text(), QString());
        QCOMPARE(editorBoxes(again)[3]->text(), QStringLiteral("Function F(X)"));
    }

    void emptyBoxesGiveAGraphWithoutAnyText() {
        GraphWindow* graph = openSquares();
        QWidget* editor = openEditor(graph);
        for (QLineEdit* box : editorBoxes(editor)) {
            box->clear();
        }
        QTest::mouseClick(editor->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QCOMPARE(labelTexts(graph), QStringList(5, QString()));
    }

    void reopeningTheGraphRestoresTheDefaultTexts() {
        GraphWindow* graph = openSquares();
        graph->applyLabels({"Mine", "Left", "Bottom", "One", "Two"});
        QVERIFY(chooseMenuItem(graph, {"&File", "&Return to Work Sheet"}));
        QCOMPARE(labelTexts(openSquares()), DefaultTexts);
    }

    void printSendsADrawingUnderTheHourglass() {
        GraphWindow* graph = openSquares();
        QVERIFY(chooseMenuItem(graph, {"&File", "&Print"}));
        QCOMPARE(menuItem(graph, {"&File", "&Print"})->shortcut(),
                 QKeySequence(QKeySequence::Print));
        // The choice must give one finished job with a single item, the drawing, in the size of
        // the visible view.
        QCOMPARE(fx->platform.printers.jobs.size(), std::size_t{1});
        const RecordedJob& job = *fx->platform.printers.jobs.front();
        QVERIFY(job.ended);
        QCOMPARE(job.items.size(), 1);
        const PrintedItem& item = job.items.front();
        QVERIFY(item.isDrawing);
        QCOMPARE(item.drawingSize, QSizeF(graph->chartView()->viewport()->size()));
        // The recorded drawing is replayed onto white so that its pixels can be examined. The
        // painter has to end before the image is read.
        QImage drawn(item.drawingSize.toSize(), QImage::Format_ARGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        painter.drawPicture(0, 0, item.drawing);
        painter.end();
        // Pure blue is (0, 0, 255) and passes, while the white ground has red 255 and fails. The
        // ranges leave room for the softened edges of the lines; the second check does the same
        // for red.
        QVERIFY(hasColour(drawn, [](QColor c) { return c.blue() > 200 && c.red() < 80; }));
        QVERIFY(hasColour(drawn, [](QColor c) { return c.red() > 200 && c.blue() < 80; }));
        QCOMPARE(fx->platform.cursor.timesShown(), 1);
        QVERIFY(!fx->platform.cursor.busy());
    }

    // A drawing keeps its texts as text and holds no picture of pixels, so it stays sharp at
    // any zoom and its words can be found.
    void thePrintedGraphIsAVectorDrawingWithItsTextsAsText() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty()) {
            QSKIP("needs pdftotext and pdfimages (poppler-utils)");
        }
        const QString pdf = fx->workFolder.filePath(QStringLiteral("graph.pdf"));
        PdfPrinters printers(pdf);
        // Takes over the fixture's services one by one and replaces only the printers, so the
        // print job goes through the real PDF painting.
        Platform recording = fx->platform.services();
        AppContext context(Platform{recording.messages, recording.inputs, recording.clipboard,
                                    recording.cursor, recording.clock, recording.random, printers,
                                    recording.files, recording.fileDialogs, recording.modules},
                           applicationGroups(), shellWindows());
        GraphWindow* graph = GraphWindow::open(context, Squares().points());
        QVERIFY(QTest::qWaitForWindowExposed(graph));
        graph->applyLabels({"Squares", "Left title", "X Value(blue) or Upper Bound Value(red)",
                            "Function F(X)", "Integral F'(X)"});
        // The chart lays out its new texts when the event loop next runs, as before any choice
        // of a menu item.
        QApplication::processEvents();
        QVERIFY(chooseMenuItem(graph, {"&File", "&Print"}));
        // Windows opened on this context must go before the context and its printers, which are
        // locals. The deferred deletions are sent by hand because no event loop runs here that
        // would do it.
        context.windows().closeAll();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(pdfPages(pdf), 1);
        const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        for (const QString& word :
             {QStringLiteral("Squares"), QStringLiteral("X Value(blue) or Upper Bound Value(red)"),
              QStringLiteral("Function F(X)"), QStringLiteral("Integral F'(X)")}) {
            QVERIFY2(text.contains(word), qPrintable(word + " not in: " + text));
        }
        // The list's two heading lines, and no image below them.
        const QStringList images =
            run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split('\n');
        // Splitting at line breaks leaves an empty last entry. Two heading lines give three
        // entries, one of them empty, hence 2; an embedded image would add a line.
        QCOMPARE(images.size() - images.count(QString()), 2);
    }

    void copyPutsTheDrawnGraphOnTheClipboard() {
        GraphWindow* graph = openSquares();
        QVERIFY(chooseMenuItem(graph, {"&Edit", "Copy To C&lipboard"}));
        const QImage picture = fx->platform.clipboard.image();
        // The picture has the size of the visible view, and both line colours must be in it, so a
        // blank image of the right size does not pass.
        QCOMPARE(picture.size(), graph->chartView()->viewport()->size());
        QVERIFY(hasColour(picture, [](QColor c) { return c.blue() > 200 && c.red() < 80; }));
        QVERIFY(hasColour(picture, [](QColor c) { return c.red() > 200 && c.blue() < 80; }));
    }

    void withoutAPrinterTheGraphIsSavedAsAOnePagePdf() {
        if (!QPrinterInfo::availablePrinterNames().isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
            QSKIP("needs a machine without a printer, and pdfinfo");
        }
        QTemporaryDir home;
        // HOME is pointed at a temporary folder so that the saved PDF does not land in the user's
        // own. It is put back before the result checks, which return from the function when they
        // fail.
        const QByteArray previousHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        QtPrinters printers(fx->platform.messages, fx->platform.clock);
        Platform real = fx->platform.services();
        AppContext context(Platform{real.messages, real.inputs, real.clipboard, real.cursor,
                                    real.clock, real.random, printers, real.files, real.fileDialogs,
                                    real.modules},
                           applicationGroups(), shellWindows());
        Squares squares;
        GraphWindow* graph = GraphWindow::open(context, squares.points());
        QVERIFY(chooseMenuItem(graph, {"&File", "&Print"}));
        context.windows().closeAll();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qputenv("HOME", previousHome);

        QCOMPARE(fx->platform.messages.shown.size(), 1);
        // The message ends with the path on a line of its own, so the part after the last line
        // break is the file to look for.
        const QString saved = fx->platform.messages.shown.front().text.section("\r\n", -1);
        QVERIFY(QFile::exists(saved));
        QCOMPARE(pdfPages(saved), 1);
    }
};

// Supplies main with a QApplication. The class is declared in a source file, so its generated
// meta-object code has to be included below it.
QTEST_MAIN(GraphWindowTest)
#include "graph_window_test.moc"
