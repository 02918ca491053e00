// Import Data, Paste from Spreadsheet and a dropped table, through the data box's menus and
// the import dialog, which each case drives with real key presses and clicks.

#include "data_box_host.hpp"
#include "services/import_dialog.hpp"
#include "services/table_file.hpp"
#include "window_fixture.hpp"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QUrl>

using namespace quantera;
using Step = RecordingFileSystem::Step;

namespace {

// A spreadsheet's CSV export in a European locale, with a header line.
const QByteArray Heights = "time (s);height (m)\r\n0;1,50\r\n0,5;-2,5E-3\r\n1;2\r\n";
// The same three pairs as the box should hold them: a comma now parts the fields and a point marks
// the decimals, but the digits stay as written. So "1,50" becomes "1.50" with its trailing zero,
// and "-2,5E-3" keeps its exponent instead of turning into 0.0025.
const QString HeightsInTheBox = QStringLiteral("0,1.50\n0.5,-2.5E-3\n1,2\n");

// Makes a header line and then `rows` lines, where line n holds n and n,5. The last pair in the
// box therefore tells how far an import got: row 500 reads "500;500,5" here and "500,500.5" once
// imported.
QByteArray numberedTable(int rows) {
    QByteArray table = "x;y\n";
    for (int row = 1; row <= rows; ++row) {
        table += QByteArray::number(row) + ";" + QByteArray::number(row) + ",5\n";
    }
    return table;
}

} // namespace

class DataImportTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture> fx;
    // Built from the context that fx owns, so it is declared after fx and has to be destroyed
    // before it.
    std::unique_ptr<DataBoxHost> window;

    QPlainTextEdit* box() { return window->data->box(); }
    QLabel* fileLabel() { return window->findChild<QLabel*>(QStringLiteral("FNameLBL")); }
    RecordingMessageBoxes& messages() { return fx->platform.messages; }
    RecordingFileSystem& disk() { return fx->platform.files; }

    // Looks the dialog up among the window's children, and gives null when there is none. A dialog
    // that was closed with deleteLater is still found here until its DeferredDelete event has been
    // delivered.
    ImportDialog* dialog() { return window->findChild<ImportDialog*>(); }

    // Chooses File > Import Data... with `table` on disk as the file chosen.
    ImportDialog* importFile(const QByteArray& table, const QString& name = "heights.csv") {
        // The path stored on the disk and the folder and name answered to the file dialog must
        // agree, or the import would look for a file that isn't there.
        disk().files.insert("/data/" + name, table);
        fx->platform.fileDialogs.answers = {{"/data/", name}};
        // Null can mean that the menu item could not be chosen or that no dialog opened. Cases
        // that expect null therefore also count the messages, which shows that the import did run.
        if (!chooseMenuItem(window.get(), {"&File", "&Import Data..."})) {
            return nullptr;
        }
        return dialog();
    }

    // Needs a dialog that is not null, and the pointer must not be used afterwards, because the
    // dialog may be deleted here. A failing QVERIFY leaves this helper but not the test function
    // that called it.
    void pressOk(ImportDialog* shown) {
        QVERIFY(shown->okButton()->isEnabled());
        QTest::mouseClick(shown->okButton(), Qt::LeftButton);
        // A mouse click in a test does not by itself deliver deferred deletions, so they are sent
        // here. Without this, dialog() could still find the accepted dialog.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool dropFile(const QString& path) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        // A real drag enters before it drops, so both events are sent in that order. They go to
        // the viewport because a scroll area such as the text box receives its drag events there.
        QDragEnterEvent enter(QPoint(4, 4), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box()->viewport(), &enter);
        QDropEvent event(QPointF(4, 4), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box()->viewport(), &event);
        // Runs the calls queued for the data box, so that work the drop has put off is done before
        // the caller looks for a dialog or reads the box.
        QCoreApplication::sendPostedEvents(window->data, QEvent::MetaCall);
        return event.isAccepted();
    }

