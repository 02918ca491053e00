/*
 * Turns entry texts into numbers, tests them, then multiplies step by step with an overflow test
 * inside each main loop, so an input that is too large ends as a refusal and not as an infinite
 * result.
 */
#include "algebra/counting.hpp"

#include "algebra/result_text.hpp"
#include "core/numbers.hpp"

#include <cmath>

namespace quantera::algebra {
namespace {

// The permutation count is capped here, well inside the double range.
constexpr double PermutationCap = 1E38;

const Refusal NotPositiveInteger{"N must be a positive integer", "Sorry", MessageIcon::None};
const Refusal FactorialOutOfRange{"Please reduce N.", "N! is out of Range",
                                  MessageIcon::Exclamation};
const Refusal CountingInputError{"Please check your inputs.", "Data Input Error",
                                 MessageIcon::Exclamation};
const Refusal TooManyPermutations{std::string("There are more than 10^38 permutations. ") +
                                      "Please reduce your inputs.",
                                  "Overflow", MessageIcon::Exclamation};

} // namespace

Outcome<std::string> factorialText(std::string_view nText) {
    const double n = EntryNumber(nText);
    // A NaN would also be refused here, since it differs from its own floor.
    if (n < 0 || n != std::floor(n)) {
        return NotPositiveInteger;
    }
    if (n == 0) {
        return std::string("1");
    }
    double product = 1;
    for (double i = 1; i <= n; i = i + 1) {
        product = product * i;
        // 170! is the last factorial a double can hold, so the loop ends at i = 171 at the latest,
        // however large N is.
        if (std::isinf(product)) {
            return FactorialOutOfRange;
        }
    }
    return thresholdText(product, CountingThreshold, patterns::FixedResult,
                         patterns::ScientificResult);
}

Outcome<CountingTexts> permutationCombinationTexts(std::string_view nText, std::string_view rText) {
    const double n = EntryNumber(nText);
    const double r = EntryNumber(rText);
    if (nText.empty() || rText.empty() || n <= r || n == 0 || r == 0) {
        return CountingInputError;
    }
    double permutations = 1;
    // Multiplies the R largest factors up to N: for N = 5 and R = 2 these are 4 and 5, giving 20.
    for (double k = n - r + 1; k <= n; k = k + 1) {
        // Dividing the cap tests the next product before it is formed.
        if (PermutationCap / k < permutations) {
            return TooManyPermutations;
        }
        permutations = permutations * k;
    }
    double divisor = 1;
    // For whole numbers with N > R, R! stays below the permutations already held under the cap.
    // With R = 2 the divisor is 2, so 20 permutations give 10 combinations.
    for (double j = 2; j <= r; j = j + 1) {
        divisor = divisor * j;
    }
    return CountingTexts{PlainNumberText(permutations), PlainNumberText(permutations / divisor)};
}

} // namespace quantera::algebra
