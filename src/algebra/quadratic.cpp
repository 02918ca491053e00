#include "algebra/quadratic.hpp"

#include "algebra/result_text.hpp"
#include "core/numbers.hpp"

#include <cmath>

namespace quantera::algebra {
namespace {

const Refusal NotQuadratic{"The coefficient A must not be 0: without an X^2 term the equation "
                           "is not quadratic.",
                           "Check Inputs", MessageIcon::Exclamation};

std::string realRootText(double root) {
    return thresholdText(root, CountingThreshold, patterns::FixedResult,
                         patterns::ScientificResult);
}

std::string complexPartText(double part) {
    return thresholdText(part, ComplexPartThreshold, patterns::WrittenBack,
                         patterns::ComplexPartScientific);
}

// The pattern follows the signed imaginary part (so the second root writes every integer digit),
// but the digits are those of its magnitude: the sign is written apart, and a tiny part that
// rounds to zero cannot lose it.
std::string imaginaryMagnitudeText(double signedPart) {
    const std::string_view pattern =
        signedPart < ComplexPartThreshold ? patterns::WrittenBack : patterns::ComplexPartScientific;
    return PatternText(std::fabs(signedPart), pattern);
}

// A root with a part beyond the double range is shown as out of range as a whole.
std::string complexRootText(double real, std::string_view sign, double signedImaginary) {
    if (!std::isfinite(real) || !std::isfinite(signedImaginary)) {
        return std::string(OutOfRangeText);
    }
    return complexPartText(real) + std::string(sign) + imaginaryMagnitudeText(signedImaginary) +
           " i";
}

QuadraticTexts realRoots(double a, double b, double s) {
    const double x1 = (-b - s) / (2 * a);
    const double x2 = (-b + s) / (2 * a);
    return QuadraticTexts{realRootText(x1), realRootText(x2), std::string(RealRootsKind)};
}

QuadraticTexts complexRoots(double a, double b, double s) {
    const double re = -b / (2 * a);
    const double im = s / std::fabs(2 * a);
    return QuadraticTexts{complexRootText(re, "+", im), complexRootText(re, "-", -im),
                          std::string(ComplexRootsKind)};
}

} // namespace

Outcome<QuadraticTexts> quadraticRootTexts(const QuadraticEntries& entries) {
    const double a = EntryNumber(entries.a);
    const double b = EntryNumber(entries.b);
    const double c = EntryNumber(entries.c);
    if (a == 0) {
        return NotQuadratic;
    }
    const double d = std::pow(b, 2) - 4 * a * c;
    if (std::isnan(d)) {
        // b^2 and 4ac both overflowed: not even the kind of the roots is known.
        const std::string out(OutOfRangeText);
        return QuadraticTexts{out, out, out};
    }
    const double s = std::pow(std::fabs(d), 0.5);
    return d >= 0 ? realRoots(a, b, s) : complexRoots(a, b, s);
}

} // namespace quantera::algebra
