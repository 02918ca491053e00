/*
 * Drives a data box in a shown window through its menus, keys, drops and context menu, and
 * compares the box, the file-name label and the state of the files with what the recording
 * platform took down. A test first scripts what the user and the disk will answer, then acts, then
 * reads the records; the script has to come first because a menu choice runs through its dialogs
 * and messages before it returns. Text has LF in the box and CR LF on disk and in text(), so many
 * expected values differ by those bytes alone. Long files reach the box in parts, and several
 * tests act while it is still filling.
 */
#include "data_box_host.hpp"
#include "data_box_menus.hpp"
#include "services/data_box.hpp"
#include "window_fixture.hpp"

#include <QAccessible>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

using namespace quantera;
using Step = RecordingFileSystem::Step;

namespace {

// The folder in which a bare name typed at the "Save As:" prompt ends up in these tests.
const QString Documents = QStringLiteral("/home/user/Documents/");
// Has no line end after its last line, unlike SquareFile. Saving adds that CR LF, and opening the
// file again gives Square plus one LF, which lets a test tell loaded text from text it set itself.
const QString Square = QStringLiteral("0 0\n4 0\n4 4\n0 4");
const QByteArray SquareFile = "0 0\r\n4 0\r\n4 4\r\n0 4\r\n";

// Numbered lines "k k" with CR LF, more than the box shows at once.
QByteArray longFile(int lines) {
    QByteArray data;
    for (int line = 1; line <= lines; ++line) {
        data += QByteArray::number(line) + ' ' + QByteArray::number(line) + "\r\n";
    }
    return data;
}

// The text a fully loaded box holds for a file. The last CR LF leaves an LF, after which the box
// counts one more, empty block: a file of 5000 lines gives 5001 blocks.
QString boxTextOf(const QByteArray& file) {
    return QString::fromLatin1(file).remove('\r');
}

} // namespace

// Qt Test runs the private slots by name: a slot ending in _data supplies the rows for the slot
// without that ending, and init and cleanup surround each run, so every row starts with a new
// window and new records.
class DataBoxTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture> fx;
    // Built on fx->context, so it must go before fx does; declared after it, it is also destroyed
    // first when the members are.
    std::unique_ptr<DataBoxHost> window;

    DataBox* data() { return window->data; }
    QPlainTextEdit* box() { return window->data->box(); }
    // What a screen reader says for the box when it takes the focus.
    QString spokenName() {
        return QAccessible::queryAccessibleInterface(box())->text(QAccessible::Name);
    }
    // Looked up by object name at each call, since the window is a new one for every test.
    QLabel* fileLabel() { return window->findChild<QLabel*>(QStringLiteral("FNameLBL")); }
    RecordingMessageBoxes& messages() { return fx->platform.messages; }
    RecordingFileSystem& disk() { return fx->platform.files; }
    // The same state the data box was given by DataBoxHost, so a test reads here what opening a
    // file wrote.
    FileState& files() { return fx->context.state().files; }

    // Replaces the whole script by one answer. An Open that finds no answer left counts as Cancel,
    // which the cancel tests rely on.
    void choose(const QString& folder, const QString& name) {
        fx->platform.fileDialogs.answers = {{folder, name}};
    }

    void openLongFile(int lines) {
        disk().files.insert("/data/long.txt", longFile(lines));
        choose("/data/", "long.txt");
        QVERIFY(chooseMenuItem(window.get(), {"&File", "&Open"}));
        // Makes sure the box is still filling, or the tests of that moment would prove nothing. A
        // failed check here leaves only this helper: the test that called it is marked as failed
        // but goes on.
        QVERIFY(box()->blockCount() < lines);
    }

    // The drag of `mime` onto the box and its drop, as a file manager or another program
    // drops it; the file opens once the drop is over. Whether the box took it as a copy.
    bool drop(const QMimeData& mime, Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction) {
        // Sent to the viewport, as that is the widget of a scroll area on which drags arrive.
        QDragEnterEvent enter(QPoint(4, 4), actions, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box()->viewport(), &enter);
        QDropEvent event(QPointF(4, 4), actions, &mime, Qt::LeftButton, Qt::NoModifier);
        // Cleared so that an accepted event at the end can only come from the handling of the
        // drop.
        event.setAccepted(false);
        QApplication::sendEvent(box()->viewport(), &event);
        // Delivers the calls queued for the data box during the drop, and no other events. The
        // file is opened by such a call, so without this line the checks after a drop would run
        // too early.
        QCoreApplication::sendPostedEvents(data(), QEvent::MetaCall);
        // An accepted drop with another action than copy also gives false.
        return event.isAccepted() && event.dropAction() == Qt::CopyAction;
    }

    bool dropUrls(const QList<QUrl>& urls) {
        QMimeData mime;
        mime.setUrls(urls);
        return drop(mime);
    }

    // A line of a text whose first line and refused line are far wider than the box.
    static QString lineOfWideText(int line, int refused) {
        if (line == refused) {
            return QStringLiteral("%1;").arg(line) + QString(400, '9');
        }
        return line == 1 ? QStringLiteral("1 ") + QString(400, '1')
                         : QStringLiteral("%1 1").arg(line);
    }

    // The line number counts from 1; begin and end are byte offsets into text(), with end one past
    // the last byte of the line and its CR LF left out.
    Refusal refusalOnLine(std::size_t number, std::size_t begin, std::size_t end) {
        return {"At least one of your data points contains a non-numeric character which cannot "
                "be properly processed. Please review your file.",
                "Bad Data Point(s)", MessageIcon::Exclamation, TextLine{number, begin, end}};
    }

