/*
 * Stands in for the file system and the file dialogs, keeping files in memory and recording each
 * request. A file operation first passes through plannedFailure, which logs it and may return a
 * scripted error; only otherwise does it look at or change the stored files. The dialogs log the
 * question, then take the next scripted answer, then try a callback, and finally give an empty
 * answer.
 */
#include "platform/doubles/recording_files.hpp"

#include <algorithm>

namespace quantera {
namespace {

FileFailure missing() {
    return {DiskError::PathNotFound, QStringLiteral("No such file or directory")};
}

} // namespace

// The call is logged before any error is looked up, so failed attempts are recorded too. Each step
// has its own queue and one call uses up one error, whatever the path.
std::optional<FileFailure> RecordingFileSystem::plannedFailure(Step step, const QString& path) {
    calls.append({step, path});
    std::deque<DiskError>& errors = planned_[step];
    if (errors.empty()) {
        return std::nullopt;
    }
    const DiskError error = errors.front();
    errors.pop_front();
    return FileFailure{error, failureDescription};
}

FileOutcome<bool> RecordingFileSystem::exists(const QString& path) {
    if (auto failure = plannedFailure(Step::Exists, path)) {
        return *failure;
    }
    // A path that is not stored is a successful false here, whereas size and the reads report it
    // as a failure.
    return files.contains(path);
}

FileOutcome<qint64> RecordingFileSystem::size(const QString& path) {
    if (auto failure = plannedFailure(Step::Size, path)) {
        return *failure;
    }
    if (!files.contains(path)) {
        return missing();
    }
    // Counts bytes, not characters: text is stored as UTF-8, so a written "é" has size 2.
    return files.value(path).size();
}

FileOutcome<QStringList> RecordingFileSystem::readLines(const QString& path) {
    if (auto failure = plannedFailure(Step::ReadLines, path)) {
        return *failure;
    }
    if (!files.contains(path)) {
        return missing();
    }
    return textLinesOf(files.value(path));
}

FileOutcome<QByteArray> RecordingFileSystem::readBytes(const QString& path) {
    if (auto failure = plannedFailure(Step::ReadBytes, path)) {
        return *failure;
    }
    if (!files.contains(path)) {
        return missing();
    }
    return files.value(path);
}

FileOutcome<FileDone> RecordingFileSystem::writeText(const QString& path, const QString& text) {
    if (auto failure = plannedFailure(Step::WriteText, path)) {
        return *failure;
    }
    // Checked after the planned failure, so a scripted error wins over the empty name and the
    // attempt is still logged.
    if (path.isEmpty()) {
        return FileFailure{DiskError::BadFileName, QStringLiteral("The file name is empty.")};
    }
    // Replaces any earlier contents. The path is used as the key exactly as given, and no folder
    // has to exist.
    files.insert(path, text.toUtf8());
    return FileDone{};
}

FileOutcome<FileDone> RecordingFileSystem::writeBytes(const QString& path,
                                                      const QByteArray& bytes) {
    if (auto failure = plannedFailure(Step::WriteBytes, path)) {
        return *failure;
    }
    if (path.isEmpty()) {
        return FileFailure{DiskError::BadFileName, QStringLiteral("The file name is empty.")};
    }
    files.insert(path, bytes);
    return FileDone{};
}

FileOutcome<FileDone> RecordingFileSystem::createEmpty(const QString& path) {
    if (auto failure = plannedFailure(Step::CreateEmpty, path)) {
        return *failure;
    }
    if (path.isEmpty()) {
        return FileFailure{DiskError::BadFileName, QStringLiteral("The file name is empty.")};
    }
    // An existing file under this path loses its contents.
    files.insert(path, QByteArray());
    return FileDone{};
}

// Appends to the step's queue, so plans add up: error A twice and then error B once make the next
// three calls fail with A, A, B. Zero times plans nothing; the number must not be negative, as the
// unsigned cast would turn it into a huge count.
void RecordingFileSystem::failNext(Step step, DiskError error, int times) {
    planned_[step].insert(planned_[step].end(), static_cast<std::size_t>(times), error);
}

int RecordingFileSystem::callsOf(Step step) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [step](const Call& c) { return c.step == step; }));
}

ChosenFile RecordingFileDialogs::chooseFileToOpen(const QString& title, const QString& folder,
                                                  const QString& proposedName,
                                                  const QStringList& nameFilters) {
    asked.append({title, folder, proposedName, nameFilters});
    // The callback is used only once the scripted answers have run out, and it receives the
    // question just recorded.
    if (answers.empty() && answerUnscripted) {
        return answerUnscripted(asked.back());
    }
    if (answers.empty()) {
        return {};
    }
    ChosenFile chosen = answers.front();
    answers.pop_front();
    return chosen;
}

// Uses its own record, queue and callback, so answers scripted for opening a file are not used up
// by saving one.
ChosenFileToSave RecordingFileDialogs::chooseFileToSave(const QString& title, const QString& folder,
                                                        const QString& proposedName,
                                                        const QList<FileType>& types) {
    savesAsked.append({title, folder, proposedName, types});
    if (saveAnswers.empty() && answerSaveUnscripted) {
        return answerSaveUnscripted(savesAsked.back());
    }
    if (saveAnswers.empty()) {
        return {};
    }
    ChosenFileToSave chosen = saveAnswers.front();
    saveAnswers.pop_front();
    return chosen;
}

} // namespace quantera
