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

Refusal CheckInputs(std::string text) {
    return Refusal{std::move(text), "Check Inputs", MessageIcon::Exclamation};
}

ProgressionTexts ProgressionResultTexts(double lastTerm, double sum) {
    auto text = [](double value) {
        return ThresholdText(value, ProgressionThreshold, patterns::ProgressionFixed,
                             patterns::ProgressionScientific);
    };
    return ProgressionTexts{text(lastTerm), text(sum)};
}

// The sum formula divides by 1 - r, and the powers r^n and r^(n - 1) have no value for a
// negative r with a fractional n, nor for r = 0 with a power below 0.
std::optional<Refusal> GeometricRefusal(double ratio, double termCount) {
    if (ratio == 1) {
        return CheckInputs("The common ratio must not be 1: the sum formula divides by 1 - r.");
    }
    if (ratio < 0 && termCount != std::floor(termCount)) {
        return CheckInputs("With a negative common ratio the number of terms must be a whole "
                           "number.");
    }
    if (ratio == 0 && termCount < 1) {
        return CheckInputs("With a common ratio of 0 the number of terms must be at least 1.");
    }
    return std::nullopt;
}

} // namespace

Outcome<std::string> SumOfNumbersText(std::string_view upperText, std::string_view lowerText) {
    const double upper = EntryNumber(upperText);
    const double lower = EntryNumber(lowerText);
    if (upper < lower) {
        return BoundsReversed;
    }
    const double sum = upper * (upper + 1) / 2 - (lower - 1) * lower / 2;
    return ThresholdText(sum, CountingThreshold, patterns::FixedResult, patterns::ScientificResult);
}

ProgressionTexts ArithmeticProgressionTexts(const ProgressionEntries& entries) {
    const double a = EntryNumber(entries.firstTerm);
    const double d = EntryNumber(entries.step);
    const double n = EntryNumber(entries.termCount);
    const double last = a + (n - 1) * d;
    const double sum = (n / 2) * (a + last);
    return ProgressionResultTexts(last, sum);
}

Outcome<ProgressionTexts> GeometricProgressionTexts(const ProgressionEntries& entries) {
    const double a = EntryNumber(entries.firstTerm);
    const double r = EntryNumber(entries.step);
    const double n = EntryNumber(entries.termCount);
    if (auto refusal = GeometricRefusal(r, n)) {
        return *refusal;
    }
    const double last = a * std::pow(r, n - 1);
    const double sum = a * (1 - std::pow(r, n)) / (1 - r);
    return ProgressionResultTexts(last, sum);
}

} // namespace quantera::algebra
