#pragma once
// N factorial, permutations and combinations, computed by running products in double
// precision from the texts of the entry boxes.

#include "core/refusal.hpp"

#include <ostream>
#include <string>
#include <string_view>

namespace quantera::algebra {

Outcome<std::string> factorialText(std::string_view nText);

struct CountingTexts {
    std::string permutations;
    std::string combinations;

    friend bool operator==(const CountingTexts&, const CountingTexts&) = default;
    friend std::ostream& operator<<(std::ostream& out, const CountingTexts& texts) {
        return out << "{P \"" << texts.permutations << "\", C \"" << texts.combinations << "\"}";
    }
};

Outcome<CountingTexts> permutationCombinationTexts(std::string_view nText, std::string_view rText);

} // namespace quantera::algebra
