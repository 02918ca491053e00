#pragma once
// Open and Save of a data box: the commands that the data-file windows' File menus run on the
// file services. The window owns the box and its file-name label and applies what comes back.

#include "core/export.hpp"
#include "core/file_state.hpp"
#include "platform/platform.hpp"
#include "services/file_services.hpp"

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace quantera {

// The label of a data box that holds no file: at opening and after Clear.
inline constexpr std::string_view NewFileLabel = "New File";
// A larger file is not opened ("File Too Big").
inline constexpr qint64 LargestDataFile = 60000;

// "Sorry your file is too large to edit.", for a file larger than LargestDataFile.
void showFileTooBig(Platform& platform);

// The reading that Open and Import share: the size limit ("File Too Big"), then `read` (a
// file step) under the hourglass, each step with the disk-error retry. The value read, and the
// last folder set to the dialog's; nothing when the file is too large or a step failed.
template <class Read, class T = std::variant_alternative_t<0, std::invoke_result_t<Read&>>>
std::optional<T> readWithinLimit(Platform& platform, FileState& files, const QString& name,
                                 Read read) {
    const auto size = retryFileStep(platform, [&] { return platform.files.size(name); });
    if (!std::holds_alternative<qint64>(size)) {
        return std::nullopt;
    }
    if (std::get<qint64>(size) > LargestDataFile) {
        showFileTooBig(platform);
        return std::nullopt;
    }
    auto value = retryFileStep(platform, [&] {
        BusyCursor busy(platform.cursor);
        return read();
    });
    if (!std::holds_alternative<T>(value)) {
        return std::nullopt;
    }
    files.lastFolder = files.dialogPath;
    return std::move(std::get<T>(value));
}

struct LoadedFile {
    // Every line of the file followed by CR LF; empty for a file just created.
    std::string text;
    // The file's name without its folder, for the file-name label.
    QString fileName;
};

struct DataFileOpen {
    // The save question let the box go: empty it, whatever follows.
    bool emptyBox = false;
    // What to put into the box and the label; nothing when no file was loaded or created.
    std::optional<LoadedFile> loaded;
};

// File > Open on a box holding `boxText` (CR LF breaks): the save question, the open dialog,
// the create question for a missing file (which is then created empty), the size limit, and
// the reading of every line.
QUANTERA_EXPORT DataFileOpen openDataFile(Platform& platform, FileState& files,
                                          std::string_view boxText);

// A file dropped on the box: Open with `dropped` in place of the dialog's choice.
QUANTERA_EXPORT DataFileOpen openDroppedFile(Platform& platform, FileState& files,
                                             std::string_view boxText, const ChosenFile& dropped);

// File > Save: the "Save As:" prompt, the overwrite question and the atomic write of the text
// and one CR LF. The name as typed, for the label, when the file was written; nothing else.
QUANTERA_EXPORT std::optional<QString> saveDataFile(Platform& platform, FileState& files,
                                                    std::string_view boxText);

} // namespace quantera
