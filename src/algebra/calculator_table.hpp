#pragma once
// The six calculators of the algebra window as data: the captions and names of their boxes
// and result fields, the call that turns the entry texts into the result texts, and the place
// of each in the window. The window builds one panel per row; every panel has the same layout.

#include "core/refusal.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quantera::algebra {

struct CalculatorEntry {
    std::string_view caption;
    std::string_view objectName;
    std::string_view initialText = {};
};

enum class ResultLook {
    Bordered,
    // A centred field without border, hidden until the first result.
    KindOfRoots,
};

struct CalculatorResult {
    std::string_view caption = {}; // empty when the field stands under the one before
    std::string_view accessibleName;
    std::string_view objectName;
    ResultLook look = ResultLook::Bordered;
};

// The result texts in the order of the row's results, or the message shown instead.
using CalculatorTexts = Outcome<std::vector<std::string>>;

// A cell of the algebra window's grid. Calculators that stand together in a captioned panel
// (`panel`, such as "Progressions") share its cell and stand side by side in it.
struct CalculatorPlace {
    int row;
    int column;
    int rowSpan = 1;
    int columnSpan = 1;
    std::string_view panel = {};
};

struct Calculator {
    std::string_view caption;
    std::string_view heading = {}; // above the entries; empty when none
    std::vector<CalculatorEntry> entries;
    std::string_view button;
    std::string_view buttonName;
    std::vector<CalculatorResult> results;
    CalculatorTexts (*compute)(const std::vector<std::string>& entryTexts);
    CalculatorPlace place;
    // How many digits the result fields show without scrolling.
    int resultCharacters = 14;
};

// In window order: sum, factorial, counting, arithmetic, geometric, quadratic.
std::span<const Calculator> calculators();

} // namespace quantera::algebra
