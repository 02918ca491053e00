/*
 * Drives the polygon window through its real controls and menus, while the fixture's platform
 * stands in for files, clipboard, dialogs, message boxes and the busy cursor. A test queues the
 * answers a dialog will need, acts on the window, then reads the area box and what the platform
 * recorded. Qt Test calls init before each test function and data row and cleanup after it, so the
 * records start afresh every time. Functions ending in _data supply the rows of the test of the
 * same name.
 */
#include "data_box_menus.hpp"
#include "geometry/geometry_panel.hpp"
#include "geometry/irregular_polygon_window.hpp"
#include "services/import_dialog.hpp"
#include "window_fixture.hpp"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextCursor>
#include <QUrl>

using namespace quantera;
using namespace quantera::geometry;

namespace {

// The folder expected for a save whose answer is a bare file name.
const QString Documents = QStringLiteral("/home/user/Documents/");
const QString Square = QStringLiteral("0 0\n4 0\n4 4\n0 4");

} // namespace

class PolygonWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture> fx;
    // Not owned here. The helpers below go through this pointer, so a test that closes the window
    // must assign it again before using them.
    IrregularPolygonWindow* window = nullptr;

    // Looked up on each call rather than kept, so it finds the new box after a test has reopened
    // the window.
    QPlainTextEdit* dataBox() {
        return window->findChild<QPlainTextEdit*>(QStringLiteral("FileTextBox"));
    }
    QLabel* fileLabel() { return window->findChild<QLabel*>(QStringLiteral("FNameLBL")); }
    // The group box around this field has the same accessible name, so the QLineEdit type argument
    // is what picks out the field.
    QLineEdit* area() {
        return byAccessibleName<QLineEdit>(window, QStringLiteral("Area of the Polygon"));
    }
    RecordingMessageBoxes& messages() { return fx->platform.messages; }
    RecordingFileSystem& disk() { return fx->platform.files; }

    // Clicks the button instead of calling the window, so the button's connection is tested as
    // well.
    void compute() {
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command3D1")),
                          Qt::LeftButton);
    }

    // The square's area on view, and no message so far.
    void computeTheSquare() {
        dataBox()->setPlainText(Square);
        compute();
        QCOMPARE(area()->text(), QStringLiteral("16."));
        messages().shown.clear();
    }

    // Replaces the queued file dialog answers with this one. Call it before choosing the menu item
    // that asks for a file.
    void choose(const QString& folder, const QString& name) {
        fx->platform.fileDialogs.answers = {{folder, name}};
    }

