#pragma once
// The file services of the data-file windows: the save question before a box is emptied, the
// file-name prompt, the open dialog, the overwrite and create questions, saving a box, and the
// disk-error reports with their retries.
//
// Flow: a window's command -> these services -> the platform's message and input boxes, open
// dialog and file system. They keep the program-wide FileState and hold no file open after a
// call returns, so there is never anything left to close. Every file step runs under
// ReportDiskError: OK to its box repeats the step, any other answer gives the operation up.

#include "core/confirm_file.hpp"
#include "core/disk_errors.hpp"
#include "core/export.hpp"
#include "core/file_state.hpp"
#include "platform/platform.hpp"

#include <string_view>
#include <type_traits>
#include <variant>

namespace quantera {

// Shows the error's box titled "Disk Error" (an error outside the table with the system's own
// description) and returns what becomes of the failing step.
QUANTERA_EXPORT ErrorOutcome ReportDiskError(Platform& platform, const FileFailure& failure);

// Runs a file step (a call returning FileOutcome<T>) until it succeeds or its error box is
// answered with anything but OK. Gives the step's value, or the outcome that ended it.
template <class Step, class T = std::variant_alternative_t<0, std::invoke_result_t<Step&>>>
std::variant<T, ErrorOutcome> retryFileStep(Platform& platform, Step step) {
    for (;;) {
        FileOutcome<T> outcome = step();
        if (auto* value = std::get_if<T>(&outcome)) {
            return std::move(*value);
        }
        const ErrorOutcome decided = ReportDiskError(platform, std::get<FileFailure>(outcome));
        if (decided != ErrorOutcome::Retry) {
            return decided;
        }
    }
}

// Before a box with text is emptied: "Do you want to save this text?". Yes prompts "Save As:"
// and saves the box; No clears `files.fileLoadedFlag`. True when the box may be emptied (it was
// empty, the user declined, or the text was saved); false when Yes was answered but the save did
// not complete: the box keeps its text and the caller stops.
QUANTERA_EXPORT bool AskSaveText(Platform& platform, FileState& files, std::string_view boxText);

// The "File name." input box with `prompt`, proposing `files.currentFileName`. The answer,
// blanks at both ends removed and its case kept, becomes currentFileName as a full path: a name
// without a folder goes to the folder of the last file opened or saved, else to the file
// system's default folder. An empty answer empties currentFileName. Returns the name as typed.
QUANTERA_EXPORT QString PromptFileName(Platform& platform, FileState& files, const QString& prompt);

// The open dialog titled "Open File", opening where the last choice was made, listing the
// kinds of file of `nameFilters` (all files when there are none); its choice goes to
// takeChosenFile.
QUANTERA_EXPORT void OpenFileDialog(Platform& platform, FileState& files,
                                    const QStringList& nameFilters = {});

// A file chosen to open: `files.dialogPath` and `files.dialogFile` take it (empty after
// Cancel); currentFileName becomes both joined.
void takeChosenFile(FileState& files, const ChosenFile& chosen);

// Whether to go ahead with `name` in `mode`: asks before an existing file is overwritten and
// before a missing one is created; OK to the latter turns `mode` from input into output.
QUANTERA_EXPORT bool ConfirmFile(Platform& platform, const QString& name, AccessMode& mode);

// Writes the box text and one CR LF to `files.currentFileName`, in one piece, once ConfirmFile for
// output agrees. True when the file was written; it then counts as the last file saved.
QUANTERA_EXPORT bool SaveBoxText(Platform& platform, FileState& files, std::string_view boxText);

} // namespace quantera
