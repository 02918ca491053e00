#pragma once
// The two roots of aX^2 + bX + c = 0 by the closed formula, real or as a complex-conjugate
// pair written "re+im i" and "re-im i".

#include "core/refusal.hpp"

#include <ostream>
#include <string>
#include <string_view>

namespace quantera::algebra {

inline constexpr std::string_view RealRootsKind = "REAL";
inline constexpr std::string_view ComplexRootsKind = "Imaginary";

struct QuadraticTexts {
    std::string firstRoot;
    std::string secondRoot;
    std::string kind;

    friend bool operator==(const QuadraticTexts&, const QuadraticTexts&) = default;
    friend std::ostream& operator<<(std::ostream& out, const QuadraticTexts& texts) {
        return out << "{\"" << texts.firstRoot << "\", \"" << texts.secondRoot << "\", "
                   << texts.kind << "}";
    }
};

struct QuadraticEntries {
    std::string_view a;
    std::string_view b;
    std::string_view c;
};

// Refuses a = 0, where the equation is not quadratic and every root formula divides by zero.
Outcome<QuadraticTexts> quadraticRootTexts(const QuadraticEntries& entries);

} // namespace quantera::algebra
