/*
 * Runs the opening, dropping and saving of a text file against recording doubles for disk,
 * dialogs, prompts, message boxes and cursor. A test first puts files into the disk double and
 * queues the user's answers, then calls the service with the text now in the box, and last checks
 * the returned value, the file state and what the doubles recorded. Answers must be queued before
 * the call, in the order in which the boxes come up. The file state carries over from one call to
 * the next within a test, which is how a save knows the file and folder of an earlier open.
 */
#include "file_fixture.hpp"
#include "geometry/polygon_area.hpp"
#include "services/data_file.hpp"

using namespace quantera;
using Step = RecordingFileSystem::Step;

namespace {

// `count` lines "1 1" with CR LF, one of them lengthened by `extra` digits.
QByteArray dataOfSize(int count, int extra) {
    // A plain line takes five bytes, three for "1 1" and two for CR LF, so 12000 lines give 60000
    // bytes and one extra digit gives 60001. With a count of zero the result is empty and `extra`
    // has no effect.
    QByteArray data;
    for (int line = 0; line < count; ++line) {
        // The extra digits join the second number of the first line, as in "1 11", so the data
        // still holds two numbers a line and differs in size alone.
        data += line == 0 ? "1 1" + QByteArray(extra, '1') + "\r\n" : QByteArray("1 1\r\n");
    }
    return data;
}

} // namespace

// Qt Test runs the private slots as tests, apart from init and cleanup, which it calls around
// them, and the slots ending in _data, which supply rows to the test of the same name. Helpers
// must stay outside the slots section or they would run as tests too.
class DataFileTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FileFixture> fx;

    Platform& platform() { return fx->services(); }
    RecordingFileSystem& disk() { return fx->disk(); }
    RecordingMessageBoxes& messages() { return fx->messages(); }
    FileState& files() { return fx->files; }

    void choose(const QString& folder, const QString& name) {
        // Replaces the whole queue with one choice. The folder is passed with its closing slash,
        // since the state later holds "/data/" and "v.txt" joined as "/data/v.txt".
        fx->platform.fileDialogs.answers = {{folder, name}};
    }

