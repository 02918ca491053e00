#pragma once
// What the two integral pages show, as data: one page class builds either page from its
// IntegralPage row, and the captions both pages share are below it.

#include "core/export.hpp"
#include "core/help_text.hpp"
#include "integrals/integral_engine.hpp"
#include "integrals/window_names.hpp"

#include <span>
#include <string_view>

namespace quantera::integrals {

struct IntegralPage {
    WindowName objectName;
    std::string_view title;
    // The option buttons in panel order: the first entriesPerColumn top to bottom in the left
    // column, the rest in the right; also the order of Home and End.
    std::span<const IntegralEntry> entries;
    int entriesPerColumn;
    bool hasConstantC;
    HelpText symbols;      // Help > "&Symbols"
    HelpText instructions; // Help > "&Integrals "
    // The menu-bar item that opens the other page, which this page leaves open.
    std::string_view otherPageItem;
    WindowName otherPageObjectName;
};

QUANTERA_EXPORT const IntegralPage& algebraicPage();     // "INTEGRAL", "Integral Calculus"
QUANTERA_EXPORT const IntegralPage& trigonometricPage(); // "INTGRLP2", "Integral Calculus - Page 2"
// nullptr when no page has that object name.
QUANTERA_EXPORT const IntegralPage* findIntegralPage(WindowName objectName);

inline constexpr std::string_view GraphWindowTitle = "Graphs of Function and Definite Integral";

namespace page_captions {
inline constexpr std::string_view FunctionPanel = "&Select Function to be Integrated, F(X)";
inline constexpr std::string_view ConstantsPanel = "Enter Applicable Constants";
inline constexpr std::string_view ConstantN = "n = ";
inline constexpr std::string_view ConstantA = "a =";
inline constexpr std::string_view ConstantB = "b =";
inline constexpr std::string_view ConstantC = "c =";
inline constexpr std::string_view BoundsPanel = "Enter Bounds on Integral";
inline constexpr std::string_view UpperBound = "Upper Bound";
inline constexpr std::string_view LowerBound = "Lower Bound";
inline constexpr std::string_view ResultsPanel = "RESULTS";
inline constexpr std::string_view Antiderivative = "Indefinite Integral, F'(X)";
inline constexpr std::string_view Value = "Value of Definite Integral";
inline constexpr std::string_view Compute = "&Compute Integral";
inline constexpr std::string_view Tabular = "&Tabular Display";
inline constexpr std::string_view Graphical = "&Graphical Display";
inline constexpr std::string_view DataPointsPanel = "UNknown Function";
inline constexpr std::string_view DataPointsButton = "&Yes";

inline constexpr std::string_view FileMenu = "&File";
inline constexpr std::string_view UnknownFunctionItem = "&UNknown Function";
inline constexpr std::string_view HelpMenu = "&Help";
inline constexpr std::string_view SymbolsItem = "&Symbols";
inline constexpr std::string_view IntegralsItem = "&Integrals ";
} // namespace page_captions

} // namespace quantera::integrals
