/*
 * Obtains the text of a table file for import, whether the file comes from the open dialog or from
 * a drop. Both ways share one sequence and differ only in the step that sets the current file
 * name: the save question, the choice, the release of the name, then the reading and conversion to
 * UTF-8. An empty optional means that one of these steps gave no file, whereas an empty file gives
 * an empty string.
 */
#include "services/table_file.hpp"

#include "services/data_file.hpp"
#include "services/file_services.hpp"

#include <QStringDecoder>
#include <functional>

namespace quantera {
namespace {

// The text of bytes that are not UTF-8: in the system's 8-bit code page, or where the system
// speaks UTF-8, in the one that Western spreadsheets write.
QString eightBitText(const QByteArray& bytes) {
    QStringDecoder system(QStringConverter::System);
    const QString decoded = system.decode(bytes);
    // hasError tells about the bytes decoded so far, so it is asked only after decode.
    if (system.isValid() && !system.hasError()) {
        return decoded;
    }
    QStringDecoder western("windows-1252");
    if (western.isValid()) {
        return western.decode(bytes);
    }
    return QString::fromLatin1(bytes);
}

std::optional<std::string> readTable(Platform& platform, FileState& files, const QString& name) {
    const auto bytes =
        readWithinLimit(platform, files, name, [&] { return platform.files.readBytes(name); });
    if (!bytes) {
        return std::nullopt;
    }
    return tableTextOf(*bytes);
}

std::optional<std::string> openChosenTable(Platform& platform, FileState& files,
                                           std::string_view boxText,
                                           const std::function<void()>& choose) {
    // Asked before the choice, which replaces the current file name; a refusal here leaves that
    // name as it was.
    if (!AskSaveText(platform, files, boxText)) {
        return std::nullopt;
    }
    choose();
    // Copied before the name is cleared. Clearing comes before the empty check and the read, so
    // the name is let go even when the choice is empty or the read fails.
    const QString name = QString::fromStdString(files.currentFileName);
    files.currentFileName.clear();
    if (name.isEmpty()) {
        return std::nullopt;
    }
    return readTable(platform, files, name);
}

} // namespace

QStringList tableFileFilters() {
    return {QStringLiteral("Text files (*.txt *.dat *.csv *.tsv)"),
            QStringLiteral("CSV files (*.csv)"), QStringLiteral("TSV files (*.tsv *.tab)"),
            QStringLiteral("All files (*)")};
}

bool isTableFileName(const QString& name) {
    return name.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ||
           name.endsWith(QStringLiteral(".tsv"), Qt::CaseInsensitive);
}

std::string tableTextOf(const QByteArray& bytes) {
    // ConvertInitialBom makes the decoder treat a leading byte-order mark as text. The decoded
    // string only serves to find errors; valid input is returned byte for byte.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString decoded = utf8.decode(bytes);
    if (!utf8.hasError()) {
        return bytes.toStdString();
    }
    return eightBitText(bytes).toStdString();
}

std::optional<std::string> openTableFile(Platform& platform, FileState& files,
                                         std::string_view boxText) {
    return openChosenTable(platform, files, boxText,
                           [&] { OpenFileDialog(platform, files, tableFileFilters()); });
}

std::optional<std::string> openDroppedTable(Platform& platform, FileState& files,
                                            std::string_view boxText, const ChosenFile& dropped) {
    return openChosenTable(platform, files, boxText, [&] { takeChosenFile(files, dropped); });
}

} // namespace quantera
