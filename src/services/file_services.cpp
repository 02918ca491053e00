/*
 * Carries out the questions, prompts and disk steps behind opening and saving a box. The steps
 * hand the file's name on through FileState: a prompt or a dialog sets currentFileName, and
 * SaveBoxText reads it back, so one of them has to run first. Disk steps go through retryFileStep,
 * which calls ReportDiskError after each failure and repeats while the outcome is Retry.
 */
#include "services/file_services.hpp"

#include "core/file_names.hpp"
#include "core/text_lines.hpp"
#include "services/form_widgets.hpp"

#include <string>

namespace quantera {
namespace {

ErrorAnswer answerOf(MessageAnswer answer) {
    switch (answer) {
    case MessageAnswer::Cancel:
        return ErrorAnswer::Cancel;
    case MessageAnswer::Yes:
        return ErrorAnswer::Yes;
    case MessageAnswer::No:
        return ErrorAnswer::No;
    case MessageAnswer::Ok:
        // Ok shares the final return, which also gives a result for a value outside the
        // enumeration.
        break;
    }
    return ErrorAnswer::Ok;
}

std::string folderForNewNames(Platform& platform, const FileState& files) {
    return files.lastFolder.empty() ? platform.files.defaultFolder().toStdString()
                                    : files.lastFolder;
}

// Whether the file is there; nothing when the look-up failed and the user gave up. Skipping
// the failed look-up goes on as if the file were missing.
std::optional<bool> lookUpFile(Platform& platform, const QString& name) {
    const auto found = retryFileStep(platform, [&] { return platform.files.exists(name); });
    if (const bool* exists = std::get_if<bool>(&found)) {
        return *exists;
    }
    // Retry never arrives here, since retryFileStep loops on it; an outcome other than Continue
    // gives the look-up up.
    if (std::get<ErrorOutcome>(found) == ErrorOutcome::Continue) {
        return false;
    }
    return std::nullopt;
}

} // namespace

ErrorOutcome ReportDiskError(Platform& platform, const FileFailure& failure) {
    const DiskErrorBox box = diskErrorBoxOf(failure.kind, failure.description.toStdString());
    const MessageAnswer answer =
        platform.messages.show({toQt(box.text), toQt(DiskErrorTitle), box.buttons, box.icon, {}});
    // The failure's kind picks both the box and the meaning of its answer, so the same button can
    // lead to different outcomes.
    return outcomeOf(failure.kind, answerOf(answer));
}

bool AskSaveText(Platform& platform, FileState& files, std::string_view boxText) {
    // An empty box asks nothing and leaves fileLoadedFlag as it was.
    if (boxText.empty()) {
        return true;
    }
    const MessageAnswer answer =
        platform.messages.show({QStringLiteral("Do you want to save this text?"),
                                QStringLiteral("Please respond."),
                                MessageButtons::YesNo,
                                MessageIcon::Exclamation,
                                {}});
    if (answer != MessageAnswer::Yes) {
        files.fileLoadedFlag = false;
        return true;
    }
    // The returned name is not needed: SaveBoxText takes the full path from currentFileName.
    PromptFileName(platform, files, QStringLiteral("Save As:"));
    return SaveBoxText(platform, files, boxText);
}

QString PromptFileName(Platform& platform, FileState& files, const QString& prompt) {
    const QString answer = platform.inputs.ask(prompt, QStringLiteral("File name."),
                                               QString::fromStdString(files.currentFileName));
    // Typing " a.txt " returns "a.txt" for display, while currentFileName receives the path with
    // its folder.
    const std::string typed(trimBlanks(answer.toStdString()));
    files.currentFileName = fullPathOf(typed, folderForNewNames(platform, files));
    return QString::fromStdString(typed);
}

void OpenFileDialog(Platform& platform, FileState& files, const QStringList& nameFilters) {
    files.dialogTitle = "Open File";
    // Cancel empties dialogPath, so the next dialog falls back to the last folder used, then to
    // the default folder.
    const std::string startFolder =
        files.dialogPath.empty() ? folderForNewNames(platform, files) : files.dialogPath;
    const ChosenFile chosen = platform.fileDialogs.chooseFileToOpen(
        QString::fromStdString(files.dialogTitle), QString::fromStdString(startFolder),
        QString::fromStdString(files.dialogFile), nameFilters);
    takeChosenFile(files, chosen);
}

void takeChosenFile(FileState& files, const ChosenFile& chosen) {
    files.dialogPath = chosen.folder.toStdString();
    files.dialogFile = chosen.name.toStdString();
    // Joined without adding a separator, so the folder must bring its own: "/tmp/" and "a.csv"
    // give "/tmp/a.csv".
    files.currentFileName = files.dialogPath + files.dialogFile;
}

bool ConfirmFile(Platform& platform, const QString& name, AccessMode& mode) {
    const std::optional<bool> exists = lookUpFile(platform, name);
    if (!exists) {
        return false;
    }
    const ConfirmStep step = confirmStepFor(*exists, mode);
    // Stays false when no question is asked; confirmationOf also gets the step, so it can tell
    // that case from a refusal.
    bool answeredOk = false;
    if (step == ConfirmStep::AskOverwrite || step == ConfirmStep::AskCreate) {
        const MessageAnswer answer =
            platform.messages.show({toQt(confirmQuestion(step, name.toStdString())),
                                    toQt(ConfirmTitle),
                                    MessageButtons::OkCancel,
                                    MessageIcon::Information,
                                    {}});
        answeredOk = answer == MessageAnswer::Ok;
    }
    const Confirmation confirmation = confirmationOf(step, mode, answeredOk);
    // Written back even when the answer is not to go ahead, so callers should use the mode only
    // after true.
    mode = confirmation.mode;
    return confirmation.goAhead;
}

bool SaveBoxText(Platform& platform, FileState& files, std::string_view boxText) {
    const QString name = QString::fromStdString(files.currentFileName);
    // Output makes an existing file raise the overwrite question; the mode that comes back is not
    // used here.
    AccessMode mode = AccessMode::Output;
    if (!ConfirmFile(platform, name, mode)) {
        return false;
    }
    // The line break is added whatever the text ends with: "1,2" is written as "1,2\r\n", and a
    // text already ending in CR LF gets a second one.
    const QString text = toQt(boxText) + QStringLiteral("\r\n");
    const auto written = retryFileStep(platform, [&] {
        // Lives inside the step, so the busy cursor ends before an error box appears and starts
        // again with each retry.
        BusyCursor busy(platform.cursor);
        return platform.files.writeText(name, text);
    });
    if (!std::holds_alternative<FileDone>(written)) {
        return false;
    }
    // Reached only after a successful write; a refused or failed save leaves the last folder and
    // the flag unchanged.
    files.lastFolder = folderOf(files.currentFileName);
    files.fileLoadedFlag = true;
    return true;
}

} // namespace quantera
