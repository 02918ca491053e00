#pragma once
// The file of File > Import Data: the save question, the open dialog listing text, CSV and
// TSV files, the size limit of a data file, and the reading of its bytes as text. The file is
// only read: nothing is created, and the current file name is let go, so that Save asks for a
// new name and never writes over the table.

#include "core/export.hpp"
#include "core/file_state.hpp"
#include "platform/platform.hpp"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

namespace quantera {

// The kinds of file the import's open dialog lists, text files first.
QUANTERA_EXPORT QStringList tableFileFilters();

// Whether a dropped file is a table to import rather than a data file to open.
bool isTableFileName(const QString& name);

// The bytes of a table as UTF-8: as they are when they are UTF-8 (a byte-order mark kept, the
// table reader drops it), otherwise read in the system's 8-bit code page.
std::string tableTextOf(const QByteArray& bytes);

// File > Import Data on a box holding `boxText` (CR LF breaks): the table's text in UTF-8, or
// nothing when no file was read. The box keeps its text until the import is accepted.
std::optional<std::string> openTableFile(Platform& platform, FileState& files,
                                         std::string_view boxText);

// A table file dropped on the box: the import with `dropped` in place of the dialog's choice.
std::optional<std::string> openDroppedTable(Platform& platform, FileState& files,
                                            std::string_view boxText, const ChosenFile& dropped);

} // namespace quantera