private slots:
    // The fixture comes first because the window is opened on its context.
    void init() {
        fx = std::make_unique<WindowFixture>();
        window = IrregularPolygonWindow::open(fx->context);
    }
    void cleanup() {
        // Cleared before the fixture goes, so the pointer does not outlast the context its window
        // was opened on.
        window = nullptr;
        fx.reset();
    }

    void opensInItsDesignState() {
        QCOMPARE(window->objectName(), QStringLiteral("IRRPOLY"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Irregular Polygon with N Sides"));
        // findChild returns null when nothing matches, so this stops the test before the lines
        // below dereference the box.
        QVERIFY(dataBox() != nullptr);
        QCOMPARE(dataBox()->objectName(), QStringLiteral("FileTextBox"));
        QVERIFY(dataBox()->toPlainText().isEmpty());
        QCOMPARE(fileLabel()->text(), QStringLiteral("New File"));
        QVERIFY(area() != nullptr);
        QCOMPARE(area()->objectName(), QStringLiteral("LAREA"));
        QVERIFY(area()->isReadOnly());
        QVERIFY(area()->text().isEmpty());
        auto* button = window->findChild<QPushButton*>(QStringLiteral("Command3D1"));
        QCOMPARE(button->text(), QStringLiteral("Compute  Polygon Area"));
    }

    // isAncestorOf accepts any depth of nesting, so a layout may put further widgets between a
    // panel and its controls without failing here.
    void panelsHoldTheirControls() {
        QGroupBox* vertices = byAccessibleName<QGroupBox>(window, "Vertices of the Polygon");
        QGroupBox* areaPanel = byAccessibleName<QGroupBox>(window, "Area of the Polygon");
        QVERIFY(vertices != nullptr && areaPanel != nullptr);
        QCOMPARE(vertices->title(), QStringLiteral("Vertices of the Polygon"));
        QCOMPARE(areaPanel->title(), QStringLiteral("Area of the Polygon"));
        QVERIFY(vertices->isAncestorOf(dataBox()));
        QVERIFY(vertices->isAncestorOf(fileLabel()));
        QVERIFY(areaPanel->isAncestorOf(area()));
        QVERIFY(areaPanel->isAncestorOf(window->findChild<QPushButton*>("Command3D1")));
    }

    // The empty path lists the menu bar itself, and a one-entry path lists that menu. Captions are
    // compared with their ampersands, so a moved access key fails too, as does a moved separator,
    // shown as "-".
    void menusAreThoseOfTheWindow() {
        QCOMPARE(menuCaptions(window, {}), (QStringList{"&File", "&Edit", "&Help"}));
        QCOMPARE(menuCaptions(window, {"&File"}),
                 (QStringList{"&Open", "&Import Data...", "&Save", "-", "C&lear", "-", "&Close"}));
        QCOMPARE(menuCaptions(window, {"&Edit"}),
                 (QStringList{"&Cut", "C&opy", "&Paste", "&Del", "Paste from &Spreadsheet"}));
        QCOMPARE(menuCaptions(window, {"&Help"}),
                 (QStringList{"&Entering your data", "&Save or Open File"}));
    }

    // The expected shortcuts come from the shared key table, so an entry added there is checked
    // here without a change to this test.
    void menusShowTheKeysOfTheDataBox() {
        for (const DataBoxMenuKey& key : dataBoxMenuKeys()) {
            QCOMPARE(menuItem(window, key.item)->shortcut(), QKeySequence(key.shortcut));
        }
    }

    // The strings given to addColumn must match the variable names in the QFETCH lines of the
    // test, and the types must agree.
    void computeShowsTheArea_data() {
        QTest::addColumn<QString>("vertices");
        QTest::addColumn<QString>("shown");
        QTest::newRow("square") << "0 0\n4 0\n4 4\n0 4"
                                << "16.";
        QTest::newRow("square clockwise, with commas") << "0,0\n0,4\n4,4\n4,0"
                                                       << "16.";
        QTest::newRow("triangle, first vertex repeated") << "0 0\n4 0\n4 3\n0 0"
                                                         << "6.";
        QTest::newRow("crossed quadrilateral") << "0 0\n2 2\n2 0\n0 2"
                                               << ".";
        QTest::newRow("blank lines and indents") << "\n   0 0\n\n4 0\n  4 3\n\n"
                                                 << "6.";
    }

    void computeShowsTheArea() {
        QFETCH(QString, vertices);
        QFETCH(QString, shown);
        // Types the vertices key by key rather than setting the text. The line breaks are sent as
        // carriage returns, and the next check confirms that they arrived as line breaks. The copy
        // is needed because replace changes the string it is called on.
        QTest::keyClicks(dataBox(), QString(vertices).replace('\n', '\r'));
        QCOMPARE(dataBox()->toPlainText(), vertices);
        compute();
        QCOMPARE(area()->text(), shown);
        QVERIFY(messages().shown.isEmpty());
        // The busy cursor must have appeared exactly once and be gone again. A count alone would
        // miss a cursor left on, and the state alone would miss one never shown.
        QCOMPARE(fx->platform.cursor.timesShown(), 1);
        QVERIFY(!fx->platform.cursor.busy());
        QCOMPARE(dataBox()->toPlainText(), vertices);
    }

    // Each sample shape of a table gives the area of the square typed in the box's own form.
    void anImportedTableGivesTheAreaOfTheSameDataTyped_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<int>("xColumn");
        QTest::addColumn<int>("yColumn");
        // The rows differ in separator, decimal sign, header and line ending. In the first,
        // semicolons separate the columns, so "4,0;0" is X 4 and Y 0. The second has a units line
        // and a leading counter column, which is why X and Y are columns 1 and 2, counted from 0.
        // The third ends its lines with a lone carriage return. Its header can follow \xBF
        // directly only because x is not a hexadecimal digit; a name starting with a to f would be
        // swallowed by the escape.
        QTest::newRow("spreadsheet export")
            << QByteArray("x;y\r\n0;0\r\n4,0;0\r\n4;4,00\r\n0;4\r\n") << 0 << 1;
        QTest::newRow("logger with units and three columns")
            << QByteArray("\"n\",\"x\",\"y\"\n\"\",\"(m)\",\"(m)\"\n1,0,0\n2,4,0\n3,4,4\n4,0,4")
            << 1 << 2;
        QTest::newRow("tab-separated with a byte-order mark")
            << QByteArray("\xEF\xBB\xBFx\ty\r0\t0\r4\t0\r4\t4\r0\t4\r") << 0 << 1;
    }

    void anImportedTableGivesTheAreaOfTheSameDataTyped() {
        QFETCH(QByteArray, table);
        QFETCH(int, xColumn);
        QFETCH(int, yColumn);
        // Both the file and the dialog answer must be in place before the menu item is chosen,
        // since the import reads them from there.
        fx->platform.files.files.insert("/data/square.csv", table);
        choose("/data/", "square.csv");
        QVERIFY(chooseMenuItem(window, {"&File", "&Import Data..."}));
        // The menu call has already returned while the import dialog is still open, so the test
        // can find it as a child of the window and work its controls directly.
        auto* dialog = window->findChild<ImportDialog*>();
        QVERIFY(dialog != nullptr);
        dialog->xColumnChoice()->setCurrentIndex(xColumn);
        dialog->yColumnChoice()->setCurrentIndex(yColumn);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        compute();
        QCOMPARE(area()->text(), QStringLiteral("16."));
        QVERIFY(messages().shown.isEmpty());
    }

    void everyOneOf100000PastedVerticesCounts() {
        // 99 999 vertices along the X axis from 0 to 99 998, then (0, 1): a triangle of base
        // 99 998 and height 1.
        QString text;
        for (int x = 0; x < 99999; ++x) {
            text += QString::number(x) + QStringLiteral(" 0\n");
        }
        text += QStringLiteral("0 1\n");
        fx->platform.clipboard.setText(text);
        QVERIFY(chooseMenuItem(window, {"&Edit", "&Paste"}));
        // There are 100 000 lines of data, and the break after the last one leaves an empty block
        // at the end, hence one more.
        QCOMPARE(dataBox()->blockCount(), 100001);
        // The paste accounts for the first showing of the busy cursor and Compute for the second,
        // checked below. The count runs on through the test.
        QCOMPARE(fx->platform.cursor.timesShown(), 1);
        compute();
        QCOMPARE(area()->text(), QStringLiteral("49999."));
        QCOMPARE(fx->platform.cursor.timesShown(), 2);
        QVERIFY(!fx->platform.cursor.busy());
        QVERIFY(messages().shown.isEmpty());
    }

    // The last column is the text that must be selected in the box afterwards. It is empty where
    // the refusal concerns the whole content, and otherwise it is the offending line without its
    // break. A tab between the numbers counts as a file error, whereas a semicolon or a third
    // number counts as a bad data point.
    void refusalsKeepTheBoxAndTheArea_data() {
        QTest::addColumn<QString>("vertices");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("selected");
        const QString fileError = QStringLiteral("This is not a valid X,Y data file. Please edit "
                                                 "this file or get another file.");
        const QString badPoint = QStringLiteral(
            "At least one of your data points contains a non-numeric character which cannot "
            "be properly processed. Please review your file.");
        const QString tooFew = QStringLiteral("At least THREE data pairs are required.");
        QTest::newRow("empty box") << ""
                                   << "There is no data displayed."
                                   << "Empty Display"
                                   << "";
        QTest::newRow("a single blank") << " " << tooFew << "Insufficient data"
                                        << "";
        QTest::newRow("blank lines only") << "\n  \n\n"
                                          << tooFew << "Insufficient data"
                                          << "";
        QTest::newRow("two vertices") << "0 0\n4 0" << tooFew << "Insufficient data"
                                      << "";
        QTest::newRow("a lone number") << "0 0\n7\n4 4\n0 4" << fileError << "File Error"
                                       << "7";
        QTest::newRow("a tab between X and Y") << "0 0\n4\t0\n4 4" << fileError << "File Error"
                                               << "4\t0";
        QTest::newRow("a semicolon") << "0 0\n4; 0\n4 4" << badPoint << "Bad Data Point(s)"
                                     << "4; 0";
        QTest::newRow("three numbers on a line")
            << "0 0\n4 0 4\n4 4\n0 4" << badPoint << "Bad Data Point(s)"
            << "4 0 4";
        QTest::newRow("European decimals")
            << "0 0\n4,5 0\n4,5 4,5\n0 4,5" << badPoint << "Bad Data Point(s)"
            << "4,5 0";
    }

    void refusalsKeepTheBoxAndTheArea() {
        QFETCH(QString, vertices);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, selected);
        // Puts a known area on view first. Without it, the check that the refusal leaves the area
        // alone would compare against an empty field.
        computeTheSquare();
        dataBox()->setPlainText(vertices);

        compute();

        QCOMPARE(messages().shown.size(), 1);
        const Message& shown = messages().shown.front();
        QCOMPARE(shown.text, text);
        QCOMPARE(shown.title, title);
        QCOMPARE(shown.icon, MessageIcon::Exclamation);
        QCOMPARE(shown.buttons, MessageButtons::Ok);
        // The text must come through unchanged, since the user is to correct it in place.
        QCOMPARE(dataBox()->toPlainText(), vertices);
        QCOMPARE(dataBox()->textCursor().selectedText(), selected);
        QCOMPARE(area()->text(), QStringLiteral("16."));
        QVERIFY(!fx->platform.cursor.busy());
    }

    // The user's file of 500 vertices with a slip at line 347: the line is selected, in view,
    // with the focus in the box, and typing the right pair computes.
    void aBadLineFarDownIsSelectedForTheUserToMend() {
        QString vertices;
        for (int k = 1; k <= 500; ++k) {
            vertices += k == 347 ? QStringLiteral("1,5 2,5\n") : QStringLiteral("%1 0\n").arg(k);
        }
        vertices += QStringLiteral("0 1\n");
        dataBox()->setPlainText(vertices);
        compute();
        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown.front().title, QStringLiteral("Bad Data Point(s)"));
        QCOMPARE(dataBox()->textCursor().selectedText(), QStringLiteral("1,5 2,5"));
        QCOMPARE(dataBox()->textCursor().blockNumber(), 346);
        // The selection alone would not help if the line stayed scrolled out of sight, so the
        // cursor must lie inside the visible area.
        QVERIFY(dataBox()->viewport()->rect().contains(dataBox()->cursorRect()));
        // Asks the window for its own focus widget, which does not depend on the window being the
        // active one.
        QCOMPARE(window->focusWidget(), dataBox());

        // Typing replaces the selection. The selection leaves out the line break, so the line is
        // corrected without joining the next one.
        QTest::keyClicks(dataBox(), QStringLiteral("347 0"));
        compute();

        // Still the one message from the first attempt, so the second Compute added none.
        QCOMPARE(messages().shown.size(), 1);
        // From (1, 0) along the X axis to (500, 0), then (0, 1): a triangle of base 499 and
        // height 1.
        QCOMPARE(area()->text(), QStringLiteral("249.5"));
    }

    // The area belongs to the last Compute, so typing in the box neither clears nor updates it.
    void editingTheBoxKeepsTheArea() {
        computeTheSquare();
        QTest::keyClicks(dataBox(), QStringLiteral("9"));
        QCOMPARE(area()->text(), QStringLiteral("16."));
    }

    void openThenComputeShowsTheFilesArea() {
        disk().files.insert("/data/square.txt", "0 0\r\n4 0\r\n4 4\r\n0 4\r\n");
        choose("/data/", "square.txt");

        QVERIFY(chooseMenuItem(window, {"&File", "&Open"}));
        compute();

        // The label shows the file name without its folder.
        QCOMPARE(fileLabel()->text(), QStringLiteral("square.txt"));
        QCOMPARE(area()->text(), QStringLiteral("16."));
        QVERIFY(messages().shown.isEmpty());
    }

    void aFileDroppedOnTheBoxOpensAndComputes() {
        disk().files.insert("/data/square.txt", "0 0\r\n4 0\r\n4 4\r\n0 4\r\n");
        // The events keep only a pointer to this object, so it must live until both have been
        // sent.
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile("/data/square.txt")});
        QDragEnterEvent enter(QPoint(4, 4), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // The enter event goes before the drop, as in a real drag, and both go to the viewport
        // because that is the widget that receives drags in a scrolling text box.
        QApplication::sendEvent(dataBox()->viewport(), &enter);
        QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dataBox()->viewport(), &drop);

        // Retries while events are processed, so the file may be opened after the drop event has
        // returned. Compute must wait for this, or it could find the box still empty.
        QTRY_COMPARE(fileLabel()->text(), QStringLiteral("square.txt"));
        compute();

        QCOMPARE(area()->text(), QStringLiteral("16."));
        // A drop already names its file, so no file dialog may appear.
        QVERIFY(fx->platform.fileDialogs.asked.isEmpty());
        QVERIFY(messages().shown.isEmpty());
    }

    void saveWritesTheBox() {
        dataBox()->setPlainText(Square);
        // Save asks for a name through an input box, not the file dialog, so the answer is queued
        // here instead of with choose.
        fx->platform.inputs.answers = {QStringLiteral("square.txt")};

        QVERIFY(chooseMenuItem(window, {"&File", "&Save"}));

        // The box holds bare line feeds and no break after the last line; the file gets a carriage
        // return and line feed after every line, the last included.
        QCOMPARE(disk().files.value(Documents + "square.txt"),
                 QByteArray("0 0\r\n4 0\r\n4 4\r\n0 4\r\n"));
        QCOMPARE(fileLabel()->text(), QStringLiteral("square.txt"));
    }

    void theEditMenuWorksOnTheBox() {
        dataBox()->setPlainText(Square);
        // The first four characters are "0 0" and its line break, so the cut removes the whole
        // line and leaves no empty one behind.
        select(dataBox(), 0, 4);
        QVERIFY(chooseMenuItem(window, {"&Edit", "&Cut"}));
        QCOMPARE(fx->platform.clipboard.text(), QStringLiteral("0 0\n"));
        QCOMPARE(dataBox()->toPlainText(), QStringLiteral("4 0\n4 4\n0 4"));
    }

    // A long file fills the box between events; Compute at once still reads every line.
    void computeRightAfterOpeningALongFileReadsEveryLine() {
        QByteArray data = "0 0\r\n4 0\r\n";
        // Repeating one vertex adds length but no area, so the square still measures 16. The
        // corner (0, 4) comes last on purpose: without it the outline would be a triangle with
        // area 8, so a partial read shows in the result.
        data += QByteArray("4 4\r\n").repeated(11000);
        data += "0 4\r\n";
        disk().files.insert("/data/long.txt", data);
        choose("/data/", "long.txt");

        QVERIFY(chooseMenuItem(window, {"&File", "&Open"}));
        compute();

        QCOMPARE(area()->text(), QStringLiteral("16."));
        // 2 + 11000 + 1 lines, and the empty block after the final break.
        QCOMPARE(dataBox()->blockCount(), 11004);
    }

    void clearEmptiesTheBoxTheNameAndTheArea() {
        disk().files.insert("/data/square.txt", "0 0\r\n4 0\r\n4 4\r\n0 4\r\n");
        choose("/data/", "square.txt");
        QVERIFY(chooseMenuItem(window, {"&File", "&Open"}));
        compute();
        QCOMPARE(area()->text(), QStringLiteral("16."));
        // Moves the focus away from the box, so that the check after Clear proves Clear brought it
        // back.
        area()->setFocus();

        QVERIFY(chooseMenuItem(window, {"&File", "C&lear"}));

        QVERIFY(dataBox()->toPlainText().isEmpty());
        QCOMPARE(fileLabel()->text(), QStringLiteral("New File"));
        QVERIFY(area()->text().isEmpty());
        QCOMPARE(window->focusWidget(), dataBox());
        QVERIFY(messages().shown.isEmpty());
    }

    void tabMovesOnToTheButton() {
        // QApplication::focusWidget reports a widget only while one of the application's windows
        // is active, so the test waits for activation before pressing Tab.
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        dataBox()->setFocus();
        QTest::keyClick(dataBox(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(),
                 window->findChild<QPushButton*>(QStringLiteral("Command3D1")));
        // Tab must move the focus and not also leave a tab character in the text.
        QVERIFY(dataBox()->toPlainText().isEmpty());
    }

    // Closing has to end with the panel open in both cases, whether it was there already or must
    // be created.
    void closeShowsTheGeometryPanelAndDiscardsTheBox_data() {
        QTest::addColumn<bool>("panelOpen");
        QTest::newRow("panel open") << true;
        QTest::newRow("panel closed") << false;
    }

    void closeShowsTheGeometryPanelAndDiscardsTheBox() {
        QFETCH(bool, panelOpen);
        if (panelOpen) {
            GeometryPanel::open(fx->context);
        }
        dataBox()->setPlainText(Square);

        QVERIFY(chooseMenuItem(window, {"&File", "&Close"}));

        QVERIFY(fx->window(QStringLiteral("IRRPOLY")) == nullptr);
        QVERIFY(fx->window(QStringLiteral("GEOTRIG")) != nullptr);
        // Unsaved text is dropped without a question.
        QVERIFY(messages().shown.isEmpty());
        // The old pointer refers to the closed window, so it is replaced before dataBox is called
        // again. The empty box shows that a reopened window starts anew.
        window = IrregularPolygonWindow::open(fx->context);
        QVERIFY(dataBox()->toPlainText().isEmpty());
    }

    // The texts are compared whole, including the \r\n\r\n paragraph breaks, so a change of
    // wording in the window needs the same change here.
    void helpTexts_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("entering your data")
            << "&Entering your data"
            << "Entering Data"
            << "You must first determine the X,Y coordinates of each vertice (or point) of the "
               "polygon; up to 500 vertices are permitted. HINT: Draw the polygon on a piece of "
               "graph paper and read the X,Y values from the graph.\r\n\r\nEnter the X,Y values "
               "in the cyan box labled VERTICES OF THE POLYGON. Use one line for each data (X,Y) "
               "pair; place a space or a comma between X and Y. For example, 10 vertices will "
               "occupy 10 lines; each line will contain two numbers (X,Y).\r\n\r\nWhen "
               "finished, click on the COMPUTE button; the area of the irregular polygon will "
               "then be displayed.";
        QTest::newRow("save or open file")
            << "&Save or Open File"
            << "Saving or Recalling a File"
            << "To save your data file, click on FILE and then on SAVE FILE. To recall a "
               "previously saved file, click on FILE and then on OPEN FILE.";
    }

    void helpTexts() {
        QFETCH(QString, item);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QVERIFY(chooseMenuItem(window, {"&Help", item}));
        QCOMPARE(messages().shown.size(), 1);
        const Message& shown = messages().shown.front();
        QCOMPARE(shown.title, title);
        QCOMPARE(shown.text, text);
        QCOMPARE(shown.buttons, MessageButtons::Ok);
        // Help comes without an icon, unlike the refusals, which show an exclamation mark.
        QCOMPARE(shown.icon, MessageIcon::None);
    }

    void otherGroupsOpenItByName() {
        window->close();
        QVERIFY(fx->window(QStringLiteral("IRRPOLY")) == nullptr);
        // The navigator returns a plain QWidget, so the cast below checks that the name led to the
        // right class and not merely to some window.
        QWidget* opened = fx->context.navigator().moveTo(WindowName{"IRRPOLY"}, {});
        QVERIFY(qobject_cast<IrregularPolygonWindow*>(opened) != nullptr);
        QCOMPARE(fx->window(QStringLiteral("IRRPOLY")), opened);
        // The window this pointed to was closed above, and the test does not adopt the new one.
        window = nullptr;
    }

    void theUpperOtherButtonRaisesTheOpenWindowAsItWas() {
        dataBox()->setPlainText(Square);
        GeometryPanel* panel = GeometryPanel::open(fx->context);
        auto* button =
            byAccessibleName<QPushButton>(panel, QStringLiteral("Irregular Polygon with N Sides"));
        QTest::mouseClick(button, Qt::LeftButton);
        // Comparing pointers shows that the open window was reused. The typed text below confirms
        // that it was not reset either.
        QCOMPARE(fx->window<IrregularPolygonWindow>(QStringLiteral("IRRPOLY")), window);
        QCOMPARE(dataBox()->toPlainText(), Square);
    }
};

// Supplies main with an application object and runs the private slots as tests. The class is
// declared in a source file, so its generated meta-object code has to be included after it.
QTEST_MAIN(PolygonWindowTest)
#include "polygon_window_test.moc"