private slots:
    void init() {
        fx = std::make_unique<WindowFixture>();
        window = std::make_unique<DataBoxHost>(fx->context);
        window->show();
    }
    // The reverse of init: the window still refers to the fixture's platform and state while it is
    // being destroyed.
    void cleanup() {
        window.reset();
        fx.reset();
    }

    void opensEmptyAndCyanUnderItsFileName() {
        QCOMPARE(box()->objectName(), QStringLiteral("FileTextBox"));
        QVERIFY(box()->toPlainText().isEmpty());
        QVERIFY(data()->isEmpty());
        QVERIFY(!box()->isReadOnly());
        QCOMPARE(box()->palette().color(QPalette::Base), QColor(Qt::cyan));
        QCOMPARE(box()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(box()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(fileLabel()->text(), QStringLiteral("New File"));
        // The spoken name joins the title DataBoxHost gives the box, "Data", to the text of the
        // label.
        QCOMPARE(spokenName(), QStringLiteral("Data: New File"));
    }

    // The file-name label is the box's label, and the box is named with the file: the name a
    // screen reader says when the box takes the focus follows each Save and Open.
    void theFileNameLabelNamesTheBox() {
        // Only an active window has a widget with the keyboard focus, which the search for the
        // focused child below depends on.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        box()->setPlainText(Square);
        fx->platform.inputs.answers = {QStringLiteral("Square.txt")};
        QVERIFY(chooseMenuItem(window.get(), {"&File", "&Save"}));
        box()->setFocus(Qt::TabFocusReason);

        // Starts from the window and asks for its focused child, the way a screen reader gets to
        // the box, instead of asking the box directly.
        QAccessibleInterface* focused =
            QAccessible::queryAccessibleInterface(window.get())->focusChild();
        QVERIFY(focused != nullptr);
        QCOMPARE(focused->object(), box());
        QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("Data: Square.txt"));
        // The file name is part of the name alone; a description would be read out in addition.
        QVERIFY(focused->text(QAccessible::Description).isEmpty());
        QCOMPARE(focused->role(), QAccessible::EditableText);
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(fileLabel());
        const auto labels = focused->relations(QAccessible::Label);
        // Each relation is a pair of an interface and its kind. Qt keeps one interface per object,
        // so comparing the pointers is enough to recognise the label.
        QVERIFY(std::any_of(labels.begin(), labels.end(),
                            [label](const auto& relation) { return relation.first == label; }));
    }

    void menusShowTheirShortcuts_data() {
        QTest::addColumn<QStringList>("item");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("clear") << QStringList{"&File", "C&lear"} << "";
        // The remaining rows come from the shared table, so a shortcut changed there changes the
        // expectation here.
        for (const DataBoxMenuKey& key : dataBoxMenuKeys()) {
            QTest::newRow(key.tag) << key.item << key.shortcut;
        }
    }

    void menusShowTheirShortcuts() {
        QFETCH(QStringList, item);
        QFETCH(QString, shortcut);
        // Does not depend on the row: the captions and their order are checked again with each
        // item.
        QCOMPARE(menuCaptions(window.get(), {"&Edit"}),
                 (QStringList{"&Cut", "C&opy", "&Paste", "&Del", "Paste from &Spreadsheet"}));
        QCOMPARE(menuItem(window.get(), item)->shortcut(), QKeySequence(shortcut));
    }

    void openAndSaveAnswerTheirKeys() {
        // Shortcuts are matched only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        box()->setPlainText(Square);
        fx->platform.inputs.answers = {QStringLiteral("v.txt")};
        QTest::keyClick(box(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(disk().files.value(Documents + "v.txt"), SquareFile);
        QCOMPARE(fileLabel()->text(), QStringLiteral("v.txt"));

        // The box is filled, so Ctrl+O first asks whether to save it; the No below answers that
        // question and the dialog answer comes after it.
        choose(Documents, "v.txt");
        messages().answers = {MessageAnswer::No};
        // Pressed on the button, while Ctrl+S above was pressed in the box: the keys belong to the
        // window's menu and work wherever the focus is.
        QTest::keyClick(window->button, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(fx->platform.fileDialogs.asked.size(), 1);
        // The LF at the end shows that the text was read from the file and is not the one set
        // above.
        QCOMPARE(box()->toPlainText(), Square + '\n');
    }

    void deleteFromTheMenuKeyRemovesTheSelection() {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        box()->setPlainText(Square);
        select(box(), 0, 4);
        // With the focus away from the box its own Delete key cannot act, so the removal must come
        // from the menu item. The four selected characters are "0 0" and its line end, so the
        // whole first line goes.
        window->button->setFocus();
        QTest::keyClick(window->button, Qt::Key_Delete);
        QCOMPARE(box()->toPlainText(), QStringLiteral("4 0\n4 4\n0 4"));
    }

    void saveWritesTheBoxAndShowsTheName() {
        box()->setPlainText(Square);
        // The blanks around the name are cut off before it is used for the file and the label.
        fx->platform.inputs.answers = {QStringLiteral("  Square.txt ")};

        QVERIFY(chooseMenuItem(window.get(), {"&File", "&Save"}));

        QCOMPARE(fx->platform.inputs.asked.size(), 1);
        QCOMPARE(fx->platform.inputs.asked.front().prompt, QStringLiteral("Save As:"));
        QCOMPARE(fx->platform.inputs.asked.front().title, QStringLiteral("File name."));
        QCOMPARE(disk().files.value(Documents + "Square.txt"), SquareFile);
        QCOMPARE(fileLabel()->text(), QStringLiteral("Square.txt"));
        QCOMPARE(spokenName(), QStringLiteral("Data: Square.txt"));
        // Saving adds the last line end to the file only; the box keeps its text as typed.
        QCOMPARE(box()->toPlainText(), Square);
        QVERIFY(messages().shown.isEmpty());
    }

    void saveOverAnExistingFileAsksFirst_data() {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<QByteArray>("onDisk");
        QTest::addColumn<QString>("label");
        QTest::newRow("OK overwrites") << MessageAnswer::Ok << SquareFile << "v.txt";
        QTest::newRow("Cancel keeps the old file")
            << MessageAnswer::Cancel << QByteArray("old\r\n") << "New File";
    }

    // Only one message is shown for either answer. After Cancel both the old bytes and the old
    // label remain: the box takes the new name only when the file has been written.
    void saveOverAnExistingFileAsksFirst() {
        QFETCH(MessageAnswer, answer);
        QFETCH(QByteArray, onDisk);
        QFETCH(QString, label);
        disk().files.insert(Documents + "v.txt", "old\r\n");
        box()->setPlainText(Square);
        fx->platform.inputs.answers = {QStringLiteral("v.txt")};
        messages().answers = {answer};

        QVERIFY(chooseMenuItem(window.get(), {"&File", "&Save"}));

        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown.front().title, QStringLiteral("File Message"));
        QVERIFY(messages().shown.front().text.contains(QStringLiteral("already exists on disk.")));
        QCOMPARE(disk().files.value(Documents + "v.txt"), onDisk);
        QCOMPARE(fileLabel()->text(), label);
        QCOMPARE(box()->toPlainText(), Square);
    }

    void aSaveRetriedWithOkTwiceThenCancelledWritesNothing() {
        box()->setPlainText(Square);
        fx->platform.inputs.answers = {QStringLiteral("v.txt")};
        // Five failures are more than the three tries made, so the save ends because of Cancel and
        // not because the disk came back.
        disk().failNext(Step::WriteText, DiskError::NotReady, 5);
        messages().answers = {MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::Cancel};

        QVERIFY(chooseMenuItem(window.get(), {"&File", "&Save"}));

        // The first try and one more for each OK.
        QCOMPARE(disk().callsOf(Step::WriteText), 3);
        QCOMPARE(messages().shown.size(), 3);
        for (const Message& shown : messages().shown) {
            QCOMPARE(shown.text, QStringLiteral("Insert a disk in the drive and close the door."));
            QCOMPARE(shown.title, QStringLiteral("Disk Error"));
        }
        QVERIFY(!disk().files.contains(Documents + "v.txt"));
        QCOMPARE(fileLabel()->text(), QStringLiteral("New File"));
        QCOMPARE(box()->toPlainText(), Square);
    }

    void aSaveRetriedWithOkSucceedsWhenTheDiskIsBack() {
        box()->setPlainText(Square);
        fx->platform.inputs.answers = {QStringLiteral("v.txt")};
        // Two failures use up the two OKs; the third write goes through, and the name appears in
        // the label only then.
        disk().failNext(Step::WriteText, DiskError::NotReady, 2);
        messages().answers = {MessageAnswer::Ok, MessageAnswer::Ok};

        QVERIFY(chooseMenuItem(window.get(), {"&File", "&Save"}));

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

    // The file exists already, so two messages come: OK agrees to overwrite it, and the row's
    // answer goes to the message about the full disk.
    void aFullDiskEndsTheSave() {
        QFETCH(MessageAnswer, answer);
        disk().files.insert(Documents + "v.txt", "old\r\n");
        box()->setPlainText(Square);
        fx->platform.inputs.answers = {QStringLiteral("v.txt")};
        disk().failNext(Step::WriteText, DiskError::DiskFull);
        messages().answers = {MessageAnswer::Ok, answer};

        QVERIFY(chooseMenuItem(window.get(), {"&File", "&Save"}));

        QCOMPARE(messages().shown.size(), 2);
        const Message& full = messages().shown.back();
        QCOMPARE(full.text, QStringLiteral("Disk is full. Continue?"));
        QCOMPARE(full.buttons, MessageButtons::YesNoCancel);
        QCOMPARE(full.icon, MessageIcon::Question);
        // One write for every answer: even Yes to "Continue?" does not try again, unlike OK after
        // a disk that was not ready.
        QCOMPARE(disk().callsOf(Step::WriteText), 1);
        // The failed write left the earlier contents in place, and the label below does not take
        // the new name.
        QCOMPARE(disk().files.value(Documents + "v.txt"), QByteArray("old\r\n"));
        QCOMPARE(fileLabel()->text(), QStringLiteral("New File"));
        QCOMPARE(box()->toPlainText(), Square);
    }

    void openLoadsTheFileAndItsName() {
        disk().files.insert("/data/square.txt", SquareFile);
        choose("/data/", "square.txt");

        QVERIFY(chooseMenuItem(window.get(), {"&File", "&Open"}));

        QCOMPARE(fx->platform.fileDialogs.asked.size(), 1);
        QCOMPARE(fx->platform.fileDialogs.asked.front().title, QStringLiteral("Open File"));
        // The CR LF pairs became LF, and the one after the last line is kept, which leaves an
        // empty line at the end of the box.
        QCOMPARE(box()->toPlainText(), Square + '\n');
        QCOMPARE(fileLabel()->text(), QStringLiteral("square.txt"));
        QCOMPARE(spokenName(), QStringLiteral("Data: square.txt"));
        QVERIFY(messages().shown.isEmpty());
    }

    // Open after its dialog and a file dropped on the box take the same road.
    void openingOverAFilledBoxOffersToSaveItFirst_data() {
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Open, Yes saves the box first") << false << MessageAnswer::Yes << true;
        QTest::newRow("Open, No lets the box go") << false << MessageAnswer::No << false;
        QTest::newRow("dropped, Yes saves the box first") << true << MessageAnswer::Yes << true;
        QTest::newRow("dropped, No lets the box go") << true << MessageAnswer::No << false;
    }

    void openingOverAFilledBoxOffersToSaveItFirst() {
        QFETCH(bool, dropped);
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, saved);
        disk().files.insert("/data/tri.txt", "0 0\r\n4 0\r\n4 3\r\n");
        box()->setPlainText(Square);
        messages().answers = {answer};
        // Scripted for every row but used only after Yes, when the save asks for a name.
        fx->platform.inputs.answers = {QStringLiteral("kept.txt")};
        if (dropped) {
            QVERIFY(dropUrls({QUrl::fromLocalFile("/data/tri.txt")}));
        } else {
            choose("/data/", "tri.txt");
            QVERIFY(chooseMenuItem(window.get(), {"&File", "&Open"}));
        }

        // The question about saving is the only message: writing the new file kept.txt asks
        // nothing more.
        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown.front().text, QStringLiteral("Do you want to save this text?"));
        QCOMPARE(messages().shown.front().title, QStringLiteral("Please respond."));
        QCOMPARE(messages().shown.front().buttons, MessageButtons::YesNo);
        QCOMPARE(disk().files.contains(Documents + "kept.txt"), saved);
        // value() gives an empty array for a file that is not there, which matches the rows
        // answered with No.
        QCOMPARE(disk().files.value(Documents + "kept.txt"), saved ? SquareFile : QByteArray());
        // Either answer goes on to load the new file; it only decides whether the old text is kept
        // on disk.
        QCOMPARE(box()->toPlainText(), QStringLiteral("0 0\n4 0\n4 3\n"));
        QCOMPARE(fileLabel()->text(), QStringLiteral("tri.txt"));
    }

    void cancelInTheOpenDialogLeavesTheBoxEmptyAndTheLabel() {
        disk().files.insert("/data/square.txt", "0 0\r\n");
        choose("/data/", "square.txt");
        // The box is empty at this first Open, so no question about saving comes and no message
        // answer is needed.
        QVERIFY(chooseMenuItem(window.get(), {"&File", "&Open"}));
        box()->setPlainText(Square);
        messages().answers = {MessageAnswer::No};

        // No dialog answer is left, so this Open is cancelled. The box has been emptied by then,
        // after the No and ahead of the dialog, while the label still names the file opened
        // before.
        QVERIFY(chooseMenuItem(window.get(), {"&File", "&Open"}));

        QCOMPARE(fx->platform.fileDialogs.asked.size(), 2);
        QVERIFY(box()->toPlainText().isEmpty());
        QCOMPARE(fileLabel()->text(), QStringLiteral("square.txt"));
    }

    void cancelInTheOpenDialogOfAnEmptyBoxDoesNothing() {
        // Nothing is scripted, so the dialog is cancelled. An empty box raises no question about
        // saving, and without a chosen file neither the disk nor the state is touched.
        QVERIFY(chooseMenuItem(window.get(), {"&File", "&Open"}));
        QCOMPARE(fx->platform.fileDialogs.asked.size(), 1);
        QVERIFY(messages().shown.isEmpty());
        QVERIFY(disk().calls.isEmpty());
        QCOMPARE(fileLabel()->text(), QStringLiteral("New File"));
        QVERIFY(files().currentFileName.empty());
    }

    void openOffersToCreateAMissingFile_data() {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<QString>("label");
        QTest::newRow("OK creates it") << MessageAnswer::Ok << "new.txt";
        QTest::newRow("Cancel creates nothing") << MessageAnswer::Cancel << "New File";
    }

    // The message names the full path, folder and file joined. OK creates an empty file and its
    // name goes into the label; Cancel leaves the disk and the label alone. The box is empty both
    // ways.
    void openOffersToCreateAMissingFile() {
        QFETCH(MessageAnswer, answer);
        QFETCH(QString, label);
        choose("/data/", "new.txt");
        messages().answers = {answer};

        QVERIFY(chooseMenuItem(window.get(), {"&File", "&Open"}));

        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown.front().text,
                 QStringLiteral("The file /data/new.txt doesn't exist.\r\nWould you like to "
                                "create and edit it?\r\n\r\nChoose OK to create the file, Cancel "
                                "to stop."));
        QCOMPARE(disk().files.contains("/data/new.txt"), answer == MessageAnswer::Ok);
        QVERIFY(box()->toPlainText().isEmpty());
        QCOMPARE(fileLabel()->text(), label);
    }

    // Both sides of the limit, once through the dialog and once through a drop, since each way in
    // must apply it.
    void openingTakesFilesUpTo60000Bytes_data() {
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("Open, 60000 bytes") << false << 60000 << true;
        QTest::newRow("Open, 60001 bytes") << false << 60001 << false;
        QTest::newRow("dropped, 60000 bytes") << true << 60000 << true;
        QTest::newRow("dropped, 60001 bytes") << true << 60001 << false;
    }

    void openingTakesFilesUpTo60000Bytes() {
        QFETCH(bool, dropped);
        QFETCH(int, size);
        QFETCH(bool, loaded);
        // Lines "1 1" and CR LF; the first one longer by what the size needs.
        QByteArray data = "1 1" + QByteArray(size % 5, '1') + "\r\n";
        data += QByteArray("1 1\r\n").repeated(size / 5 - 1);
        QCOMPARE(data.size(), size);
        disk().files.insert("/data/big.txt", data);
        if (dropped) {
            QVERIFY(dropUrls({QUrl::fromLocalFile("/data/big.txt")}));
        } else {
            choose("/data/", "big.txt");
            QVERIFY(chooseMenuItem(window.get(), {"&File", "&Open"}));
        }

        if (loaded) {
            QVERIFY(messages().shown.isEmpty());
            QVERIFY(box()->toPlainText().startsWith("1 1"));
            // 12000 lines and the empty one after the last line end. The count is waited for
            // because the box fills while events are processed; the check of its beginning above
            // needs no wait.
            QTRY_COMPARE(box()->blockCount(), 12001);
            QCOMPARE(fileLabel()->text(), QStringLiteral("big.txt"));
        } else {
            QCOMPARE(messages().shown.size(), 1);
            QCOMPARE(messages().shown.front().text,
                     QStringLiteral("Sorry your file is too large to edit."));
            QCOMPARE(messages().shown.front().title, QStringLiteral("File Too Big"));
            QCOMPARE(messages().shown.front().icon, MessageIcon::Stop);
            QVERIFY(box()->toPlainText().isEmpty());
            QCOMPARE(fileLabel()->text(), QStringLiteral("New File"));
        }
    }

    void textRightAfterOpeningALongFileHoldsEveryLine() {
        // 5000 lines come to 45 + 630 + 8100 + 44011 = 52786 bytes for numbers of one to four
        // digits, which stays under the limit of 60000 for opening.
        openLongFile(5000);
        // The box did not yet show every line when openLongFile returned, but text() must not hand
        // a shortened file to whoever reads the data.
        QCOMPARE(QString::fromStdString(data()->text()), QString::fromLatin1(longFile(5000)));
    }

    void aPasteRightAfterOpeningALongFileCanBeUndone() {
        fx->platform.clipboard.setText(QStringLiteral("7 7\n"));
        openLongFile(5000);

        QVERIFY(chooseMenuItem(window.get(), {"&Edit", "&Paste"}));
        // 5001 blocks for the file and one more for the pasted line, so the rest of the file was
        // in the box by the end of the paste.
        QCOMPARE(box()->blockCount(), 5002);
        // A single undo takes back the paste and nothing of the file: the parts added while
        // filling must not become undo steps that come after it.
        box()->undo();

        QCOMPARE(box()->toPlainText(), boxTextOf(longFile(5000)));
    }

    // No part of the file may arrive after the box was emptied.
    void clearWhileTheBoxIsFillingLeavesItEmpty() {
        openLongFile(5000);

        QVERIFY(chooseMenuItem(window.get(), {"&File", "C&lear"}));
        // Lets events run for a while, so that a part of the file still waiting to be added would
        // show up before the checks.
        QTest::qWait(50);

        QVERIFY(box()->toPlainText().isEmpty());
        QVERIFY(data()->isEmpty());
        QCOMPARE(fileLabel()->text(), QStringLiteral("New File"));
    }

    void delWhileTheBoxIsFillingDeletesTheSelectionOnly_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("count");
        QTest::newRow("the first line") << 0 << 4;
        // A negative start counts back from the end of the text on view when the test runs, as the
        // size of that part is not fixed.
        QTest::newRow("the end of the part on view") << -4 << 4;
    }

    // A selection made while the box fills, as a screen reader may make it without a key.
    void delWhileTheBoxIsFillingDeletesTheSelectionOnly() {
        QFETCH(int, from);
        QFETCH(int, count);
        openLongFile(5000);
        // Read before Del, while it holds the beginning of the file only. Positions in it are
        // therefore the same in the full text, and the expected result can be cut from the whole
        // file at the same start.
        const QString onView = box()->toPlainText();
        const int start = from < 0 ? static_cast<int>(onView.size()) + from : from;
        select(box(), start, count);

        QVERIFY(chooseMenuItem(window.get(), {"&Edit", "&Del"}));

        QCOMPARE(box()->toPlainText(), boxTextOf(longFile(5000)).remove(start, count));
    }

    void clearEmptiesTheBoxAndTheNameAndFocusesTheBox() {
        // Listens from before the Open, so the count of one at the end covers the opening as well
        // as the clearing.
        QSignalSpy cleared(data(), &DataBox::cleared);
        disk().files.insert("/data/square.txt", SquareFile);
        choose("/data/", "square.txt");
        QVERIFY(chooseMenuItem(window.get(), {"&File", "&Open"}));
        window->button->setFocus();

        QVERIFY(chooseMenuItem(window.get(), {"&File", "C&lear"}));

        QVERIFY(box()->toPlainText().isEmpty());
        QCOMPARE(fileLabel()->text(), QStringLiteral("New File"));
        QCOMPARE(spokenName(), QStringLiteral("Data: New File"));
        // Asks the window for its focus widget, which needs no active window. The button had the
        // focus before, so Clear must have moved it.
        QCOMPARE(window->focusWidget(), box());
        QCOMPARE(cleared.size(), 1);
        // Clear empties a filled box without offering to save it, unlike Open.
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
        box()->setPlainText(Square);
        // Five characters from position 4 are "4 0", the line end and the "4" of the next line, so
        // a cut joins what is left of the two lines: " 4" follows "0 0".
        select(box(), 4, 5);

        QVERIFY(chooseMenuItem(window.get(), {"&Edit", item}));

        // The line end inside the selection arrives as an LF, not as the paragraph separator that
        // a text cursor's selectedText() gives.
        QCOMPARE(fx->platform.clipboard.text(), QStringLiteral("4 0\n4"));
        QCOMPARE(box()->toPlainText(), left);
    }

    // Setting the text leaves nothing selected; Copy and Cut must then not replace the clipboard
    // with an empty text.
    void cutAndCopyOfNothingKeepTheClipboard() {
        box()->setPlainText(Square);
        fx->platform.clipboard.setText(QStringLiteral("kept"));
        QVERIFY(chooseMenuItem(window.get(), {"&Edit", "C&opy"}));
        QVERIFY(chooseMenuItem(window.get(), {"&Edit", "&Cut"}));
        QCOMPARE(fx->platform.clipboard.text(), QStringLiteral("kept"));
        QCOMPARE(box()->toPlainText(), Square);
    }

    // All three kinds of line end must give the same two lines in the box.
    void pasteReplacesTheSelection_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("lines ending with LF") << "5 1\n6 2";
        QTest::newRow("lines ending with CR LF") << "5 1\r\n6 2";
        QTest::newRow("lines ending with CR") << "5 1\r6 2";
    }

    void pasteReplacesTheSelection() {
        QFETCH(QString, clipboard);
        box()->setPlainText(Square);
        select(box(), 4, 3);
        fx->platform.clipboard.setText(clipboard);

        QVERIFY(chooseMenuItem(window.get(), {"&Edit", "&Paste"}));

        QCOMPARE(box()->toPlainText(), QStringLiteral("0 0\n5 1\n6 2\n4 4\n0 4"));
        // The line ends are converted for the box only; the clipboard keeps the text as it was.
        QCOMPARE(fx->platform.clipboard.text(), clipboard);
    }

    void pasteInsertsAtTheCaret() {
        box()->setPlainText(Square);
        // A selection of length 0 only places the caret, here at the end of the first line. The
        // pasted text begins with a line end and so becomes a line of its own.
        select(box(), 3, 0);
        fx->platform.clipboard.setText(QStringLiteral("\n1 1"));

        QVERIFY(chooseMenuItem(window.get(), {"&Edit", "&Paste"}));

        QCOMPARE(box()->toPlainText(), QStringLiteral("0 0\n1 1\n4 0\n4 4\n0 4"));
    }

    void delRemovesTheSelectionOnly() {
        box()->setPlainText(Square);
        fx->platform.clipboard.setText(QStringLiteral("kept"));
        select(box(), 0, 4);

        QVERIFY(chooseMenuItem(window.get(), {"&Edit", "&Del"}));

        QCOMPARE(box()->toPlainText(), QStringLiteral("4 0\n4 4\n0 4"));
        // Del removes without copying, which is its difference from Cut.
        QCOMPARE(fx->platform.clipboard.text(), QStringLiteral("kept"));
    }

    // The editor has clipboard keys of its own that would use the system clipboard. Reading the
    // result from the platform's clipboard, and pasting from it, shows that the keys are sent
    // there.
    void clipboardKeysGoThroughThePlatform() {
        box()->setPlainText(Square);
        select(box(), 0, 3);
        QTest::keyClick(box(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(fx->platform.clipboard.text(), QStringLiteral("0 0"));
        QTest::keyClick(box(), Qt::Key_End, Qt::ControlModifier);
        // Opens an empty last line, so that the pasted "0 0" stands by itself.
        QTest::keyClick(box(), Qt::Key_Return);
        QTest::keyClick(box(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box()->toPlainText(), Square + QStringLiteral("\n0 0"));
        select(box(), 0, 4);
        QTest::keyClick(box(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(fx->platform.clipboard.text(), QStringLiteral("0 0\n"));
        QCOMPARE(box()->toPlainText(), QStringLiteral("4 0\n4 4\n0 4\n0 0"));
    }

    void theBoxOwnContextMenuGoesThroughThePlatform() {
        box()->setPlainText(Square);
        select(box(), 0, 3);
        // Emitted directly in place of a right click. The handler returns with the menu open as a
        // child of the box, which is how the next line finds it.
        emit box()->customContextMenuRequested(QPoint(4, 4));
        auto* menu = box()->findChild<QMenu*>();
        QVERIFY(menu != nullptr);
        const QList<QAction*> items = menu->actions();
        const QStringList captions = menuCaptions(items);
        QCOMPARE(captions, (QStringList{"&Undo", "&Redo", "-", "Cu&t", "&Copy", "&Paste", "&Delete",
                                        "-", "Select &All"}));
        // Separators are listed as "-" in the captions, so a caption and its action have the same
        // index.
        items.at(captions.indexOf("&Copy"))->trigger();
        QCOMPARE(fx->platform.clipboard.text(), QStringLiteral("0 0"));
        menu->close();
    }

    void aLongFileNameDoesNotWidenTheBox() {
        // Taken before the file is opened, as the comparison at the end is with the width under
        // the short label "New File".
        const int width = window->minimumSizeHint().width();
        const QString name = QString(300, 'n') + QStringLiteral(".txt");
        disk().files.insert("/data/" + name, "1 1\r\n");
        choose("/data/", name);

        QVERIFY(chooseMenuItem(window.get(), {"&File", "&Open"}));

        // The label reports the full name of 304 characters and so does the spoken name, yet the
        // least width of the window must not grow with them.
        QCOMPARE(fileLabel()->text(), name);
        QCOMPARE(spokenName(), "Data: " + name);
        QCOMPARE(window->minimumSizeHint().width(), width);
    }

    void editingTheBoxKeepsTheFileName() {
        disk().files.insert("/data/square.txt", SquareFile);
        choose("/data/", "square.txt");
        QVERIFY(chooseMenuItem(window.get(), {"&File", "&Open"}));
        // The "\r" is typed as Return. Neither it nor the digits may reset the label: the name
        // stays until another Open, Save or Clear.
        QTest::keyClicks(box(), QStringLiteral("1 1\r"));
        QCOMPARE(fileLabel()->text(), QStringLiteral("square.txt"));
    }

    void tabLeavesTheBoxWithoutATab() {
        // QApplication::focusWidget() below is null while no window of the program is active.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        box()->setFocus();
        QTest::keyClick(box(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->button);
        QVERIFY(box()->toPlainText().isEmpty());
    }

    // The dialog is not asked; everything after it happens as for Open.
    void aDroppedFileOpensAsOpenDoes() {
        disk().files.insert("/data/crlf.txt", SquareFile);

        QVERIFY(dropUrls({QUrl::fromLocalFile("/data/crlf.txt")}));

        QVERIFY(fx->platform.fileDialogs.asked.isEmpty());
        QVERIFY(messages().shown.isEmpty());
        QCOMPARE(box()->toPlainText(), Square + '\n');
        QCOMPARE(fileLabel()->text(), QStringLiteral("crlf.txt"));
        QCOMPARE(spokenName(), QStringLiteral("Data: crlf.txt"));
        // The folder, with its final slash, and the file name are stored separately, as the dialog
        // would have left them; the current file name is both joined.
        QCOMPARE(files().dialogPath, std::string("/data/"));
        QCOMPARE(files().dialogFile, std::string("crlf.txt"));
        QCOMPARE(files().currentFileName, std::string("/data/crlf.txt"));
        QVERIFY(files().fileLoadedFlag);
    }

    void aDiskErrorOnADroppedFileIsReportedAndRetried() {
        disk().files.insert("/data/square.txt", SquareFile);
        // One failure more than the two tries, so the attempts end with Cancel and not with a disk
        // that recovered.
        disk().failNext(Step::ReadLines, DiskError::NotReady, 3);
        messages().answers = {MessageAnswer::Ok, MessageAnswer::Cancel};

        QVERIFY(dropUrls({QUrl::fromLocalFile("/data/square.txt")}));

        QCOMPARE(disk().callsOf(Step::ReadLines), 2);
        QCOMPARE(messages().shown.size(), 2);
        QCOMPARE(messages().shown.back().text,
                 QStringLiteral("Insert a disk in the drive and close the door."));
        QCOMPARE(messages().shown.back().title, QStringLiteral("Disk Error"));
        QVERIFY(box()->toPlainText().isEmpty());
        QCOMPARE(fileLabel()->text(), QStringLiteral("New File"));
    }

    // Each row must be refused as a whole: in the last one a single usable file is not enough,
    // because a web address comes with it.
    void dropsOfAnythingButOneFileHereAreRefused_data() {
        QTest::addColumn<QList<QUrl>>("urls");
        const QUrl file = QUrl::fromLocalFile("/data/square.txt");
        QTest::newRow("two files") << QList<QUrl>{file, QUrl::fromLocalFile("/data/tri.txt")};
        QTest::newRow("a web address") << QList<QUrl>{QUrl("https://example.org/square.txt")};
        QTest::newRow("a file and a web address")
            << QList<QUrl>{file, QUrl("https://example.org/")};
    }

    void dropsOfAnythingButOneFileHereAreRefused() {
        QFETCH(QList<QUrl>, urls);
        // Both files exist, so the refusal is about the drop itself and not about a file that
        // cannot be found.
        disk().files.insert("/data/square.txt", SquareFile);
        disk().files.insert("/data/tri.txt", "0 0\r\n4 0\r\n4 3\r\n");
        box()->setPlainText(QStringLiteral("1 1"));

        QVERIFY(!dropUrls(urls));

        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown.front().text,
                 QStringLiteral("Please drop a single file from this computer."));
        QCOMPARE(messages().shown.front().title, QStringLiteral("File Message"));
        QCOMPARE(messages().shown.front().buttons, MessageButtons::Ok);
        QCOMPARE(box()->toPlainText(), QStringLiteral("1 1"));
        QCOMPARE(fileLabel()->text(), QStringLiteral("New File"));
        // The drop is turned down before the disk is asked for anything, and the text in the box
        // stays without a question about saving it.
        QVERIFY(disk().calls.isEmpty());
        QVERIFY(files().currentFileName.empty());
    }

    void droppedTextIsInsertedAsText() {
        box()->setPlainText(Square);
        QMimeData mime;
        mime.setText(QStringLiteral("9 9\n"));

        // The result is not checked: only where the text lands counts. The drop point near the
        // upper left corner lies at the first character, so the text goes in front of the square.
        drop(mime);

        QCOMPARE(box()->toPlainText(), QStringLiteral("9 9\n") + Square);
        QVERIFY(messages().shown.isEmpty());
        QVERIFY(disk().calls.isEmpty());
    }

    // A drag that may only move is not taken: the file manager would delete what it moved.
    void aDragOfFilesIsTakenAsACopyOnly_data() {
        QTest::addColumn<int>("actions");
        QTest::addColumn<bool>("taken");
        QTest::newRow("copy or move") << int(Qt::CopyAction | Qt::MoveAction) << true;
        QTest::newRow("move only") << int(Qt::MoveAction) << false;
    }

    void aDragOfFilesIsTakenAsACopyOnly() {
        QFETCH(int, actions);
        QFETCH(bool, taken);
        disk().files.insert("/data/square.txt", SquareFile);
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile("/data/square.txt")});
        QDragEnterEvent enter(QPoint(4, 4), Qt::DropActions(actions), &mime, Qt::LeftButton,
                              Qt::NoModifier);
        // The drag's entry is checked by itself first, because its acceptance tells the other
        // program whether it may drop here; drop() then sends an entry of its own before the drop.
        enter.setAccepted(false);
        QApplication::sendEvent(box()->viewport(), &enter);
        QCOMPARE(enter.isAccepted(), taken);

        QCOMPARE(drop(mime, Qt::DropActions(actions)), taken);

        // With a move only, nothing is opened and the box and its label stay as they were.
        QCOMPARE(fileLabel()->text(), taken ? QStringLiteral("square.txt") : "New File");
        QCOMPARE(box()->toPlainText(), taken ? Square + '\n' : QString());
    }

    // Selected once the message has closed, with the focus in the box, so that typing
    // replaces the line.
    void aRefusalSelectsItsLineAfterTheMessage() {
        box()->setPlainText(QStringLiteral("0 0\n4 0\n4 4 4\n0 4"));
        window->button->setFocus();
        // A value the box never holds: if the message did not appear, the comparison with an empty
        // string would fail.
        QString selectedDuringMessage = QStringLiteral("not shown");
        // Called for a message without a scripted answer, so it looks at the box while the message
        // is open. It refers to a local variable, which is harmless only because the fixture is
        // replaced after this test.
        messages().answerUnscripted = [&](const Message&) {
            selectedDuringMessage = box()->textCursor().selectedText();
            return MessageAnswer::Ok;
        };

        data()->pointOutRefusal(refusalOnLine(3, 10, 15));

        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown.front().title, QStringLiteral("Bad Data Point(s)"));
        QCOMPARE(selectedDuringMessage, QString());
        QCOMPARE(box()->textCursor().selectedText(), QStringLiteral("4 4 4"));
        QCOMPARE(window->focusWidget(), box());
        QTest::keyClicks(box(), QStringLiteral("4 4"));
        QCOMPARE(box()->toPlainText(), QStringLiteral("0 0\n4 0\n4 4\n0 4"));
    }

    // The reader counts bytes of UTF-8 with CR LF; the box counts characters with LF.
    void theSelectedLineIsFoundInTextOfEveryKind() {
        box()->setPlainText(QStringLiteral("0 0\n\n4,5 µm\n4 4"));

        // In bytes the lines before take 5 + 2 = 7, and the refused line takes 7 because µ has two
        // bytes in UTF-8, which gives 14. In the box the same line starts at character 5 and has 6
        // characters.
        data()->pointOutRefusal(refusalOnLine(3, 7, 14));

        QCOMPARE(box()->textCursor().selectedText(), QStringLiteral("4,5 µm"));
    }

    void aLineFarDownIsScrolledIntoView() {
        QString text;
        for (int line = 1; line <= 500; ++line) {
            text += line == 347 ? QStringLiteral("347;1\n") : QStringLiteral("%1 1\n").arg(line);
        }
        box()->setPlainText(text);
        // In text() each of the 346 lines before it ends with CR LF, a byte more than here.
        const auto begin = static_cast<std::size_t>(text.indexOf(QStringLiteral("347;")) + 346);

        data()->pointOutRefusal(refusalOnLine(347, begin, begin + 5));

        QCOMPARE(box()->textCursor().selectedText(), QStringLiteral("347;1"));
        QCOMPARE(box()->textCursor().blockNumber(), 346);
        // The cursor's rectangle is measured from the top of the viewport, so the two checks
        // together mean that the line is in view.
        QVERIFY(box()->cursorRect().top() >= 0);
        QVERIFY(box()->cursorRect().bottom() <= box()->viewport()->height());
    }

    void aLongRefusedLineShowsItsStart_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("refused");
        QTest::newRow("near the top") << 3 << 2;
        QTest::newRow("far down") << 500 << 347;
    }

    // The selection ends at the line's start, so a line wider than the box shows its beginning,
    // wherever the box was scrolled before.
    void aLongRefusedLineShowsItsStart() {
        QFETCH(int, lines);
        QFETCH(int, refused);
        QString text;
        std::size_t begin = 0;
        std::size_t end = 0;
        for (int line = 1; line <= lines; ++line) {
            const QString content = lineOfWideText(line, refused);
            if (line < refused) {
                begin += static_cast<std::size_t>(content.size()) + 2;
            } else if (line == refused) {
                end = begin + static_cast<std::size_t>(content.size());
            }
            text += content + '\n';
        }
        box()->setPlainText(text);
        // Lets the new text be laid out, so that the scroll bars have their ranges before they are
        // moved.
        QApplication::processEvents();
        QScrollBar* across = box()->horizontalScrollBar();
        across->setValue(across->maximum());
        box()->verticalScrollBar()->setValue(0);
        // Without a sideways range the position would be 0 from the start, and the check for 0
        // after the refusal would prove nothing.
        QVERIFY(across->value() > 0);

        data()->pointOutRefusal(refusalOnLine(static_cast<std::size_t>(refused), begin, end));

        QCOMPARE(box()->textCursor().selectedText(), lineOfWideText(refused, refused));
        QCOMPARE(across->value(), 0);
        // A cursor made from the block stands at its first character, so this is the place of the
        // line's start whichever way the selection runs.
        const QRect start =
            box()->cursorRect(QTextCursor(box()->document()->findBlockByNumber(refused - 1)));
        QVERIFY2(box()->viewport()->rect().contains(start),
                 qPrintable(QStringLiteral("line start at %1,%2").arg(start.x()).arg(start.y())));
    }

    void aRefusalWithoutALineLeavesTheBoxAsItWas() {
        box()->setPlainText(Square);
        select(box(), 0, 3);
        window->button->setFocus();

        // This refusal carries no line: its message is shown like any other, but there is nothing
        // to select, so the selection and the focus on the button must survive it.
        data()->pointOutRefusal({"At least THREE data pairs are required.", "Insufficient data"});

        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(box()->textCursor().selectedText(), QStringLiteral("0 0"));
        QCOMPARE(window->focusWidget(), window->button);
    }
};

QTEST_MAIN(DataBoxTest)
#include "data_box_test.moc"