private slots:
    // Qt Test calls this before each test and again before each data row, so queued answers,
    // injected failures and file state never reach the next run.
    void init() { fx = std::make_unique<FileFixture>(); }
    void cleanup() { fx.reset(); }

    void openLoadsEveryLineFollowedByCrLf() {
        // The three lines end in LF, in CR LF and in nothing, so the expected text shows that line
        // ends are made uniform and that the last line gains one.
        disk().files.insert("/data/v.txt", "0 0\n4 0\r\n4 4");
        choose("/data/", "v.txt");

        const DataFileOpen opened = openDataFile(platform(), files(), "");

        QVERIFY(messages().shown.isEmpty());
        QVERIFY(opened.emptyBox);
        QVERIFY(opened.loaded.has_value());
        QCOMPARE(opened.loaded->text, std::string("0 0\r\n4 0\r\n4 4\r\n"));
        QCOMPARE(opened.loaded->fileName, QStringLiteral("v.txt"));
        QVERIFY(files().fileLoadedFlag);
        QCOMPARE(files().lastFolder, std::string("/data/"));
        // The hourglass must come up once and be gone again when the call returns.
        QCOMPARE(fx->platform.cursor.timesShown(), 1);
        QVERIFY(!fx->platform.cursor.busy());
    }

    void openOfAFilledBoxDeclinedAndCancelledLeavesTheBoxEmpty() {
        // No dialog choice is queued after this answer, so the open dialog counts as cancelled.
        messages().answers = {MessageAnswer::No};

        const DataFileOpen opened = openDataFile(platform(), files(), "0 0\r\n4 0");

        QCOMPARE(messages().shown.front().text, QStringLiteral("Do you want to save this text?"));
        QCOMPARE(fx->platform.fileDialogs.asked.size(), 1);
        // `emptyBox` and `loaded` are separate results: declining the save gives up the old text
        // even though no file replaces it.
        QVERIFY(opened.emptyBox);
        QVERIFY(!opened.loaded);
        QCOMPARE(files().currentFileName, std::string());
    }

    void openSavesAFilledBoxFirstWhenAskedTo() {
        // Yes leads to the name prompt, and the bare name typed there lands in the documents
        // folder because no folder has been used yet.
        messages().answers = {MessageAnswer::Yes};
        fx->platform.inputs.answers = {QStringLiteral("kept.txt")};
        disk().files.insert("/data/v.txt", "1 1\r\n");
        choose("/data/", "v.txt");

        const DataFileOpen opened = openDataFile(platform(), files(), "0 0\r\n4 0");

        // The box text had no break after "4 0", so the closing CR LF was added by the save.
        QCOMPARE(disk().files.value(DocumentsFolder + "kept.txt"), QByteArray("0 0\r\n4 0\r\n"));
        QVERIFY(opened.emptyBox);
        QCOMPARE(opened.loaded->text, std::string("1 1\r\n"));
    }

    void openKeepsTheBoxWhenItsSaveFails() {
        // The first Yes answers the save question and the second the disk full box, which ends the
        // save even so.
        messages().answers = {MessageAnswer::Yes, MessageAnswer::Yes};
        fx->platform.inputs.answers = {QStringLiteral("kept.txt")};
        disk().failNext(Step::WriteText, DiskError::DiskFull);

        const DataFileOpen opened = openDataFile(platform(), files(), "0 0");

        QVERIFY(!opened.emptyBox);
        QVERIFY(!opened.loaded);
        // The save comes before the dialog, so a failed save must stop the open before the user is
        // asked for a file.
        QVERIFY(fx->platform.fileDialogs.asked.isEmpty());
    }

    // The drop takes the dialog's place: the file state holds it as the dialog's choice.
    void aDroppedFileOpensAsTheDialogsChoice() {
        disk().files.insert("/data/v.txt", "0 0\r\n4 0\r\n");
        // The box holds "1 1", so a drop brings up the save question just as the menu path does.
        // No lets the drop go ahead.
        messages().answers = {MessageAnswer::No};

        const DataFileOpen opened =
            openDroppedFile(platform(), files(), "1 1", {QStringLiteral("/data/"), "v.txt"});

        QVERIFY(fx->platform.fileDialogs.asked.isEmpty());
        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown.front().text, QStringLiteral("Do you want to save this text?"));
        QVERIFY(opened.emptyBox);
        QCOMPARE(opened.loaded->text, std::string("0 0\r\n4 0\r\n"));
        QCOMPARE(opened.loaded->fileName, QStringLiteral("v.txt"));
        // Four fields must agree after a drop: the folder and name as the dialog would leave them,
        // the joined path, and the last folder, which later bare names are saved in.
        QCOMPARE(files().dialogPath, std::string("/data/"));
        QCOMPARE(files().dialogFile, std::string("v.txt"));
        QCOMPARE(files().currentFileName, std::string("/data/v.txt"));
        QCOMPARE(files().lastFolder, std::string("/data/"));
    }

    void openOffersToCreateAMissingFile_data() {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("created");
        // The second column is whether the file exists afterwards, which is also whether anything
        // counts as loaded.
        QTest::newRow("OK creates an empty file") << MessageAnswer::Ok << true;
        QTest::newRow("Cancel creates nothing") << MessageAnswer::Cancel << false;
    }

    void openOffersToCreateAMissingFile() {
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, created);
        choose("/data/", "new.txt");
        messages().answers = {answer};

        const DataFileOpen opened = openDataFile(platform(), files(), "");

        QCOMPARE(messages().shown.size(), 1);
        QVERIFY(messages().shown.front().text.startsWith(
            QStringLiteral("The file /data/new.txt doesn't exist.")));
        QCOMPARE(disk().files.contains("/data/new.txt"), created);
        // A file just created is known to be empty, so its text comes back without a read.
        QCOMPARE(disk().callsOf(Step::ReadLines), 0);
        QCOMPARE(opened.loaded.has_value(), created);
        if (created) {
            // A lookup of an absent key would also give an empty array, so it is the `contains`
            // check above that proves the file was created.
            QCOMPARE(disk().files.value("/data/new.txt"), QByteArray());
            QCOMPARE(opened.loaded->text, std::string());
            QCOMPARE(opened.loaded->fileName, QStringLiteral("new.txt"));
        }
    }

    void openRefusesFilesOverTheLimit_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("loaded");
        // The two rows sit on either side of the limit: 60000 bytes is still accepted and one more
        // is refused.
        QTest::newRow("60000 bytes open") << dataOfSize(12000, 0) << true;
        QTest::newRow("60001 bytes are too big") << dataOfSize(12000, 1) << false;
    }

    void openRefusesFilesOverTheLimit() {
        QFETCH(QByteArray, data);
        QFETCH(bool, loaded);
        disk().files.insert("/data/big.txt", data);
        choose("/data/", "big.txt");

        const DataFileOpen opened = openDataFile(platform(), files(), "");

        QCOMPARE(opened.loaded.has_value(), loaded);
        if (loaded) {
            // The lines already end in CR LF, so loading leaves the size as it was on disk.
            QCOMPARE(opened.loaded->text.size(), std::size_t{60000});
            QVERIFY(messages().shown.isEmpty());
        } else {
            QCOMPARE(messages().shown.size(), 1);
            const Message& box = messages().shown.front();
            QCOMPARE(box.text, QStringLiteral("Sorry your file is too large to edit."));
            QCOMPARE(box.title, QStringLiteral("File Too Big"));
            QCOMPARE(box.buttons, MessageButtons::Ok);
            QCOMPARE(box.icon, MessageIcon::Stop);
            // The size must be judged before the contents are read, so a refused file costs no
            // read.
            QCOMPARE(disk().callsOf(Step::ReadLines), 0);
            QVERIFY(!files().fileLoadedFlag);
        }
    }

    void cancelInTheOpenDialogLoadsNothing() {
        const DataFileOpen opened = openDataFile(platform(), files(), "");
        QCOMPARE(fx->platform.fileDialogs.asked.front().title, QStringLiteral("Open File"));
        QVERIFY(!opened.loaded);
        QVERIFY(messages().shown.isEmpty());
        // Cancel has to be noticed before any disk work, so not even a look-up for an empty name
        // is recorded.
        QVERIFY(disk().calls.isEmpty());
        QCOMPARE(files().currentFileName, std::string());
    }

    void aReadRetriedWithOkLoadsTheFile() {
        disk().files.insert("/data/v.txt", "1 1\r\n");
        // The third argument is the number of failures. Two failures and two OK answers make the
        // third read the one that succeeds.
        disk().failNext(Step::ReadLines, DiskError::NotReady, 2);
        choose("/data/", "v.txt");
        messages().answers = {MessageAnswer::Ok, MessageAnswer::Ok};

        const DataFileOpen opened = openDataFile(platform(), files(), "");

        QCOMPARE(disk().callsOf(Step::ReadLines), 3);
        QCOMPARE(opened.loaded->text, std::string("1 1\r\n"));
    }

    void aReadRetriedWithOkTwiceThenCancelLoadsNothing() {
        disk().files.insert("/data/v.txt", "1 1\r\n");
        // Five failures are more than the answers allow for, so the loop ends through Cancel on
        // the third box and not because the disk recovered.
        disk().failNext(Step::ReadLines, DiskError::NotReady, 5);
        choose("/data/", "v.txt");
        messages().answers = {MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::Cancel};

        const DataFileOpen opened = openDataFile(platform(), files(), "");

        QCOMPARE(disk().callsOf(Step::ReadLines), 3);
        QCOMPARE(messages().shown.size(), 3);
        QVERIFY(opened.emptyBox);
        QVERIFY(!opened.loaded);
        QVERIFY(!files().fileLoadedFlag);
    }

    void aFailedSizeLookUpGivenUpLoadsNothing() {
        disk().files.insert("/data/v.txt", "1 1\r\n");
        // One failure is queued, so a second look-up would succeed and load the file. That nothing
        // is loaded shows that Yes in this box does not retry.
        disk().failNext(Step::Size, DiskError::DeviceUnavailable);
        choose("/data/", "v.txt");
        messages().answers = {MessageAnswer::Yes};

        QVERIFY(!openDataFile(platform(), files(), "").loaded);
        QCOMPARE(messages().shown.front().text, QStringLiteral("That device appears unavailable."));
        QCOMPARE(disk().callsOf(Step::ReadLines), 0);
    }

    void invalidTextOpensWithoutHarmAndIsRefusedAtCompute() {
        // The length is given because the data contains a zero byte, at which a plain C string
        // would end. It is eight bytes for the first line and four for the second.
        disk().files.insert("/data/bin.txt", QByteArray("1 \xff\0 2\r\n\x01\x02\r\n", 12));
        choose("/data/", "bin.txt");

        const DataFileOpen opened = openDataFile(platform(), files(), "");

        QVERIFY(opened.loaded.has_value());
        const QString text = QString::fromStdString(opened.loaded->text);
        // Both the byte 0xFF, which is not valid UTF-8, and the zero byte turn into replacement
        // characters, while the control characters 1 and 2 pass through.
        QCOMPARE(text, QStringLiteral("1 \uFFFD\uFFFD 2\r\n\u0001\u0002\r\n"));
        // The first line, "1 " and two replacement characters of three bytes each and " 2".
        Refusal refused = badDataPoints();
        // The 10 counts bytes and not characters: 2 + 3 + 3 + 2, where the line has six
        // characters.
        refused.line = TextLine{1, 0, 10};
        QCOMPARE(geometry::polygonAreaText(opened.loaded->text), Outcome<std::string>(refused));
    }

    void saveWritesTheBoxTextAndOneLineBreak() {
        fx->platform.inputs.answers = {QStringLiteral("  Data.txt ")};

        const std::optional<QString> label = saveDataFile(platform(), files(), "0 0\r\n4 0");

        // The label is the name as typed without its outer blanks, whereas the file state keeps
        // the full path.
        QCOMPARE(label, std::optional<QString>(QStringLiteral("Data.txt")));
        QCOMPARE(disk().files.value(DocumentsFolder + "Data.txt"), QByteArray("0 0\r\n4 0\r\n"));
        QCOMPARE(files().currentFileName, (DocumentsFolder + "Data.txt").toStdString());
        QVERIFY(files().fileLoadedFlag);
    }

    void saveAsksBeforeOverwriting_data() {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<QByteArray>("kept");
        // Without a final break "new" becomes "new" and CR LF when written, and after Cancel the
        // old bytes must be untouched.
        QTest::newRow("OK replaces the file") << MessageAnswer::Ok << QByteArray("new\r\n");
        QTest::newRow("Cancel leaves it") << MessageAnswer::Cancel << QByteArray("old\r\n");
    }

    void saveAsksBeforeOverwriting() {
        QFETCH(MessageAnswer, answer);
        QFETCH(QByteArray, kept);
        disk().files.insert("/data/a.txt", "old\r\n");
        fx->platform.inputs.answers = {QStringLiteral("/data/a.txt")};
        messages().answers = {answer};

        const std::optional<QString> label = saveDataFile(platform(), files(), "new");

        QCOMPARE(messages().shown.front().title, QStringLiteral("File Message"));
        QCOMPARE(disk().files.value("/data/a.txt"), kept);
        // A label is returned only if the save completed, so callers can take its absence as
        // nothing saved.
        QCOMPARE(label.has_value(), answer == MessageAnswer::Ok);
    }

    void saveProposesTheFileOpened() {
        disk().files.insert("/data/v.txt", "1 1\r\n");
        choose("/data/", "v.txt");
        openDataFile(platform(), files(), "");

        // No prompt answer is queued, and the double then hands back the proposed name, so the
        // save goes to the opened file.
        saveDataFile(platform(), files(), "1 1\r\n");

        QCOMPARE(fx->platform.inputs.asked.front().proposed, QStringLiteral("/data/v.txt"));
        // The save adds its line break even when the text already ends in one, so the file gains
        // an empty line here.
        QCOMPARE(disk().files.value("/data/v.txt"), QByteArray("1 1\r\n\r\n"));
    }

    void aBareNameIsSavedInTheFolderOfTheLastFileOpened() {
        disk().files.insert("/data/v.txt", "1 1\r\n");
        choose("/data/", "v.txt");
        openDataFile(platform(), files(), "");
        // Opening set the last folder to "/data/", which now takes precedence over the documents
        // folder for a bare name.
        fx->platform.inputs.answers = {QStringLiteral("w.txt")};

        saveDataFile(platform(), files(), "2 2");

        QCOMPARE(disk().files.value("/data/w.txt"), QByteArray("2 2\r\n"));
    }

    void cancelAtTheSavePromptReportsTheIllegalNameAndSavesNothing() {
        // A null string stands for Cancel at the prompt. It leaves the name empty, and the save
        // then fails on that name, so the second Cancel is needed to leave the error box.
        fx->platform.inputs.answers = {QString()};
        messages().answers = {MessageAnswer::Cancel};

        QVERIFY(!saveDataFile(platform(), files(), "0 0"));

        QCOMPARE(messages().shown.front().text, QStringLiteral("That filename is illegal"));
        QVERIFY(disk().files.isEmpty());
    }
};

QTEST_MAIN(DataFileTest)
#include "data_file_test.moc"
