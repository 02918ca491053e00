#pragma once
// The sum of the whole numbers between two bounds and the arithmetic and geometric
// progressions, evaluated by their closed formulas from the texts of the entry boxes.

#include "core/refusal.hpp"

#include <ostream>
#include <string>
#include <string_view>

namespace quantera::algebra {

Outcome<std::string> sumOfNumbersText(std::string_view upperText, std::string_view lowerText);

struct ProgressionTexts {
    std::string lastTerm;
    std::string sum;

    friend bool operator==(const ProgressionTexts&, const ProgressionTexts&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ProgressionTexts& texts) {
        return out << "{last \"" << texts.lastTerm << "\", sum \"" << texts.sum << "\"}";
    }
};

struct ProgressionEntries {
    std::string_view firstTerm;
    std::string_view step; // the common difference or the common ratio
    std::string_view termCount;
};

ProgressionTexts arithmeticProgressionTexts(const ProgressionEntries& entries);

// Refuses the ratios and term counts for which the formulas have no value.
Outcome<ProgressionTexts> geometricProgressionTexts(const ProgressionEntries& entries);

} // namespace quantera::algebra
