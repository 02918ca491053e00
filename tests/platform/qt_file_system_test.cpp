/*
 * Runs QtFileSystem against a real temporary folder, both directly and underneath the services
 * that save and open data files. Only the disk is real: messages, file names and dialog choices
 * come from the recording doubles, whose answers a test queues before it calls a service and whose
 * records it checks afterwards. init gives each test a new folder, new doubles and a new
 * FileState. Two guards change process-wide settings, the file size limit and environment
 * variables, and put them back at the end of their scope.
 */
#include "platform/doubles/recording_platform.hpp"
#include "platform/qt_file_system.hpp"
#include "services/data_file.hpp"
#include "services/file_services.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace quantera;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    // The marker keeps a missing file from comparing equal to an empty one. The file is opened
    // without text mode, so line ends are seen as they are stored.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Prepares a file without going through the class under test. A failed check in here marks the
// test as failed but returns only from this helper, not from the test that called it.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

template <class T> DiskError kindOf(const FileOutcome<T>& outcome) {
    const auto* failure = std::get_if<FileFailure>(&outcome);
    // A success also gives Unknown, so comparing with any other kind proves a failure of that
    // kind, while a bare success or failure is asked of failed().
    return failure != nullptr ? failure->kind : DiskError::Unknown;
}

template <class T> bool failed(const FileOutcome<T>& outcome) {
    return std::holds_alternative<FileFailure>(outcome);
}

// Writes beyond `bytes` fail with EFBIG for as long as the guard lives, as on a full disk.
class FileSizeLimit {
public:
    // The limit holds for the whole process, so the guard should enclose just the write under
    // test: a test log that goes to a file would be cut off by it too.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        // Only the soft limit is lowered. The hard limit stays, because a process without
        // privileges could not raise it again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        // By default SIGXFSZ ends the process. Ignored, it lets the write return an error that the
        // code under test can report.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the old limit a second time, perhaps while another guard is at work.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

// Sets an environment variable for the guard's lifetime.
class ScopedVariable {
public:
    // A null value removes the variable, whereas an empty one that is not null sets it to nothing.
    // The old state is read in the initialisers, before the body changes it. The name is kept as a
    // pointer, so it must outlive the guard, as a string literal does.
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name)) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    ~ScopedVariable() {
        // A variable that was not set before is removed again instead of being left behind empty.
        if (had_) {
            qputenv(name_, previous_);
        } else {
            qunsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray previous_;
};

} // namespace

class QtFileSystemTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<RecordingPlatform> doubles;
    // Shared by all tests, unlike the members that init builds anew.
    QtFileSystem disk;
    std::unique_ptr<Platform> platform;
    FileState files;

    QString path(const QString& name) const { return folder->filePath(name); }
    // Ends in a slash, as the folders that defaultFolder returns do.
    QString folderPath() const { return folder->path() + '/'; }
    // Hidden entries are listed too, so a temporary file left over from a save shows up in the
    // comparisons.
    QStringList entries() const {
        return QDir(folder->path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        doubles = std::make_unique<RecordingPlatform>();
        // The members are given by position, and disk takes the place of a double among them.
        platform = std::make_unique<Platform>(Platform{
            doubles->messages, doubles->inputs, doubles->clipboard, doubles->cursor, doubles->clock,
            doubles->random, doubles->printers, disk, doubles->fileDialogs, doubles->modules});
        files = FileState();
    }
    void cleanup() {
        // Taken down in the reverse order of init: the platform was put together from parts of the
        // doubles, so it goes before them.
        platform.reset();
        doubles.reset();
        folder.reset();
    }

    void saveReopenAndSaveAgainAddsOneEmptyLine() {
        // One name is queued although two saves follow; the second save writes to the same file.
        doubles->inputs.answers = {path("vertices.txt")};
        QVERIFY(saveDataFile(*platform, files, "0 0\r\n4 0\r\n4 4"));
        QCOMPARE(bytesOf(path("vertices.txt")), QByteArray("0 0\r\n4 0\r\n4 4\r\n"));

        doubles->fileDialogs.answers = {{folderPath(), QStringLiteral("vertices.txt")}};
        const DataFileOpen opened = openDataFile(*platform, files, "");
        QVERIFY(opened.loaded.has_value());
        QCOMPARE(opened.loaded->text, std::string("0 0\r\n4 0\r\n4 4\r\n"));

        QVERIFY(saveDataFile(*platform, files, opened.loaded->text));
        // Saving puts a CR LF after the text, and opening keeps the one already there. The text "4
        // 4" thus ends in one line break after the first save and in two after the second.
        QCOMPARE(bytesOf(path("vertices.txt")), QByteArray("0 0\r\n4 0\r\n4 4\r\n\r\n"));
        QCOMPARE(doubles->messages.shown.size(), 1);
        QCOMPARE(doubles->messages.shown.front().title, QStringLiteral("File Message"));
        QCOMPARE(entries(), QStringList{"vertices.txt"});
    }

    void anInterruptedSaveLeavesTheOldFileWhole() {
        writeBytes(path("data.txt"), "0 0\r\n4 0\r\n4 4\r\n");
        const QString longText(100000, QChar('7'));
        // Starts as a success, outside the block, so that the result outlives the guard and a
        // write that wrongly succeeds fails the check below.
        FileOutcome<FileDone> written = FileDone{};
        {
            // The text is 100000 bytes long and the limit 4096, so the write breaks off partway.
            FileSizeLimit limit(4096);
            written = disk.writeText(path("data.txt"), longText);
        }
        QCOMPARE(kindOf(written), DiskError::DiskFull);
        QCOMPARE(bytesOf(path("data.txt")), QByteArray("0 0\r\n4 0\r\n4 4\r\n"));
        // No second entry may remain from the attempt, hidden or not.
        QCOMPARE(entries(), QStringList{"data.txt"});
    }

    void anInterruptedSaveIsReportedAsADiskFull() {
        writeBytes(path("data.txt"), "old\r\n");
        files.currentFileName = path("data.txt").toStdString();
        // Two messages are expected: Ok answers the first and Cancel the second, which is the
        // question about the full disk, and the save then reports false.
        doubles->messages.answers = {MessageAnswer::Ok, MessageAnswer::Cancel};
        bool saved = true;
        {
            FileSizeLimit limit(4096);
            saved = SaveBoxText(*platform, files, std::string(100000, '7'));
        }
        QVERIFY(!saved);
        QCOMPARE(doubles->messages.shown.size(), 2);
        QCOMPARE(doubles->messages.shown.back().text, QStringLiteral("Disk is full. Continue?"));
        QCOMPARE(bytesOf(path("data.txt")), QByteArray("old\r\n"));
    }

    void aMissingFolderGivesThatPathDoesNotExist() {
        doubles->inputs.answers = {path("missing/data.txt")};
        doubles->messages.answers = {MessageAnswer::Cancel};

        QVERIFY(!saveDataFile(*platform, files, "0 0"));

        QCOMPARE(doubles->messages.shown.size(), 1);
        QCOMPARE(doubles->messages.shown.front().text, QStringLiteral("That path does not exist"));
        QCOMPARE(doubles->messages.shown.front().title, QStringLiteral("Disk Error"));
        // The missing folder must not be created along the way.
        QVERIFY(entries().isEmpty());
    }

    void aFileInAMissingFolderIsNotThere() {
        // Asking whether the file exists is answered with a plain no, while creating or reading it
        // there is a failure.
        QCOMPARE(std::get<bool>(disk.exists(path("missing/data.txt"))), false);
        QCOMPARE(kindOf(disk.createEmpty(path("missing/data.txt"))), DiskError::PathNotFound);
        QCOMPARE(kindOf(disk.readLines(path("missing/data.txt"))), DiskError::PathNotFound);
    }

    void aFolderWhereAFileShouldBeCannotBeUsedSo() {
        QVERIFY(QDir(folder->path()).mkdir("sub"));
        // A folder counts as existing, so a name that exists may still be refused by size, reading
        // and writing.
        QCOMPARE(std::get<bool>(disk.exists(path("sub"))), true);
        QCOMPARE(kindOf(disk.size(path("sub"))), DiskError::BadFileMode);
        QCOMPARE(kindOf(disk.readLines(path("sub"))), DiskError::BadFileMode);
        QCOMPARE(kindOf(disk.writeText(path("sub"), "x")), DiskError::BadFileMode);
    }

    void aNameTooLongIsIllegal() {
        // Common Linux file systems allow 255 bytes in one name, and this one has 300.
        const QString name = path(QString(300, QChar('n')));
        QCOMPARE(kindOf(disk.exists(name)), DiskError::BadFileName);
        QCOMPARE(kindOf(disk.writeText(name, "x")), DiskError::BadFileName);
    }

    void anEmptyNameIsNoFileAndIllegalToWrite() {
        // An empty name is simply not there, unlike a name that is too long, for which exists
        // itself fails.
        QCOMPARE(std::get<bool>(disk.exists(QString())), false);
        QCOMPARE(kindOf(disk.writeText(QString(), "x")), DiskError::BadFileName);
        QCOMPARE(kindOf(disk.size(QString())), DiskError::BadFileName);
    }

    void createEmptyMakesAnEmptyFileAndNeverReplacesOne() {
        QVERIFY(!failed(disk.createEmpty(path("new.txt"))));
        QCOMPARE(std::get<qint64>(disk.size(path("new.txt"))), qint64{0});
        writeBytes(path("new.txt"), "kept");

        const FileOutcome<FileDone> again = disk.createEmpty(path("new.txt"));

        QVERIFY(failed(again));
        // The kind of error is left open here; the test asks just for a description that is not
        // empty.
        QVERIFY(!std::get<FileFailure>(again).description.isEmpty());
        QCOMPARE(bytesOf(path("new.txt")), QByteArray("kept"));
    }

    void sizeCountsBytes() {
        writeBytes(path("data.txt"), QByteArray(60001, '1'));
        QCOMPARE(std::get<qint64>(disk.size(path("data.txt"))), qint64{60001});
    }

    void readLinesSplitsAndDecodes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        // A line break ends a line and does not begin another, so the final CR LF adds no empty
        // entry.
        QTest::newRow("CR LF") << QByteArray("0 0\r\n4 0\r\n") << QStringList{"0 0", "4 0"};
        QTest::newRow("LF alone") << QByteArray("0 0\n4 0") << QStringList{"0 0", "4 0"};
        QTest::newRow("CR alone") << QByteArray("0 0\r4 0\r") << QStringList{"0 0", "4 0"};
        // The last CR LF closes an empty line of its own, hence four entries and not three.
        QTest::newRow("empty lines kept")
            << QByteArray("0 0\r\n\r\n4 0\r\n\r\n") << QStringList{"0 0", "", "4 0", ""};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // The literal is split after \xBF because a hex escape takes in every hex digit that
        // follows, and the 1 would become part of it.
        QTest::newRow("byte-order mark dropped") << QByteArray("\xEF\xBB\xBF"
                                                               "1 2\r\n")
                                                 << QStringList{"1 2"};
        QTest::newRow("UTF-8 letters") << QByteArray("x \xC3\xA9\r\n") << QStringList{"x \u00E9"};
        QTest::newRow("invalid UTF-8 replaced")
            << QByteArray("1 \xFF\r\n") << QStringList{"1 \uFFFD"};
    }

    void readLinesSplitsAndDecodes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        writeBytes(path("data.txt"), bytes);
        QCOMPARE(std::get<QStringList>(disk.readLines(path("data.txt"))), lines);
    }

    void writeTextWritesUtf8AndReplacesTheFile() {
        writeBytes(path("data.txt"), "a much longer old text\r\n");
        // The new text is shorter than the old one, so any remainder of the old would show in the
        // comparison.
        QVERIFY(!failed(disk.writeText(path("data.txt"), "x \u00E9\r\n")));
        QCOMPARE(bytesOf(path("data.txt")), QByteArray("x \xC3\xA9\r\n"));
        QCOMPARE(entries(), QStringList{"data.txt"});
    }

    // Bytes go to the file as they are, and at once as text does: a write cut short by a full
    // disk leaves the picture that was there.
    void writeBytesReplacesTheFileWithTheBytesAsTheyAre() {
        writeBytes(path("graph.png"), "old picture");
        // The length is given because the data holds a zero byte, at which a plain C string would
        // end. The line breaks and the bytes that are not valid UTF-8 would be damaged by any
        // treatment as text.
        const QByteArray picture("\x89PNG\r\n\x1a\n\0\xff", 10);
        QVERIFY(!failed(disk.writeBytes(path("graph.png"), picture)));
        QCOMPARE(bytesOf(path("graph.png")), picture);
        FileOutcome<FileDone> written = FileDone{};
        {
            FileSizeLimit limit(4096);
            written = disk.writeBytes(path("graph.png"), QByteArray(100000, '\0'));
        }
        QCOMPARE(kindOf(written), DiskError::DiskFull);
        QCOMPARE(bytesOf(path("graph.png")), picture);
        QCOMPARE(entries(), QStringList{"graph.png"});
    }

    void aFolderWithoutWritePermissionRefusesTheSave() {
        if (geteuid() == 0) {
            QSKIP("permissions do not bind the superuser");
        }
        writeBytes(path("data.txt"), "old\r\n");
        // The folder loses its write permission while data.txt keeps its own, so the refusal comes
        // from the folder.
        QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::ExeOwner);
        const FileOutcome<FileDone> written = disk.writeText(path("data.txt"), "new\r\n");
        // Write permission returns before the checks, as a failing check would leave the function
        // and the temporary folder could not be emptied.
        QFile::setPermissions(folder->path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(kindOf(written), DiskError::BadFileMode);
        QCOMPARE(bytesOf(path("data.txt")), QByteArray("old\r\n"));
    }

    void newNamesGoToTheDocumentsFolderElseHome() {
        ScopedVariable home("HOME", folder->path().toUtf8());
        // The null value unsets the variable, so a configuration folder set on the machine cannot
        // point the documents elsewhere.
        ScopedVariable config("XDG_CONFIG_HOME", QByteArray());
        QCOMPARE(disk.defaultFolder(), folderPath());
        QVERIFY(QDir(folder->path()).mkdir("Documents"));
        // The same object answers differently once Documents exists, so the folder has to be
        // looked up on each call and not remembered.
        QCOMPARE(disk.defaultFolder(), folderPath() + "Documents/");
    }
};

QTEST_MAIN(QtFileSystemTest)
#include "qt_file_system_test.moc"