private slots:
    // Qt Test calls this before every test function and again for every row of a data-driven one,
    // so no text, message or file carries over.
    void init() {
        fx = std::make_unique<WindowFixture>();
        window = std::make_unique<DataBoxHost>(fx->context);
        window->show();
    }
    void cleanup() {
        // The window goes first, since it was built on the fixture's context.
        window.reset();
        fx.reset();
    }

    void importShowsTheDetectedChoicesAndWritesThePairsAsWritten() {
        ImportDialog* shown = importFile(Heights);
        QVERIFY(shown != nullptr);
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->windowTitle(), QStringLiteral("Import Data"));
        QCOMPARE(shown->separatorChoice()->currentText(), QStringLiteral("Semicolon (;)"));
        QCOMPARE(shown->decimalMarkChoice()->currentText(), QStringLiteral("Comma (1,5)"));
        QCOMPARE(shown->linesToSkipChoice()->value(), 1);
        QCOMPARE(shown->xColumnChoice()->currentText(), QStringLiteral("1: time (s)"));
        QCOMPARE(shown->yColumnChoice()->currentText(), QStringLiteral("2: height (m)"));
        QCOMPARE(shown->summary(), QStringLiteral("3 pairs will be read; no row is left out"));
        // The preview counts the header line too: one header and three pairs make 4 rows. Row 2,
        // counted from 0, is thus the file's third line, and its cells show the text as in the
        // file, with the decimal comma.
        QCOMPARE(shown->preview()->rowCount(), 4);
        QCOMPARE(shown->preview()->item(2, 1)->text(), QStringLiteral("-2,5E-3"));
        QCOMPARE(shown->preview()->horizontalHeaderItem(0)->text(), QStringLiteral("X: time (s)"));

        pressOk(shown);

        QCOMPARE(box()->toPlainText(), HeightsInTheBox);
        // The box holds converted text, not the file itself, so the label does not take the
        // table's name.
        QCOMPARE(fileLabel()->text(), QStringLiteral("New File"));
        QCOMPARE(disk().files.value("/data/heights.csv"), Heights);
        QVERIFY(dialog() == nullptr);
        const auto& asked = fx->platform.fileDialogs.asked;
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.front().title, QStringLiteral("Open File"));
        QCOMPARE(asked.front().nameFilters, tableFileFilters());
    }

    // The save question comes first, as Open asks it; the box keeps its text until OK.
    void importAsksToSaveAFilledBoxAndCancelChangesNothing() {
        box()->setPlainText(QStringLiteral("7 7"));
        // The answer must be in place before importFile, because the question comes up while the
        // menu command runs. "No" lets the import go on without saving.
        messages().answers = {MessageAnswer::No};
        ImportDialog* shown = importFile(Heights);
        QVERIFY(shown != nullptr);
        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown.front().text, QStringLiteral("Do you want to save this text?"));

        QTest::mouseClick(shown->cancelButton(), Qt::LeftButton);

        QCOMPARE(box()->toPlainText(), QStringLiteral("7 7"));
        // The pointer can still be read because no deferred deletion has been delivered since the
        // click, unlike in pressOk.
        QVERIFY(!shown->isVisible());
    }

    // Save after an import asks for a name of its own, never proposing the table's.
    void saveAfterAnImportNeverWritesOverTheTable() {
        pressOk(importFile(Heights));
        fx->platform.inputs.answers = {QStringLiteral("copy.txt")};
        QVERIFY(chooseMenuItem(window.get(), {"&File", "&Save"}));
        QCOMPARE(fx->platform.inputs.asked.size(), 1);
        QCOMPARE(fx->platform.inputs.asked.front().proposed, QString());
        QCOMPARE(disk().files.value("/data/heights.csv"), Heights);
        // The new file lands in the folder the table was chosen from. Every line end is saved as
        // CR LF, and one more follows the text, so the box's three line ends become four.
        QCOMPARE(disk().files.value("/data/copy.txt"),
                 QByteArray("0,1.50\r\n0.5,-2.5E-3\r\n1,2\r\n\r\n"));
    }

    void thePreviewAndTheSummaryFollowEveryChoice() {
        // The columns are n, t and v. All rows hold numbers in the first two, but v has an "x" in
        // the second data row, so the count of pairs depends on the choice of Y.
        ImportDialog* shown = importFile("n;t;v\n1;0,0;5,5\n2;0,1;x\n3;0,2;7,5\n");
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->summary(), QStringLiteral("3 pairs will be read; no row is left out"));

        shown->yColumnChoice()->setFocus();
        QTest::keyClick(shown->yColumnChoice(), Qt::Key_Down);
        QCOMPARE(shown->yColumnChoice()->currentText(), QStringLiteral("3: v"));
        // Rows are numbered by their line in the file with the header counted, so the second data
        // row is reported as row 3.
        QCOMPARE(shown->summary(),
                 QStringLiteral("2 pairs will be read; 1 row is left out (row 3: not a number)"));
        QCOMPARE(shown->preview()->horizontalHeaderItem(2)->text(), QStringLiteral("Y: v"));

        shown->linesToSkipChoice()->setFocus();
        // Down takes the spin box from 1 to 0. The header is then read as data and joins row 3
        // among the rows left out.
        QTest::keyClick(shown->linesToSkipChoice(), Qt::Key_Down);
        QCOMPARE(shown->summary(), QStringLiteral("2 pairs will be read; 2 rows are left out "
                                                  "(rows 1, 3: not a number)"));

        shown->separatorChoice()->setFocus();
        // Split at commas, the line "1;0,0;5,5" gives "1;0", "0;5" and "5". The first field is no
        // number, so no pair is left and OK is disabled.
        QTest::keyClick(shown->separatorChoice(), Qt::Key_Down);
        QCOMPARE(shown->separatorChoice()->currentText(), QStringLiteral("Comma (,)"));
        QVERIFY(!shown->okButton()->isEnabled());
        QCOMPARE(shown->preview()->item(1, 1)->text(), QStringLiteral("0;5"));

        // Takes the separator back to the semicolon and the lines to skip back to 1. The Y choice
        // is not set again: the result below shows that v is still chosen after the detour.
        QTest::keyClick(shown->separatorChoice(), Qt::Key_Up);
        QTest::keyClick(shown->linesToSkipChoice(), Qt::Key_Up);
        shown->xColumnChoice()->setFocus();
        // X moves from n to t, so the pairs are t and v: 0,0 with 5,5 and 0,2 with 7,5. The row
        // with "x" is dropped.
        QTest::keyClick(shown->xColumnChoice(), Qt::Key_Down);
        pressOk(shown);
        QCOMPARE(box()->toPlainText(), QStringLiteral("0.0,5.5\n0.2,7.5\n"));
    }

    void moreThanTheLimitImportsTheFirstPairsWithTheLimitMessage() {
        ImportDialog* shown = importFile(numberedTable(503));
        QVERIFY(shown != nullptr);
        pressOk(shown);
        // 500 pairs each end in a line break, which leaves an empty last block, hence 501.
        QCOMPARE(box()->blockCount(), 501);
        QVERIFY(box()->toPlainText().endsWith(QStringLiteral("500,500.5\n")));
        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown.front().text,
                 QStringLiteral("Only the first 500 points were processed."));
        QCOMPARE(messages().shown.front().title, QStringLiteral("File Length Limit"));
    }

    void aFileLargerThanTheBoxTakesIsNotImported() {
        box()->setPlainText(QStringLiteral("7 7"));
        messages().answers = {MessageAnswer::No};
        QVERIFY(importFile(QByteArray(60001, '1')) == nullptr);
        // The save question and the refusal make two messages.
        QCOMPARE(messages().shown.size(), 2);
        QCOMPARE(messages().shown.back().title, QStringLiteral("File Too Big"));
        QCOMPARE(messages().shown.back().icon, MessageIcon::Stop);
        QCOMPARE(box()->toPlainText(), QStringLiteral("7 7"));
    }

    void aTableWithoutTwoNumbersOnARowLeavesTheBox() {
        box()->setPlainText(QStringLiteral("7 7"));
        messages().answers = {MessageAnswer::No};
        // The rows fail in different ways: "alpha;beta" has two fields but no number, and "7" is a
        // number without a partner.
        QVERIFY(importFile("name;value\nalpha;beta\n7\n") == nullptr);
        QCOMPARE(messages().shown.size(), 2);
        QVERIFY(messages().shown.back().text.startsWith(
            QStringLiteral("No row of this table holds two numbers")));
        QCOMPARE(box()->toPlainText(), QStringLiteral("7 7"));
    }

    void aDiskErrorIsReportedAndRetried() {
        // The failure is set for the next read alone, so the retry after OK succeeds. That makes
        // two reads in all, the failed one and the good one.
        disk().failNext(Step::ReadBytes, DiskError::NotReady);
        messages().answers = {MessageAnswer::Ok};
        ImportDialog* shown = importFile(Heights);
        QVERIFY(shown != nullptr);
        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown.front().title, QStringLiteral("Disk Error"));
        QCOMPARE(disk().callsOf(Step::ReadBytes), 2);
    }

    void encodings_data() {
        QTest::addColumn<QByteArray>("table");
        // The micro sign is the bytes C2 B5 in UTF-8 and the single byte B5 in the code page. B5
        // on its own is not valid UTF-8, which lets the last row be told apart. The byte-order
        // mark must not end up in the column's name.
        QTest::newRow("UTF-8 with a byte-order mark")
            << QByteArray("\xEF\xBB\xBFt (\xC2\xB5s);v\n1;2\n");
        QTest::newRow("UTF-8") << QByteArray("t (\xC2\xB5s);v\n1;2\n");
        QTest::newRow("8-bit code page") << QByteArray("t (\xB5s);v\n1;2\n");
    }

    void encodings() {
        QFETCH(QByteArray, table);
        ImportDialog* shown = importFile(table);
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->xColumnChoice()->currentText(), QStringLiteral("1: t (\u00B5s)"));
        pressOk(shown);
        QCOMPARE(box()->toPlainText(), QStringLiteral("1,2\n"));
    }

    void pasteFromSpreadsheetInsertsAtTheCaret_data() {
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("filled");
        // In "1 1\n9 9" position 4 is the start of the second line and 7 is the end of the text.
        QTest::newRow("at a line's start") << 4 << 0 << "1 1\n0.5,1.25\n2,3\n9 9";
        // The last line has no line break of its own, so one has to be added before the pasted
        // rows, or the first would run on from "9 9".
        QTest::newRow("at the end of the text") << 7 << 0 << "1 1\n9 9\n0.5,1.25\n2,3\n";
        QTest::newRow("in place of a selected line") << 4 << 3 << "1 1\n0.5,1.25\n2,3\n";
    }

    void pasteFromSpreadsheetInsertsAtTheCaret() {
        QFETCH(int, caret);
        QFETCH(int, selected);
        QFETCH(QString, filled);
        // Focus and key presses depend on the window being active, so the case waits for that
        // first.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        box()->setPlainText(QStringLiteral("1 1\n9 9"));
        select(box(), caret, selected);
        // Tabs part the cells here, which leaves the comma free to be the decimal mark.
        fx->platform.clipboard.setText(QStringLiteral("0,5\t1,25\n2\t3\n"));
        box()->setFocus();
        QTest::keyClick(box(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        ImportDialog* shown = dialog();
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->windowTitle(), QStringLiteral("Paste from Spreadsheet"));
        QCOMPARE(shown->separatorChoice()->currentText(), QStringLiteral("Tab"));
        pressOk(shown);
        QCOMPARE(box()->toPlainText(), filled);
        // One step of Undo takes the whole paste back.
        box()->undo();
        // For the row with a selection this also brings back the line that the paste replaced.
        QCOMPARE(box()->toPlainText(), QStringLiteral("1 1\n9 9"));
    }

    void droppedTablesOpenTheImportAndOtherFilesOpen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("imports");
        QTest::newRow("csv") << "heights.csv" << true;
        QTest::newRow("tsv in capitals") << "HEIGHTS.TSV" << true;
        QTest::newRow("txt") << "heights.txt" << false;
    }

    void droppedTablesOpenTheImportAndOtherFilesOpen() {
        QFETCH(QString, name);
        QFETCH(bool, imports);
        // The bytes are the same for every row, so the name's extension alone decides between
        // import and open.
        disk().files.insert("/data/" + name, Heights);
        QVERIFY(dropFile("/data/" + name));
        QCOMPARE(dialog() != nullptr, imports);
        if (!imports) {
            QCOMPARE(fileLabel()->text(), name);
            // Opened as plain text, the table keeps its semicolons and decimal commas; just the
            // carriage returns are gone.
            QCOMPARE(box()->toPlainText(), QString::fromLatin1(Heights).remove('\r'));
        }
    }

    // One Tab stop per control, in the order of the dialog, each named for a screen reader.
    void everyControlIsOneTabStopWithAName() {
        ImportDialog* shown = importFile(Heights);
        QVERIFY(shown != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(shown));
        const QList<QWidget*> expected{shown->separatorChoice(),   shown->decimalMarkChoice(),
                                       shown->linesToSkipChoice(), shown->xColumnChoice(),
                                       shown->yColumnChoice(),     shown->preview(),
                                       shown->okButton(),          shown->cancelButton()};
        shown->separatorChoice()->setFocus();
        QList<QWidget*> visited;
        // Notes the focused control and then presses Tab, eight times. The preview must pass the
        // focus on, although a table can also use Tab to move between cells. The last Tab, from
        // Cancel, has to come round to the separator again.
        for (int k = 0; k < expected.size(); ++k) {
            visited.append(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, expected);
        QCOMPARE(QApplication::focusWidget(), shown->separatorChoice());
        // The first six are the choices and the preview, which carry no caption of their own; the
        // two buttons after them are left out.
        for (QWidget* control : expected.first(6)) {
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        }
        QCOMPARE(shown->preview()->accessibleName(), QStringLiteral("Preview"));
        QCOMPARE(shown->linesToSkipChoice()->accessibleName(), QStringLiteral("Lines to skip"));
        QCOMPARE(shown->okButton()->accessibleDescription(), shown->summary());
    }

    // The access keys of the captions reach their controls, and Return in the preview accepts.
    void theKeyboardAloneImports() {
        ImportDialog* shown = importFile(Heights);
        QVERIFY(shown != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(shown));
        // The key goes to the dialog and not to the control, so that the access key has to move
        // the focus.
        QTest::keyClick(shown, Qt::Key_Y, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), shown->yColumnChoice());
        QTest::keyClick(shown, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), shown->preview());
        QTest::keyClick(shown->preview(), Qt::Key_Return);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(box()->toPlainText(), HeightsInTheBox);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(DataImportTest)
#include "data_import_test.moc"
