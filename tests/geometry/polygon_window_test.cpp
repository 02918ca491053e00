#include "geometry/geometry_panel.hpp"
#include "geometry/irregular_polygon_window.hpp"
#include "window_fixture.hpp"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

using namespace quantera;
using namespace quantera::geometry;
using Step = RecordingFileSystem::Step;

namespace {

const QString Documents = QStringLiteral("/home/user/Documents/");
const QString Square = QStringLiteral("0 0\n4 0\n4 4\n0 4");

} // namespace

class PolygonWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture> fx;
    IrregularPolygonWindow* window = nullptr;

    QPlainTextEdit* dataBox() {
        return byAccessibleName<QPlainTextEdit>(window, QStringLiteral("Vertices of the Polygon"));
    }
    QLabel* fileLabel() { return window->findChild<QLabel*>(QStringLiteral("FNameLBL")); }
    QLineEdit* area() {
        return byAccessibleName<QLineEdit>(window, QStringLiteral("Area of the Polygon"));
    }
    RecordingMessageBoxes& messages() { return fx->platform.messages; }
    RecordingFileSystem& disk() { return fx->platform.files; }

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

    void choose(const QString& folder, const QString& name) {
        fx->platform.fileDialogs.answers = {{folder, name}};
    }

private slots:
    void init() {
        fx = std::make_unique<WindowFixture>();
        window = IrregularPolygonWindow::open(fx->context);
    }
    void cleanup() {
        window = nullptr;
        fx.reset();
    }

    void opensInItsDesignState() {
        QCOMPARE(window->objectName(), QStringLiteral("IRRPOLY"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Irregular Polygon with N Sides"));
        QVERIFY(dataBox() != nullptr);
        QCOMPARE(dataBox()->objectName(), QStringLiteral("FileTextBox"));
        QVERIFY(dataBox()->toPlainText().isEmpty());
        QVERIFY(!dataBox()->isReadOnly());
        QCOMPARE(dataBox()->palette().color(QPalette::Base), QColor(Qt::cyan));
        QCOMPARE(dataBox()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(dataBox()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(fileLabel()->text(), QStringLiteral("New File"));
        QCOMPARE(dataBox()->accessibleDescription(), QStringLiteral("New File"));
        QVERIFY(area() != nullptr);
        QCOMPARE(area()->objectName(), QStringLiteral("LAREA"));
        QVERIFY(area()->isReadOnly());
        QVERIFY(area()->text().isEmpty());
        auto* button = window->findChild<QPushButton*>(QStringLiteral("Command3D1"));
        QCOMPARE(button->text(), QStringLiteral("Compute  Polygon Area"));
    }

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

    void menusAreThoseOfTheWindow() {
        const auto captions = [this](const QString& menu) {
            QStringList items;
            for (QAction* action : menuItem(window, {menu})->menu()->actions()) {
                items << (action->isSeparator() ? QStringLiteral("-") : action->text());
            }
            return items;
        };
        QStringList bar;
        for (QAction* action : window->findChild<QMenuBar*>()->actions()) {
            bar << action->text();
        }
        QCOMPARE(bar, (QStringList{"&File", "&Edit", "&Help"}));
        QCOMPARE(captions("&File"), (QStringList{"&Open", "&Save", "-", "C&lear", "-", "&Close"}));
        QCOMPARE(captions("&Edit"), (QStringList{"&Cut", "C&opy", "&Paste", "&Del"}));
        QCOMPARE(captions("&Help"), (QStringList{"&Entering your data", "&Save or Open File"}));
    }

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
        QTest::keyClicks(dataBox(), QString(vertices).replace('\n', '\r'));
        QCOMPARE(dataBox()->toPlainText(), vertices);
        compute();
        QCOMPARE(area()->text(), shown);
        QVERIFY(messages().shown.isEmpty());
        QCOMPARE(fx->platform.cursor.timesShown(), 1);
        QVERIFY(!fx->platform.cursor.busy());
        QCOMPARE(dataBox()->toPlainText(), vertices);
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
        QCOMPARE(dataBox()->blockCount(), 100001);
        QCOMPARE(fx->platform.cursor.timesShown(), 1);
        compute();
        QCOMPARE(area()->text(), QStringLiteral("49999."));
        QCOMPARE(fx->platform.cursor.timesShown(), 2);
        QVERIFY(!fx->platform.cursor.busy());
        QVERIFY(messages().shown.isEmpty());
    }

    void refusalsKeepTheBoxAndTheArea_data() {
        QTest::addColumn<QString>("vertices");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        const QString fileError = QStringLiteral("This is not a valid X,Y data file. Please edit "
                                                 "this file or get another file.");
        const QString badPoint = QStringLiteral(
            "At least one of your data points contains a non-numeric character which cannot "
            "be properly processed. Please review your file.");
        const QString tooFew = QStringLiteral("At least THREE data pairs are required.");
        QTest::newRow("empty box") << ""
                                   << "There is no data displayed."
                                   << "Empty Display";
        QTest::newRow("a single blank") << " " << tooFew << "Insufficient data";
        QTest::newRow("blank lines only") << "\n  \n\n" << tooFew << "Insufficient data";
        QTest::newRow("two vertices") << "0 0\n4 0" << tooFew << "Insufficient data";
        QTest::newRow("a lone number") << "0 0\n7\n4 4\n0 4" << fileError << "File Error";
        QTest::newRow("a tab between X and Y") << "0 0\n4\t0\n4 4" << fileError << "File Error";
        QTest::newRow("a semicolon") << "0 0\n4; 0\n4 4" << badPoint << "Bad Data Point(s)";
    }

    void refusalsKeepTheBoxAndTheArea() {
        QFETCH(QString, vertices);
        QFETCH(QString, text);
        QFETCH(QString, title);
        computeTheSquare();
        dataBox()->setPlainText(vertices);

        compute();

        QCOMPARE(messages().shown.size(), 1);
        const Message& shown = messages().shown.front();
        QCOMPARE(shown.text, text);
        QCOMPARE(shown.title, title);
        QCOMPARE(shown.icon, MessageIcon::Exclamation);
        QCOMPARE(shown.buttons, MessageButtons::Ok);
        QCOMPARE(dataBox()->toPlainText(), vertices);
        QCOMPARE(area()->text(), QStringLiteral("16."));
        QVERIFY(!fx->platform.cursor.busy());
    }

    void editingTheBoxKeepsTheArea() {
        computeTheSquare();
        QTest::keyClicks(dataBox(), QStringLiteral("9"));
        QCOMPARE(area()->text(), QStringLiteral("16."));
    }

    void saveWritesTheBoxAndShowsTheName() {
        dataBox()->setPlainText(Square);
        fx->platform.inputs.answers = {QStringLiteral("  Square.txt ")};

        QVERIFY(chooseMenuItem(window, {"&File", "&Save"}));

        QCOMPARE(fx->platform.inputs.asked.size(), 1);
        QCOMPARE(fx->platform.inputs.asked.front().prompt, QStringLiteral("Save As:"));
        QCOMPARE(fx->platform.inputs.asked.front().title, QStringLiteral("File name."));
        QCOMPARE(disk().files.value(Documents + "Square.txt"),
                 QByteArray("0 0\r\n4 0\r\n4 4\r\n0 4\r\n"));
        QCOMPARE(fileLabel()->text(), QStringLiteral("Square.txt"));
        QCOMPARE(dataBox()->accessibleDescription(), QStringLiteral("Square.txt"));
        QCOMPARE(dataBox()->toPlainText(), Square);
        QVERIFY(messages().shown.isEmpty());
    }

    void saveOverAnExistingFileAsksFirst_data() {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<QByteArray>("onDisk");
        QTest::addColumn<QString>("label");
        QTest::newRow("OK overwrites")
            << MessageAnswer::Ok << QByteArray("0 0\r\n4 0\r\n4 4\r\n0 4\r\n") << "v.txt";
        QTest::newRow("Cancel keeps the old file")
            << MessageAnswer::Cancel << QByteArray("old\r\n") << "New File";
    }

    void saveOverAnExistingFileAsksFirst() {
        QFETCH(MessageAnswer, answer);
        QFETCH(QByteArray, onDisk);
        QFETCH(QString, label);
        disk().files.insert(Documents + "v.txt", "old\r\n");
        dataBox()->setPlainText(Square);
        fx->platform.inputs.answers = {QStringLiteral("v.txt")};
        messages().answers = {answer};

        QVERIFY(chooseMenuItem(window, {"&File", "&Save"}));

        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown.front().title, QStringLiteral("File Message"));
        QVERIFY(messages().shown.front().text.contains(QStringLiteral("already exists on disk.")));
        QCOMPARE(disk().files.value(Documents + "v.txt"), onDisk);
        QCOMPARE(fileLabel()->text(), label);
        QCOMPARE(dataBox()->toPlainText(), Square);
    }

    void aSaveRetriedWithOkTwiceThenCancelledWritesNothing() {
        dataBox()->setPlainText(Square);
        fx->platform.inputs.answers = {QStringLiteral("v.txt")};
        disk().failNext(Step::WriteText, DiskError::NotReady, 5);
        messages().answers = {MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::Cancel};

        QVERIFY(chooseMenuItem(window, {"&File", "&Save"}));

        QCOMPARE(disk().callsOf(Step::WriteText), 3);
        QCOMPARE(messages().shown.size(), 3);
        for (const Message& shown : messages().shown) {
            QCOMPARE(shown.text, QStringLiteral("Insert a disk in the drive and close the door."));
            QCOMPARE(shown.title, QStringLiteral("Disk Error"));
        }
        QVERIFY(!disk().files.contains(Documents + "v.txt"));
        QCOMPARE(fileLabel()->text(), QStringLiteral("New File"));
        QCOMPARE(dataBox()->toPlainText(), Square);
    }

    void aSaveRetriedWithOkSucceedsWhenTheDiskIsBack() {
        dataBox()->setPlainText(Square);
        fx->platform.inputs.answers = {QStringLiteral("v.txt")};
        disk().failNext(Step::WriteText, DiskError::NotReady, 2);
        messages().answers = {MessageAnswer::Ok, MessageAnswer::Ok};

        QVERIFY(chooseMenuItem(window, {"&File", "&Save"}));

        QCOMPARE(disk().callsOf(Step::WriteText), 3);
        QVERIFY(disk().files.contains(Documents + "v.txt"));
        QCOMPARE(fileLabel()->text(), QStringLiteral("v.txt"));
    }

    void aFullDiskEndsTheSave_data() {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("Yes") << MessageAnswer::Yes;
        QTest::newRow("No") << MessageAnswer::No;
        QTest::newRow("Cancel") << MessageAnswer::Cancel;
    }

    void aFullDiskEndsTheSave() {
        QFETCH(MessageAnswer, answer);
        disk().files.insert(Documents + "v.txt", "old\r\n");
        dataBox()->setPlainText(Square);
        fx->platform.inputs.answers = {QStringLiteral("v.txt")};
        disk().failNext(Step::WriteText, DiskError::DiskFull);
        messages().answers = {MessageAnswer::Ok, answer};

        QVERIFY(chooseMenuItem(window, {"&File", "&Save"}));

        QCOMPARE(messages().shown.size(), 2);
        const Message& full = messages().shown.back();
        QCOMPARE(full.text, QStringLiteral("Disk is full. Continue?"));
        QCOMPARE(full.buttons, MessageButtons::YesNoCancel);
        QCOMPARE(full.icon, MessageIcon::Question);
        QCOMPARE(disk().callsOf(Step::WriteText), 1);
        QCOMPARE(disk().files.value(Documents + "v.txt"), QByteArray("old\r\n"));
        QCOMPARE(fileLabel()->text(), QStringLiteral("New File"));
        QCOMPARE(dataBox()->toPlainText(), Square);
    }

    void openLoadsTheFileAndItsName() {
        disk().files.insert("/data/square.txt", "0 0\r\n4 0\r\n4 4\r\n0 4\r\n");
        choose("/data/", "square.txt");

        QVERIFY(chooseMenuItem(window, {"&File", "&Open"}));

        QCOMPARE(fx->platform.fileDialogs.asked.size(), 1);
        QCOMPARE(fx->platform.fileDialogs.asked.front().title, QStringLiteral("Open File"));
        QCOMPARE(dataBox()->toPlainText(), Square + '\n');
        QCOMPARE(fileLabel()->text(), QStringLiteral("square.txt"));
        QCOMPARE(dataBox()->accessibleDescription(), QStringLiteral("square.txt"));
        QVERIFY(messages().shown.isEmpty());
        compute();
        QCOMPARE(area()->text(), QStringLiteral("16."));
    }

    void openOfAFilledBoxOffersToSaveIt_data() {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Yes saves the box first") << MessageAnswer::Yes << true;
        QTest::newRow("No lets the box go") << MessageAnswer::No << false;
    }

    void openOfAFilledBoxOffersToSaveIt() {
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, saved);
        disk().files.insert("/data/tri.txt", "0 0\r\n4 0\r\n4 3\r\n");
        dataBox()->setPlainText(Square);
        messages().answers = {answer};
        fx->platform.inputs.answers = {QStringLiteral("kept.txt")};
        choose("/data/", "tri.txt");

        QVERIFY(chooseMenuItem(window, {"&File", "&Open"}));

        QCOMPARE(messages().shown.front().text, QStringLiteral("Do you want to save this text?"));
        QCOMPARE(messages().shown.front().title, QStringLiteral("Please respond."));
        QCOMPARE(messages().shown.front().buttons, MessageButtons::YesNo);
        QCOMPARE(disk().files.contains(Documents + "kept.txt"), saved);
        if (saved) {
            QCOMPARE(disk().files.value(Documents + "kept.txt"),
                     QByteArray("0 0\r\n4 0\r\n4 4\r\n0 4\r\n"));
        }
        QCOMPARE(dataBox()->toPlainText(), QStringLiteral("0 0\n4 0\n4 3\n"));
        QCOMPARE(fileLabel()->text(), QStringLiteral("tri.txt"));
    }

    void cancelInTheOpenDialogLeavesTheBoxEmptyAndTheLabel() {
        disk().files.insert("/data/square.txt", "0 0\r\n");
        choose("/data/", "square.txt");
        QVERIFY(chooseMenuItem(window, {"&File", "&Open"}));
        dataBox()->setPlainText(Square);
        messages().answers = {MessageAnswer::No};

        QVERIFY(chooseMenuItem(window, {"&File", "&Open"}));

        QCOMPARE(fx->platform.fileDialogs.asked.size(), 2);
        QVERIFY(dataBox()->toPlainText().isEmpty());
        QCOMPARE(fileLabel()->text(), QStringLiteral("square.txt"));
    }

    void cancelInTheOpenDialogOfAnEmptyBoxDoesNothing() {
        QVERIFY(chooseMenuItem(window, {"&File", "&Open"}));
        QCOMPARE(fx->platform.fileDialogs.asked.size(), 1);
        QVERIFY(messages().shown.isEmpty());
        QVERIFY(disk().calls.isEmpty());
        QCOMPARE(fileLabel()->text(), QStringLiteral("New File"));
        QVERIFY(fx->context.state().files.currentFileName.empty());
    }

    void openOffersToCreateAMissingFile_data() {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<QString>("label");
        QTest::newRow("OK creates it") << MessageAnswer::Ok << "new.txt";
        QTest::newRow("Cancel creates nothing") << MessageAnswer::Cancel << "New File";
    }

    void openOffersToCreateAMissingFile() {
        QFETCH(MessageAnswer, answer);
        QFETCH(QString, label);
        choose("/data/", "new.txt");
        messages().answers = {answer};

        QVERIFY(chooseMenuItem(window, {"&File", "&Open"}));

        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown.front().text,
                 QStringLiteral("The file /data/new.txt doesn't exist.\r\nWould you like to "
                                "create and edit it?\r\n\r\nChoose OK to create the file, Cancel "
                                "to stop."));
        QCOMPARE(disk().files.contains("/data/new.txt"), answer == MessageAnswer::Ok);
        QVERIFY(dataBox()->toPlainText().isEmpty());
        QCOMPARE(fileLabel()->text(), label);
    }

    // A long file fills the box between events; Compute at once still reads every line.
    void computeRightAfterOpeningALongFileReadsEveryLine() {
        QByteArray data = "0 0\r\n4 0\r\n";
        data += QByteArray("4 4\r\n").repeated(11000);
        data += "0 4\r\n";
        disk().files.insert("/data/long.txt", data);
        choose("/data/", "long.txt");

        QVERIFY(chooseMenuItem(window, {"&File", "&Open"}));
        compute();

        QCOMPARE(area()->text(), QStringLiteral("16."));
        QCOMPARE(dataBox()->blockCount(), 11004);
    }

    void aPasteRightAfterOpeningALongFileCanBeUndone() {
        const QByteArray data = QByteArray("1 1\r\n").repeated(5000);
        disk().files.insert("/data/long.txt", data);
        choose("/data/", "long.txt");
        fx->platform.clipboard.setText(QStringLiteral("7 7\n"));

        QVERIFY(chooseMenuItem(window, {"&File", "&Open"}));
        QVERIFY(chooseMenuItem(window, {"&Edit", "&Paste"}));
        QCOMPARE(dataBox()->blockCount(), 5002);
        dataBox()->undo();

        QCOMPARE(dataBox()->toPlainText(), QString::fromLatin1(data).remove('\r'));
    }

    void openTakesFilesUpTo60000Bytes_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("60000 bytes") << 60000 << true;
        QTest::newRow("60001 bytes") << 60001 << false;
    }

    void openTakesFilesUpTo60000Bytes() {
        QFETCH(int, size);
        QFETCH(bool, loaded);
        // Lines "1 1" and CR LF; the first one longer by what the size needs.
        QByteArray data = "1 1" + QByteArray(size % 5, '1') + "\r\n";
        data += QByteArray("1 1\r\n").repeated(size / 5 - 1);
        QCOMPARE(data.size(), size);
        disk().files.insert("/data/big.txt", data);
        choose("/data/", "big.txt");

        QVERIFY(chooseMenuItem(window, {"&File", "&Open"}));

        if (loaded) {
            QVERIFY(messages().shown.isEmpty());
            QVERIFY(dataBox()->toPlainText().startsWith("1 1"));
            QTRY_COMPARE(dataBox()->blockCount(), 12001);
            QCOMPARE(fileLabel()->text(), QStringLiteral("big.txt"));
        } else {
            QCOMPARE(messages().shown.size(), 1);
            QCOMPARE(messages().shown.front().text,
                     QStringLiteral("Sorry your file is too large to edit."));
            QCOMPARE(messages().shown.front().title, QStringLiteral("File Too Big"));
            QCOMPARE(messages().shown.front().icon, MessageIcon::Stop);
            QVERIFY(dataBox()->toPlainText().isEmpty());
            QCOMPARE(fileLabel()->text(), QStringLiteral("New File"));
        }
    }

    void clearEmptiesTheBoxTheNameAndTheArea() {
        disk().files.insert("/data/square.txt", "0 0\r\n4 0\r\n4 4\r\n0 4\r\n");
        choose("/data/", "square.txt");
        QVERIFY(chooseMenuItem(window, {"&File", "&Open"}));
        compute();
        QCOMPARE(area()->text(), QStringLiteral("16."));
        area()->setFocus();

        QVERIFY(chooseMenuItem(window, {"&File", "C&lear"}));

        QVERIFY(dataBox()->toPlainText().isEmpty());
        QCOMPARE(fileLabel()->text(), QStringLiteral("New File"));
        QCOMPARE(dataBox()->accessibleDescription(), QStringLiteral("New File"));
        QVERIFY(area()->text().isEmpty());
        QCOMPARE(window->focusWidget(), dataBox());
        QVERIFY(messages().shown.isEmpty());
    }

    void cutAndCopyPutTheSelectionOnTheClipboard_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("left");
        QTest::newRow("cut") << "&Cut"
                             << "0 0\n 4\n0 4";
        QTest::newRow("copy") << "C&opy" << Square;
    }

    void cutAndCopyPutTheSelectionOnTheClipboard() {
        QFETCH(QString, item);
        QFETCH(QString, left);
        dataBox()->setPlainText(Square);
        select(dataBox(), 4, 5);

        QVERIFY(chooseMenuItem(window, {"&Edit", item}));

        QCOMPARE(fx->platform.clipboard.text(), QStringLiteral("4 0\n4"));
        QCOMPARE(dataBox()->toPlainText(), left);
    }

    void pasteReplacesTheSelection_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("lines ending with LF") << "5 1\n6 2";
        QTest::newRow("lines ending with CR LF") << "5 1\r\n6 2";
        QTest::newRow("lines ending with CR") << "5 1\r6 2";
    }

    void pasteReplacesTheSelection() {
        QFETCH(QString, clipboard);
        dataBox()->setPlainText(Square);
        select(dataBox(), 4, 3);
        fx->platform.clipboard.setText(clipboard);

        QVERIFY(chooseMenuItem(window, {"&Edit", "&Paste"}));

        QCOMPARE(dataBox()->toPlainText(), QStringLiteral("0 0\n5 1\n6 2\n4 4\n0 4"));
        QCOMPARE(fx->platform.clipboard.text(), clipboard);
    }

    void pasteInsertsAtTheCaret() {
        dataBox()->setPlainText(Square);
        select(dataBox(), 3, 0);
        fx->platform.clipboard.setText(QStringLiteral("\n1 1"));

        QVERIFY(chooseMenuItem(window, {"&Edit", "&Paste"}));

        QCOMPARE(dataBox()->toPlainText(), QStringLiteral("0 0\n1 1\n4 0\n4 4\n0 4"));
    }

    void delRemovesTheSelectionOnly() {
        dataBox()->setPlainText(Square);
        fx->platform.clipboard.setText(QStringLiteral("kept"));
        select(dataBox(), 0, 4);

        QVERIFY(chooseMenuItem(window, {"&Edit", "&Del"}));

        QCOMPARE(dataBox()->toPlainText(), QStringLiteral("4 0\n4 4\n0 4"));
        QCOMPARE(fx->platform.clipboard.text(), QStringLiteral("kept"));
    }

    void clipboardKeysGoThroughThePlatform() {
        dataBox()->setPlainText(Square);
        select(dataBox(), 0, 3);
        QTest::keyClick(dataBox(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(fx->platform.clipboard.text(), QStringLiteral("0 0"));
        QTest::keyClick(dataBox(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(dataBox(), Qt::Key_Return);
        QTest::keyClick(dataBox(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(dataBox()->toPlainText(), Square + QStringLiteral("\n0 0"));
        select(dataBox(), 0, 4);
        QTest::keyClick(dataBox(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(fx->platform.clipboard.text(), QStringLiteral("0 0\n"));
        QCOMPARE(dataBox()->toPlainText(), QStringLiteral("4 0\n4 4\n0 4\n0 0"));
    }

    void theBoxOwnContextMenuGoesThroughThePlatform() {
        dataBox()->setPlainText(Square);
        select(dataBox(), 0, 3);
        emit dataBox()->customContextMenuRequested(QPoint(4, 4));
        auto* menu = dataBox()->findChild<QMenu*>();
        QVERIFY(menu != nullptr);
        QStringList items;
        QAction* copy = nullptr;
        for (QAction* action : menu->actions()) {
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (action->text() == QStringLiteral("&Copy")) {
                copy = action;
            }
        }
        QCOMPARE(items, (QStringList{"&Undo", "&Redo", "-", "Cu&t", "&Copy", "&Paste", "&Delete",
                                     "-", "Select &All"}));
        copy->trigger();
        QCOMPARE(fx->platform.clipboard.text(), QStringLiteral("0 0"));
        menu->close();
    }

    void aLongFileNameDoesNotWidenTheWindow() {
        const int width = window->minimumSizeHint().width();
        const QString name = QString(300, 'n') + QStringLiteral(".txt");
        disk().files.insert("/data/" + name, "1 1\r\n");
        choose("/data/", name);

        QVERIFY(chooseMenuItem(window, {"&File", "&Open"}));

        QCOMPARE(fileLabel()->text(), name);
        QCOMPARE(dataBox()->accessibleDescription(), name);
        QCOMPARE(window->minimumSizeHint().width(), width);
    }

    void editingTheBoxKeepsTheFileName() {
        disk().files.insert("/data/square.txt", "0 0\r\n4 0\r\n4 4\r\n0 4\r\n");
        choose("/data/", "square.txt");
        QVERIFY(chooseMenuItem(window, {"&File", "&Open"}));
        QTest::keyClicks(dataBox(), QStringLiteral("1 1\r"));
        QCOMPARE(fileLabel()->text(), QStringLiteral("square.txt"));
    }

    void tabMovesOnToTheButton() {
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        dataBox()->setFocus();
        QTest::keyClick(dataBox(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(),
                 window->findChild<QPushButton*>(QStringLiteral("Command3D1")));
        QVERIFY(dataBox()->toPlainText().isEmpty());
    }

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
        QVERIFY(messages().shown.isEmpty());
        window = IrregularPolygonWindow::open(fx->context);
        QVERIFY(dataBox()->toPlainText().isEmpty());
    }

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
        QCOMPARE(shown.icon, MessageIcon::None);
    }

    void otherGroupsOpenItByName() {
        window->close();
        QVERIFY(fx->window(QStringLiteral("IRRPOLY")) == nullptr);
        QWidget* opened = fx->context.navigator().moveTo(QStringLiteral("IRRPOLY"), {});
        QVERIFY(qobject_cast<IrregularPolygonWindow*>(opened) != nullptr);
        QCOMPARE(fx->window(QStringLiteral("IRRPOLY")), opened);
        window = nullptr;
    }

    void theUpperOtherButtonRaisesTheOpenWindowAsItWas() {
        dataBox()->setPlainText(Square);
        GeometryPanel* panel = GeometryPanel::open(fx->context);
        auto* button =
            byAccessibleName<QPushButton>(panel, QStringLiteral("Irregular Polygon with N Sides"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(fx->window<IrregularPolygonWindow>(QStringLiteral("IRRPOLY")), window);
        QCOMPARE(dataBox()->toPlainText(), Square);
    }
};

QTEST_MAIN(PolygonWindowTest)
#include "polygon_window_test.moc"
