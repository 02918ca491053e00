/*
 * Checks the building blocks of file handling one at a time: the save question, the name prompt,
 * the open dialog, the confirmation before a file is written or created, the disk error boxes with
 * their retry loop, and the save itself. They share one file state, in which the prompt and the
 * dialog leave the current full path that the save then writes to. Tests either set that state by
 * hand or let a prompt fill it, queue the answers, and compare the calls and boxes recorded by the
 * doubles. A disk step is repeated for as long as its error box comes back with a retry, so the
 * counts of calls and boxes show where a loop ended.
 */
#include "file_fixture.hpp"
#include "services/file_services.hpp"

using namespace quantera;
using Step = RecordingFileSystem::Step;

// The fixture is built anew for each test and data row, so a test that sets no folder, name or
// flag relies on the initial values of the file state.
class FileServicesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FileFixture> fx;

    Platform& platform() { return fx->services(); }
    RecordingFileSystem& disk() { return fx->disk(); }
    RecordingMessageBoxes& messages() { return fx->messages(); }
    FileState& files() { return fx->files; }

    // Replaces whatever was queued, and the answers are used from first to last. Tests that fetch
    // a column called `answer` hide this helper behind the local variable, which is why they
    // assign the queue directly.
    void answer(std::initializer_list<MessageAnswer> answers) {
        messages().answers.assign(answers.begin(), answers.end());
    }

