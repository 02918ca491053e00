/*
 * Opens, creates and saves the text of a data box without touching the box: results go back as
 * values for the caller to apply. Both ways of opening share one routine, which asks the save
 * question, lets a callback choose the file, confirms the name, then creates or reads it. The
 * chosen name travels through the shared FileState, so the order of these steps matters.
 */
#include "services/data_file.hpp"

#include "services/file_services.hpp"

#include <functional>

namespace quantera {
namespace {

// A NUL would cut the box's text short; the replacement character shows where it stood.
std::string boxTextOfLines(const QStringList& lines) {
    // Lines "1,2" and "3,4" give "1,2\r\n3,4\r\n"; an empty list gives an empty text.
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    text.replace(QChar(0), QChar(QChar::ReplacementCharacter));
    return text.toStdString();
}

std::optional<LoadedFile> createFile(Platform& platform, FileState& files, const QString& name) {
    const auto created = retryFileStep(platform, [&] { return platform.files.createEmpty(name); });
    if (!std::holds_alternative<FileDone>(created)) {
        return std::nullopt;
    }
    // A read gets this from readWithinLimit; creating a file bypasses that helper.
    files.lastFolder = files.dialogPath;
    return LoadedFile{{}, QString::fromStdString(files.dialogFile)};
}

std::optional<LoadedFile> readFile(Platform& platform, FileState& files, const QString& name) {
    const auto lines =
        readWithinLimit(platform, files, name, [&] { return platform.files.readLines(name); });
    if (!lines) {
        return std::nullopt;
    }
    files.fileLoadedFlag = true;
    return LoadedFile{boxTextOfLines(*lines), QString::fromStdString(files.dialogFile)};
}

// The save question, then `choose` names the file, which is confirmed, created or read.
DataFileOpen openChosenFile(Platform& platform, FileState& files, std::string_view boxText,
                            const std::function<void()>& choose) {
    DataFileOpen result;
    if (!AskSaveText(platform, files, boxText)) {
        return result;
    }
    result.emptyBox = true;
    // Must follow the save question, whose prompt puts its own name into currentFileName; choose()
    // replaces it.
    choose();
    const QString name = QString::fromStdString(files.currentFileName);
    // ConfirmFile turns this into Output when the user agrees to create a missing file, which
    // selects createFile below.
    AccessMode mode = AccessMode::Input;
    // A cancelled dialog leaves the name empty; emptyBox is already set, so the box is emptied
    // even then.
    if (name.isEmpty() || !ConfirmFile(platform, name, mode)) {
        return result;
    }
    result.loaded = mode == AccessMode::Output ? createFile(platform, files, name)
                                               : readFile(platform, files, name);
    return result;
}

} // namespace

void showFileTooBig(Platform& platform) {
    platform.messages.show({QStringLiteral("Sorry your file is too large to edit."),
                            QStringLiteral("File Too Big"),
                            MessageButtons::Ok,
                            MessageIcon::Stop,
                            {}});
}

DataFileOpen openDataFile(Platform& platform, FileState& files, std::string_view boxText) {
    return openChosenFile(platform, files, boxText, [&] { OpenFileDialog(platform, files); });
}

DataFileOpen openDroppedFile(Platform& platform, FileState& files, std::string_view boxText,
                             const ChosenFile& dropped) {
    return openChosenFile(platform, files, boxText, [&] { takeChosenFile(files, dropped); });
}

std::optional<QString> saveDataFile(Platform& platform, FileState& files,
                                    std::string_view boxText) {
    const QString typed = PromptFileName(platform, files, QStringLiteral("Save As:"));
    // Writes to currentFileName, the full path that the prompt has just stored.
    if (!SaveBoxText(platform, files, boxText)) {
        return std::nullopt;
    }
    return typed;
}

} // namespace quantera
