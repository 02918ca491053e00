#pragma once
// What a graph is kept as outside the program: its table of points as comma-separated values
// that read back to the same numbers, and the kind of picture a chosen file name asks for.

#include "core/export.hpp"
#include "core/graph_data.hpp"

#include <span>
#include <string>
#include <string_view>

namespace quantera::integrals {

inline constexpr std::string_view GraphCsvHeader = "X,F(X),Integral";

// The header line, then one line per point: X, the function's value and the running
// integral's, each the shortest text that reads back to the same double. Lines end with CR LF.
QUANTERA_EXPORT std::string graphCsvText(std::span<const GraphRow> rows);

enum class PictureFormat { Png, Svg };

// The suffix of each format's file names, without the dot.
std::string_view suffixOf(PictureFormat format);

// The format a saved picture takes: the one its file name's suffix names (in any case), else
// the file type chosen in the save dialog.
QUANTERA_EXPORT PictureFormat pictureFormatOf(std::string_view fileName, PictureFormat chosenType);

} // namespace quantera::integrals
