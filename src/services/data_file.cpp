#include "services/data_file.hpp"

#include "services/file_services.hpp"

#include <functional>

namespace quantera {
namespace {

// A NUL would cut the box's text short; the replacement character shows where it stood.
std::string BoxTextOfLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    text.replace(QChar(0), QChar(QChar::ReplacementCharacter));
    return text.toStdString();
}

void ShowFileTooBig(Platform& platform) {
    platform.messages.show({QStringLiteral("Sorry your file is too large to edit."),
                            QStringLiteral("File Too Big"),
                            MessageButtons::Ok,
                            MessageIcon::Stop,
                            {}});
}

std::optional<LoadedFile> CreateFile(Platform& platform, FileState& files, const QString& name) {
    const auto created = RetryFileStep(platform, [&] { return platform.files.createEmpty(name); });
    if (!std::holds_alternative<FileDone>(created)) {
        return std::nullopt;
    }
    files.lastFolder = files.dialogPath;
    return LoadedFile{{}, QString::fromStdString(files.dialogFile)};
}

std::optional<LoadedFile> ReadFile(Platform& platform, FileState& files, const QString& name) {
    const auto size = RetryFileStep(platform, [&] { return platform.files.size(name); });
    if (!std::holds_alternative<qint64>(size)) {
        return std::nullopt;
    }
    if (std::get<qint64>(size) > LargestDataFile) {
        ShowFileTooBig(platform);
        return std::nullopt;
    }
    const auto lines = RetryFileStep(platform, [&] {
        BusyCursor busy(platform.cursor);
        return platform.files.readLines(name);
    });
    if (!std::holds_alternative<QStringList>(lines)) {
        return std::nullopt;
    }
    files.lastFolder = files.dialogPath;
    files.fileLoadedFlag = true;
    return LoadedFile{BoxTextOfLines(std::get<QStringList>(lines)),
                      QString::fromStdString(files.dialogFile)};
}

// The save question, then `choose` names the file, which is confirmed, created or read.
DataFileOpen OpenChosenFile(Platform& platform, FileState& files, std::string_view boxText,
                            const std::function<void()>& choose) {
    DataFileOpen result;
    if (!AskSaveText(platform, files, boxText)) {
        return result;
    }
    result.emptyBox = true;
    choose();
    const QString name = QString::fromStdString(files.currentFileName);
    AccessMode mode = AccessMode::Input;
    if (name.isEmpty() || !ConfirmFile(platform, name, mode)) {
        return result;
    }
    result.loaded = mode == AccessMode::Output ? CreateFile(platform, files, name)
                                               : ReadFile(platform, files, name);
    return result;
}

} // namespace

DataFileOpen OpenDataFile(Platform& platform, FileState& files, std::string_view boxText) {
    return OpenChosenFile(platform, files, boxText, [&] { OpenFileDialog(platform, files); });
}

DataFileOpen OpenDroppedFile(Platform& platform, FileState& files, std::string_view boxText,
                             const ChosenFile& dropped) {
    return OpenChosenFile(platform, files, boxText, [&] { TakeChosenFile(files, dropped); });
}

std::optional<QString> SaveDataFile(Platform& platform, FileState& files,
                                    std::string_view boxText) {
    const QString typed = PromptFileName(platform, files, QStringLiteral("Save As:"));
    if (!SaveBoxText(platform, files, boxText)) {
        return std::nullopt;
    }
    return typed;
}

} // namespace quantera
