#pragma once
// Test doubles of the file system and the open dialog: an in-memory disk that fails on request
// with any kind of disk error, and a dialog that answers from a script.

#include "platform/file_dialogs.hpp"
#include "platform/file_system.hpp"

#include <QList>
#include <QMap>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <optional>

namespace quantera {

class RecordingFileSystem final : public FileSystem {
public:
    enum class Step { Exists, Size, ReadLines, ReadBytes, WriteText, WriteBytes, CreateEmpty };
    struct Call {
        Step step;
        QString path;
    };

    FileOutcome<bool> exists(const QString& path) override;
    FileOutcome<qint64> size(const QString& path) override;
    FileOutcome<QStringList> readLines(const QString& path) override;
    FileOutcome<QByteArray> readBytes(const QString& path) override;
    FileOutcome<FileDone> writeText(const QString& path, const QString& text) override;
    FileOutcome<FileDone> writeBytes(const QString& path, const QByteArray& bytes) override;
    FileOutcome<FileDone> createEmpty(const QString& path) override;
    QString defaultFolder() const override { return folderForNewFiles; }

    // The next `times` calls of `step` fail with `error`, after any failures already planned;
    // then the step works again.
    void failNext(Step step, DiskError error, int times = 1);
    int callsOf(Step step) const;

    // The disk: each file's bytes by its full path. A missing file reads as PathNotFound.
    QMap<QString, QByteArray> files;
    QList<Call> calls;
    QString folderForNewFiles = QStringLiteral("/home/user/Documents/");
    // The system's description that comes with every planned failure.
    QString failureDescription = QStringLiteral("Stale file handle");

private:
    std::optional<FileFailure> plannedFailure(Step step, const QString& path);
    std::map<Step, std::deque<DiskError>> planned_;
};

class RecordingFileDialogs final : public FileDialogs {
public:
    struct Request {
        QString title;
        QString folder;
        QString proposedName;
        QStringList nameFilters;
    };
    struct SaveRequest {
        QString title;
        QString folder;
        QString proposedName;
        QList<FileType> types;
    };
    ChosenFile chooseFileToOpen(const QString& title, const QString& folder,
                                const QString& proposedName,
                                const QStringList& nameFilters) override;
    ChosenFileToSave chooseFileToSave(const QString& title, const QString& folder,
                                      const QString& proposedName,
                                      const QList<FileType>& types) override;
    // Choices given in order; when the script runs out, the dialog is cancelled, or
    // answerUnscripted chooses when it is set.
    std::deque<ChosenFile> answers;
    std::function<ChosenFile(const Request&)> answerUnscripted;
    QList<Request> asked;
    // The same for the save dialog.
    std::deque<ChosenFileToSave> saveAnswers;
    std::function<ChosenFileToSave(const SaveRequest&)> answerSaveUnscripted;
    QList<SaveRequest> savesAsked;
};

} // namespace quantera