private slots:
    void init() { fx = std::make_unique<FileFixture>(); }
    void cleanup() { fx.reset(); }

    void saveQuestionAsksNothingForAnEmptyBox() {
        // True means that the caller may go on and discard the box text. With an empty box there
        // is nothing to lose, so no question comes up.
        QVERIFY(AskSaveText(platform(), files(), ""));
        QVERIFY(messages().shown.isEmpty());
        QVERIFY(fx->platform.inputs.asked.isEmpty());
    }

    void saveQuestionYesSavesTheBoxUnderTheTypedName() {
        answer({MessageAnswer::Yes});
        // The leading blanks must not reach the file name, as the path checked below shows.
        fx->platform.inputs.answers = {QStringLiteral("  data.txt")};

        QVERIFY(AskSaveText(platform(), files(), "0 0\r\n4 0"));

        QCOMPARE(messages().shown.size(), 1);
        const Message& question = messages().shown.front();
        QCOMPARE(question.text, QStringLiteral("Do you want to save this text?"));
        QCOMPARE(question.title, QStringLiteral("Please respond."));
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        QCOMPARE(question.icon, MessageIcon::Exclamation);
        QCOMPARE(fx->platform.inputs.asked.size(), 1);
        QCOMPARE(fx->platform.inputs.asked.front().prompt, QStringLiteral("Save As:"));
        QCOMPARE(fx->platform.inputs.asked.front().title, QStringLiteral("File name."));
        // The write goes to the documents folder because no last folder is set, and it ends the
        // text with CR LF.
        QCOMPARE(disk().files.value(DocumentsFolder + "data.txt"), QByteArray("0 0\r\n4 0\r\n"));
        QVERIFY(files().fileLoadedFlag);
    }

    void saveQuestionNoClearsTheFlagAndSavesNothing() {
        // Set beforehand so that clearing it can be seen.
        files().fileLoadedFlag = true;
        answer({MessageAnswer::No});

        // No also returns true: the user has agreed to lose the text, so the caller may continue.
        QVERIFY(AskSaveText(platform(), files(), "0 0"));

        QVERIFY(!files().fileLoadedFlag);
        QVERIFY(fx->platform.inputs.asked.isEmpty());
        QVERIFY(disk().files.isEmpty());
    }

    void saveQuestionKeepsTheBoxWhenTheSaveDoesNotComplete() {
        disk().files.insert(DocumentsFolder + "a.txt", "old\r\n");
        // Yes answers the save question and Cancel the overwrite question, which comes up because
        // a.txt is already there.
        answer({MessageAnswer::Yes, MessageAnswer::Cancel});
        fx->platform.inputs.answers = {QStringLiteral("a.txt")};

        // False tells the caller to leave the box alone, since its text exists nowhere else yet.
        QVERIFY(!AskSaveText(platform(), files(), "new"));

        QCOMPARE(disk().files.value(DocumentsFolder + "a.txt"), QByteArray("old\r\n"));
    }

    void promptTakesTheNameAsAFullPath_data() {
        // An absolute name is kept. Any other non-empty name is put after the last folder used, or
        // after the documents folder if there is none. The label is what was typed without its
        // outer blanks, never the completed path.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("lastFolder");
        QTest::addColumn<QString>("fullPath");
        QTest::addColumn<QString>("label");
        QTest::newRow("bare name into the documents folder") << "data.txt"
                                                             << "" << DocumentsFolder + "data.txt"
                                                             << "data.txt";
        QTest::newRow("blanks at both ends removed, case kept")
            << "  Data.TXT  "
            << "" << DocumentsFolder + "Data.TXT"
            << "Data.TXT";
        QTest::newRow("bare name into the last folder used") << "b.txt"
                                                             << "/work/sets/"
                                                             << "/work/sets/b.txt"
                                                             << "b.txt";
        // A folder typed as part of the name is kept, both in the path and in the label, so
        // "old/b.txt" after "/work/" gives "/work/old/b.txt".
        QTest::newRow("relative folder inside the last folder") << "old/b.txt"
                                                                << "/work/"
                                                                << "/work/old/b.txt"
                                                                << "old/b.txt";
        QTest::newRow("absolute name kept") << "/tmp/c.txt"
                                            << "/work/"
                                            << "/tmp/c.txt"
                                            << "/tmp/c.txt";
        // An empty name must stay empty. Joined to the last folder it would become "/work/", a
        // folder in place of a file, and later checks for an empty name would miss it.
        QTest::newRow("cancel empties the name") << ""
                                                 << "/work/"
                                                 << ""
                                                 << "";
        // Blanks are removed before the name is tested for being empty, so this ends like a
        // cancel.
        QTest::newRow("blanks only empty the name") << "   "
                                                    << ""
                                                    << ""
                                                    << "";
    }

    void promptTakesTheNameAsAFullPath() {
        QFETCH(QString, typed);
        QFETCH(QString, lastFolder);
        QFETCH(QString, fullPath);
        QFETCH(QString, label);
        files().lastFolder = lastFolder.toStdString();
        fx->platform.inputs.answers = {typed};

        // The label is the return value, while the full path is left in the file state for the
        // save to use.
        QCOMPARE(PromptFileName(platform(), files(), QStringLiteral("Save As:")), label);
        QCOMPARE(QString::fromStdString(files().currentFileName), fullPath);
    }

    void promptProposesTheFullPathOfTheCurrentFile() {
        files().currentFileName = "/work/sets/a.txt";
        // With no answer queued the double returns the proposal, as if the user had accepted it.
        // The absolute path then goes through unchanged.
        PromptFileName(platform(), files(), QStringLiteral("Save As:"));
        QCOMPARE(fx->platform.inputs.asked.front().proposed, QStringLiteral("/work/sets/a.txt"));
        QCOMPARE(files().currentFileName, std::string("/work/sets/a.txt"));
    }

    void openDialogIsTitledOpenFileAndGivesFolderAndName() {
        fx->platform.fileDialogs.answers = {{QStringLiteral("/data/"), QStringLiteral("v.txt")}};

        OpenFileDialog(platform(), files());

        QCOMPARE(fx->platform.fileDialogs.asked.front().title, QStringLiteral("Open File"));
        // Neither an earlier choice nor a last folder is set, so the dialog falls back to the
        // documents folder.
        QCOMPARE(fx->platform.fileDialogs.asked.front().folder, DocumentsFolder);
        QCOMPARE(files().dialogTitle, std::string("Open File"));
        QCOMPARE(files().dialogPath, std::string("/data/"));
        QCOMPARE(files().dialogFile, std::string("v.txt"));
        // The path is the folder and name joined as they are, so the folder has to bring its own
        // closing slash.
        QCOMPARE(files().currentFileName, std::string("/data/v.txt"));
    }

    void openDialogStartsAtTheLastChoice() {
        // The earlier choice and the last folder differ on purpose, to show that the earlier
        // choice wins as the starting folder.
        files().dialogPath = "/data/";
        files().dialogFile = "v.txt";
        files().lastFolder = "/elsewhere/";
        OpenFileDialog(platform(), files());
        QCOMPARE(fx->platform.fileDialogs.asked.front().folder, QStringLiteral("/data/"));
        QCOMPARE(fx->platform.fileDialogs.asked.front().proposedName, QStringLiteral("v.txt"));
    }

    void openDialogStartsInTheLastFolderUsedBeforeAnyChoice() {
        // The last folder used comes second in the order of starting folders, after an earlier
        // dialog choice and before the documents folder.
        files().lastFolder = "/work/sets/";
        OpenFileDialog(platform(), files());
        QCOMPARE(fx->platform.fileDialogs.asked.front().folder, QStringLiteral("/work/sets/"));
    }

    void cancelInTheOpenDialogLeavesTheNameEmpty() {
        // The old values are filled in so that the test can tell clearing from never having been
        // set. If the old path survived a cancel, the caller would take it for a new choice.
        files().currentFileName = "/data/old.txt";
        files().dialogPath = "/data/";
        files().dialogFile = "old.txt";

        OpenFileDialog(platform(), files());

        QCOMPARE(files().currentFileName, std::string());
        QCOMPARE(files().dialogPath, std::string());
        QCOMPARE(files().dialogFile, std::string());
    }

    void confirmAsksBeforeOverwriting_data() {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("goAhead");
        QTest::newRow("OK overwrites") << MessageAnswer::Ok << true;
        QTest::newRow("Cancel stops") << MessageAnswer::Cancel << false;
    }

    void confirmAsksBeforeOverwriting() {
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, goAhead);
        disk().files.insert("/data/a.txt", "old");
        messages().answers = {answer};
        // The mode is passed by reference and may be changed by the call, so it has to be a
        // variable. Here the file is to be written already, and the check at the end shows that it
        // stays so.
        AccessMode mode = AccessMode::Output;

        QCOMPARE(ConfirmFile(platform(), QStringLiteral("/data/a.txt"), mode), goAhead);

        QCOMPARE(messages().shown.size(), 1);
        const Message& question = messages().shown.front();
        // The whole text is compared, with its CR LF breaks, so a change of wording or of line
        // breaks fails here.
        QCOMPARE(question.text, QStringLiteral("The file /data/a.txt already exists on disk.\r\n"
                                               "Choose OK to overwrite the file, Cancel to stop."
                                               "\r\n"));
        QCOMPARE(question.title, QStringLiteral("File Message"));
        QCOMPARE(question.buttons, MessageButtons::OkCancel);
        QCOMPARE(question.icon, MessageIcon::Information);
        QCOMPARE(mode, AccessMode::Output);
    }

    void confirmOffersToCreateAMissingFile_data() {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("goAhead");
        QTest::addColumn<AccessMode>("mode");
        // The last column is the mode after the call. OK turns Input into Output, which tells the
        // caller that the file is to be created and not read. Cancel leaves the mode as it was.
        QTest::newRow("OK creates it") << MessageAnswer::Ok << true << AccessMode::Output;
        QTest::newRow("Cancel stops") << MessageAnswer::Cancel << false << AccessMode::Input;
    }

    void confirmOffersToCreateAMissingFile() {
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, goAhead);
        QFETCH(AccessMode, mode);
        messages().answers = {answer};
        // Starts as Input because the offer to create is made for a file that is to be read. The
        // name `mode` is already taken by the expected value.
        AccessMode asked = AccessMode::Input;

        QCOMPARE(ConfirmFile(platform(), QStringLiteral("/data/b.txt"), asked), goAhead);

        QCOMPARE(messages().shown.front().text,
                 QStringLiteral("The file /data/b.txt doesn't exist.\r\n"
                                "Would you like to create and edit it?\r\n\r\n"
                                "Choose OK to create the file, Cancel to stop."));
        QCOMPARE(messages().shown.front().title, QStringLiteral("File Message"));
        QCOMPARE(asked, mode);
    }

    void confirmAsksNothingForANewFileToWrite() {
        AccessMode mode = AccessMode::Output;
        // A file that is missing and about to be written needs neither question: there is nothing
        // to overwrite, and creating it is what was asked for.
        QVERIFY(ConfirmFile(platform(), QStringLiteral("/data/new.txt"), mode));
        QVERIFY(messages().shown.isEmpty());
    }

    void confirmLooksAgainAfterOkToAFailedLookUp() {
        // The look-up itself fails twice, and OK repeats it each time. The third look-up works and
        // finds no file, so the call goes ahead with three look-ups and two boxes.
        disk().failNext(Step::Exists, DiskError::NotReady, 2);
        answer({MessageAnswer::Ok, MessageAnswer::Ok});
        AccessMode mode = AccessMode::Output;

        QVERIFY(ConfirmFile(platform(), QStringLiteral("/data/new.txt"), mode));

        QCOMPARE(disk().callsOf(Step::Exists), 3);
        QCOMPARE(messages().shown.size(), 2);
    }

    void confirmStopsWhenAFailedLookUpIsCancelled() {
        // A single failure is queued, so a second look-up would have succeeded. The count of one
        // shows that Cancel stopped the call at once.
        disk().failNext(Step::Exists, DiskError::PathNotFound);
        answer({MessageAnswer::Cancel});
        AccessMode mode = AccessMode::Output;
        QVERIFY(!ConfirmFile(platform(), QStringLiteral("/data/new.txt"), mode));
        QCOMPARE(disk().callsOf(Step::Exists), 1);
    }

    void everyDiskErrorShowsItsBox_data() {
        // A row gives one answer to the box and the outcome it leads to. The outcome depends on
        // both: OK on a box with OK and Cancel asks for a retry in the rows here, and Cancel gives
        // up.
        QTest::addColumn<DiskError>("error");
        QTest::addColumn<QString>("text");
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<MessageIcon>("icon");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<ErrorOutcome>("outcome");
        // Yes does not lead to a retry in this box. The outcome is NotRecognised, the same as for
        // an unknown error.
        QTest::newRow("device unavailable")
            << DiskError::DeviceUnavailable << "That device appears unavailable."
            << MessageButtons::YesNo << MessageIcon::Exclamation << MessageAnswer::Yes
            << ErrorOutcome::NotRecognised;
        QTest::newRow("not ready")
            << DiskError::NotReady << "Insert a disk in the drive and close the door."
            << MessageButtons::OkCancel << MessageIcon::Question << MessageAnswer::Ok
            << ErrorOutcome::Retry;
        QTest::newRow("input/output error")
            << DiskError::DeviceInputOutput << "Internal disk error." << MessageButtons::YesNo
            << MessageIcon::Exclamation << MessageAnswer::No << ErrorOutcome::NotRecognised;
        // This row covers Cancel. The test of a save on a full disk further down goes through Yes
        // and No as well.
        QTest::newRow("disk full")
            << DiskError::DiskFull << "Disk is full. Continue?" << MessageButtons::YesNoCancel
            << MessageIcon::Question << MessageAnswer::Cancel << ErrorOutcome::GiveUp;
        QTest::newRow("bad name") << DiskError::BadFileName << "That filename is illegal"
                                  << MessageButtons::OkCancel << MessageIcon::Exclamation
                                  << MessageAnswer::Cancel << ErrorOutcome::GiveUp;
        QTest::newRow("path not found")
            << DiskError::PathNotFound << "That path does not exist" << MessageButtons::OkCancel
            << MessageIcon::Exclamation << MessageAnswer::Ok << ErrorOutcome::Retry;
        QTest::newRow("bad mode") << DiskError::BadFileMode
                                  << "Can't open your file for that type of access."
                                  << MessageButtons::OkCancel << MessageIcon::Exclamation
                                  << MessageAnswer::Cancel << ErrorOutcome::GiveUp;
        QTest::newRow("already open")
            << DiskError::AlreadyOpen << "This file is already open" << MessageButtons::OkCancel
            << MessageIcon::Exclamation << MessageAnswer::Cancel << ErrorOutcome::GiveUp;
        QTest::newRow("read past end")
            << DiskError::ReadPastEnd
            << "This file has nonstandard end-of-file marker, or an attempt was made to read "
               "beyond the end-of-file marker."
            << MessageButtons::OkCancel << MessageIcon::Exclamation << MessageAnswer::Cancel
            << ErrorOutcome::GiveUp;
        // The one row whose text is not fixed: the box repeats the description that came with the
        // error.
        QTest::newRow("unknown, with the system's description")
            << DiskError::Unknown << "Stale file handle" << MessageButtons::Ok
            << MessageIcon::Exclamation << MessageAnswer::Ok << ErrorOutcome::NotRecognised;
    }

    void everyDiskErrorShowsItsBox() {
        QFETCH(DiskError, error);
        QFETCH(QString, text);
        QFETCH(MessageButtons, buttons);
        QFETCH(MessageIcon, icon);
        QFETCH(MessageAnswer, answer);
        QFETCH(ErrorOutcome, outcome);
        messages().answers = {answer};

        // The same description is passed with every error, so the rows with a fixed text also show
        // that it is ignored there.
        QCOMPARE(ReportDiskError(platform(), {error, QStringLiteral("Stale file handle")}),
                 outcome);

        QCOMPARE(messages().shown.size(), 1);
        const Message& box = messages().shown.front();
        QCOMPARE(box.text, text);
        QCOMPARE(box.title, QStringLiteral("Disk Error"));
        QCOMPARE(box.buttons, buttons);
        QCOMPARE(box.icon, icon);
    }

    void aRetryAnsweredOkTwiceThenCancelGivesUp() {
        files().currentFileName = "/data/a.txt";
        // More failures than answers, so the save can end only through the Cancel on the third
        // box.
        disk().failNext(Step::WriteText, DiskError::NotReady, 5);
        answer({MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::Cancel});

        QVERIFY(!SaveBoxText(platform(), files(), "0 0"));

        QCOMPARE(disk().callsOf(Step::WriteText), 3);
        QCOMPARE(messages().shown.size(), 3);
        for (const Message& box : messages().shown) {
            QCOMPARE(box.text, QStringLiteral("Insert a disk in the drive and close the door."));
        }
        QVERIFY(!disk().files.contains("/data/a.txt"));
        // The last folder is recorded once a save has succeeded. After a failed one it must stay
        // empty, or later bare names would go to a folder that was never written to.
        QVERIFY(files().lastFolder.empty());
    }

    void aRetryAnsweredOkRepeatsTheStepUntilItSucceeds() {
        files().currentFileName = "/data/a.txt";
        // Fails twice and then works, so two OK answers lead to three write attempts, the last of
        // which stores the text.
        disk().failNext(Step::WriteText, DiskError::PathNotFound, 2);
        answer({MessageAnswer::Ok, MessageAnswer::Ok});

        QVERIFY(SaveBoxText(platform(), files(), "0 0"));

        QCOMPARE(disk().callsOf(Step::WriteText), 3);
        QCOMPARE(disk().files.value("/data/a.txt"), QByteArray("0 0\r\n"));
        // Taken from the current file name "/data/a.txt" up to and including the last slash.
        QCOMPARE(files().lastFolder, std::string("/data/"));
    }

    void diskFullEndsTheSaveWhateverTheAnswer_data() {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("Yes") << MessageAnswer::Yes;
        QTest::newRow("No") << MessageAnswer::No;
        QTest::newRow("Cancel") << MessageAnswer::Cancel;
    }

    void diskFullEndsTheSaveWhateverTheAnswer() {
        QFETCH(MessageAnswer, answer);
        files().currentFileName = "/data/a.txt";
        disk().files.insert("/data/a.txt", "old\r\n");
        disk().failNext(Step::WriteText, DiskError::DiskFull);
        // The file exists, so the first box is the overwrite question and takes the OK. The answer
        // under test goes to the disk full box that follows.
        messages().answers = {MessageAnswer::Ok, answer};

        QVERIFY(!SaveBoxText(platform(), files(), "new"));

        QCOMPARE(messages().shown.size(), 2);
        QCOMPARE(messages().shown.back().text, QStringLiteral("Disk is full. Continue?"));
        // The failure is queued once, so a retry would have replaced the file. One attempt and the
        // old contents show that no answer leads to a retry.
        QCOMPARE(disk().callsOf(Step::WriteText), 1);
        QCOMPARE(disk().files.value("/data/a.txt"), QByteArray("old\r\n"));
    }

    void anUnknownErrorIsReportedAndTheSaveAbandoned() {
        files().currentFileName = "/data/a.txt";
        // An unknown error ends the save after one attempt. Its box has a single OK button, so
        // there is no answer by which the user could ask for a retry.
        disk().failNext(Step::WriteText, DiskError::Unknown);

        QVERIFY(!SaveBoxText(platform(), files(), "0 0"));

        QCOMPARE(messages().shown.size(), 1);
        QCOMPARE(messages().shown.front().text, QStringLiteral("Stale file handle"));
        QCOMPARE(messages().shown.front().title, QStringLiteral("Disk Error"));
        QCOMPARE(disk().callsOf(Step::WriteText), 1);
    }

    void savingAnEmptyNameGivesTheIllegalNameBox() {
        // The current name is still empty because no prompt was run. The save reports this through
        // the ordinary disk error box, and Cancel leaves it.
        answer({MessageAnswer::Cancel});
        QVERIFY(!SaveBoxText(platform(), files(), "0 0"));
        QCOMPARE(messages().shown.front().text, QStringLiteral("That filename is illegal"));
        QVERIFY(disk().files.isEmpty());
    }

    void savingShowsTheHourglassOnlyWhileWriting() {
        files().currentFileName = "/data/a.txt";
        QVERIFY(SaveBoxText(platform(), files(), "0 0"));
        // Counting how often it was shown proves that the hourglass came up at all. The check
        // after it proves that it was taken down, which the final state alone could not tell apart
        // from never being shown.
        QCOMPARE(fx->platform.cursor.timesShown(), 1);
        QVERIFY(!fx->platform.cursor.busy());
    }
};

// Supplies the main function for this class alone. The moc output is included after it because a
// class with Q_OBJECT in a source file needs its generated code in the same unit.
QTEST_MAIN(FileServicesTest)
#include "file_services_test.moc"
