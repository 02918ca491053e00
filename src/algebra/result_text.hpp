#pragma once
// The algebra results switch from a fixed to a scientific pattern at a threshold. The switch
// compares the signed value, so a negative result keeps the fixed pattern at any magnitude.

#include "core/numbers.hpp"

#include <string>
#include <string_view>

namespace quantera::algebra {

// N!, the sum of numbers and the real roots of the quadratic.
inline constexpr double CountingThreshold = 10'000'000;
inline constexpr double ProgressionThreshold = 1'000'000;
inline constexpr double ComplexPartThreshold = 1000;

inline std::string thresholdText(double value, double threshold, std::string_view fixed,
                                 std::string_view scientific) {
    return PatternText(value, value < threshold ? fixed : scientific);
}

} // namespace quantera::algebra
