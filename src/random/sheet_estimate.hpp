#pragma once
// The question asked before printing a long random list: how many sheets it will take,
// estimated from the quantity asked for rather than from the lines in the box.

#include <optional>
#include <string>
#include <string_view>

namespace quantera::random {

inline constexpr double LinesPerSheet = 60;
inline constexpr double SheetEstimateThreshold = 180;
inline constexpr std::string_view SheetQuestionTitle = "Save a tree?";

// The question's text for a quantity above the threshold; nothing when printing needs no question.
std::optional<std::string> sheetQuestionText(double quantity);

} // namespace quantera::random
