#pragma once
// Number rules shared by every calculator: how typed text becomes a number and how results
// become text. Pure functions; no state.
//
// Flow: entry box text -> EntryNumber -> calculation -> PatternText / PlainNumberText /
// GeneralNumberText -> output field. A result that is not a finite double (overflow, NaN)
// renders as OutOfRangeText through every one of the text functions, so no window ever shows
// "inf" or "nan".

#include "core/export.hpp"

#include <array>
#include <string>
#include <string_view>

namespace quantera {

inline constexpr double PI = 3.141592654;

// Shown in place of any result that a double cannot represent.
inline constexpr std::string_view OutOfRangeText = "Out of range";

namespace patterns {
inline constexpr std::string_view CircleArea = "######.###";
inline constexpr std::string_view FigureResult = "#######.###";
inline constexpr std::string_view WrittenBack = "###.###";
inline constexpr std::string_view FixedResult = "######0.0##";
inline constexpr std::string_view ScientificResult = "##.00E+0";
inline constexpr std::string_view ProgressionFixed = "#####0.0##";
inline constexpr std::string_view ProgressionScientific = "#.00E+0";
inline constexpr std::string_view ComplexPartScientific = "##.0E+0";
inline constexpr std::string_view LinearSolution = "######0.######";
inline constexpr std::string_view TableColumn = "######0.####";
inline constexpr std::string_view DataValue = "######0.0####";
inline constexpr std::string_view DataIntegral = " ######0.######";
inline constexpr std::string_view Conversion = "0.########";

// Every pattern above, for checks that must hold through each of them.
inline constexpr std::array All{CircleArea,
                                FigureResult,
                                WrittenBack,
                                FixedResult,
                                ScientificResult,
                                ProgressionFixed,
                                ProgressionScientific,
                                ComplexPartScientific,
                                LinearSolution,
                                TableColumn,
                                DataValue,
                                DataIntegral,
                                Conversion};
} // namespace patterns

// The leading number of an entry box's text; 0 when there is none. Values beyond the double
// range read as the largest finite double with their sign.
QUANTERA_EXPORT double EntryNumber(std::string_view text);

QUANTERA_EXPORT std::string PatternText(double value, std::string_view pattern);

// General form with a sign position: " 37", "-.25", " 1E+15".
std::string PlainNumberText(double value);

// General form without a sign position: "37", "-2.5", "0.333333333333333".
QUANTERA_EXPORT std::string GeneralNumberText(double value);

} // namespace quantera
