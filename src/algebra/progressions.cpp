/*
 * Evaluates each sum and progression from its closed formula, with no loop over the terms. The
 * entry texts become doubles through EntryNumber, the formula runs on them, and thresholdText
 * turns the results back into text. The sum of numbers and the geometric progression can return a
 * Refusal instead of texts, while the arithmetic progression has no refusal path. No state is kept
 * between calls.
 */
#include "algebra/progressions.hpp"

#include "algebra/result_text.hpp"
#include "core/numbers.hpp"

#include <cmath>
#include <optional>
#include <utility>

namespace quantera::algebra {
namespace {

const Refusal BoundsReversed{"Your lower value is greater than your upper value.", "Check Inputs",
                             MessageIcon::None};

Refusal checkInputs(std::string text) {
    return Refusal{std::move(text), "Check Inputs", MessageIcon::Exclamation};
}

// Each value picks its own pattern, so a last term of 5,000 stays fixed beside a sum of 2,000,000
// in scientific form.
ProgressionTexts progressionResultTexts(double lastTerm, double sum) {
    auto text = [](double value) {
        return thresholdText(value, ProgressionThreshold, patterns::ProgressionFixed,
                             patterns::ProgressionScientific);
    };
    return ProgressionTexts{text(lastTerm), text(sum)};
}

// The sum formula divides by 1 - r, and the powers r^n and r^(n - 1) have no value for a
// negative r with a fractional n, nor for r = 0 with a power below 0.
std::optional<Refusal> geometricRefusal(double ratio, double termCount) {
    // This test must come before the formula runs. It is exact, so a ratio merely close to 1 goes
    // on to the division.
    if (ratio == 1) {
        return checkInputs("The common ratio must not be 1: the sum formula divides by 1 - r.");
    }
    if (ratio < 0 && termCount != std::floor(termCount)) {
        return checkInputs("With a negative common ratio the number of terms must be a whole "
                           "number.");
    }
    // With r = 0 and n = 1 the power r^(n - 1) is pow(0, 0), which is 1, so the last term and the
    // sum both equal the first term. Any smaller n would raise 0 to a negative power.
    if (ratio == 0 && termCount < 1) {
        return checkInputs("With a common ratio of 0 the number of terms must be at least 1.");
    }
    return std::nullopt;
}

} // namespace

Outcome<std::string> sumOfNumbersText(std::string_view upperText, std::string_view lowerText) {
    const double upper = EntryNumber(upperText);
    const double lower = EntryNumber(lowerText);
    if (upper < lower) {
        return BoundsReversed;
    }
    // The sum from 1 to upper, less the sum from 1 to lower - 1. For 3 to 5 that is 15 - 3 = 12,
    // and for equal bounds 5 and 5 it is 15 - 10 = 5.
    const double sum = upper * (upper + 1) / 2 - (lower - 1) * lower / 2;
    return thresholdText(sum, CountingThreshold, patterns::FixedResult, patterns::ScientificResult);
}

ProgressionTexts arithmeticProgressionTexts(const ProgressionEntries& entries) {
    const double a = EntryNumber(entries.firstTerm);
    const double d = EntryNumber(entries.step);
    const double n = EntryNumber(entries.termCount);
    // With a = 2, d = 3 and n = 4 the last term is 11 and the sum is 2 * (2 + 11) = 26.
    const double last = a + (n - 1) * d;
    const double sum = (n / 2) * (a + last);
    return progressionResultTexts(last, sum);
}

Outcome<ProgressionTexts> geometricProgressionTexts(const ProgressionEntries& entries) {
    const double a = EntryNumber(entries.firstTerm);
    const double r = EntryNumber(entries.step);
    const double n = EntryNumber(entries.termCount);
    if (auto refusal = geometricRefusal(r, n)) {
        return *refusal;
    }
    // With a = 3, r = 2 and n = 4 the last term is 3 * 8 = 24 and the sum is 3 * (1 - 16) / (1 -
    // 2) = 45.
    const double last = a * std::pow(r, n - 1);
    const double sum = a * (1 - std::pow(r, n)) / (1 - r);
    return progressionResultTexts(last, sum);
}

} // namespace quantera::algebra
