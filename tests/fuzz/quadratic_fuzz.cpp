// The quadratic on any coefficients: its kind is REAL or Imaginary, no text shows "nan" or
// "inf", a complex pair is conjugate (the same real part, "+" in the first root and "-" in the
// second), and the roots sum to -B/A as far as their texts are rounded.

#include "algebra/quadratic.hpp"
#include "core/numbers.hpp"
#include "fuzz_checks.hpp"
#include "fuzz_input.hpp"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace {

using namespace quantera;
using namespace quantera::algebra;
using quantera::fuzz::Near;
using quantera::fuzz::Require;

// A coefficient as the user might type it: mostly a number's text, sometimes any bytes.
std::string Coefficient(quantera::fuzz::FuzzInput& input) {
    if (input.Byte() % 4 == 0) {
        return input.Text(24);
    }
    return GeneralNumberText(input.Number());
}

// How far a shown root may lie from the value it stands for: half a unit of its last place.
double Rounding(const std::string& text, double value) {
    if (text.find('E') != std::string::npos) {
        const std::size_t point = text.find('.');
        const auto decimals = static_cast<int>(text.find('E') - point - 1);
        return std::fabs(value) * 0.5 * std::pow(10.0, -decimals) * 1.001;
    }
    const std::size_t point = text.find('.');
    return 0.5 * std::pow(10.0, -static_cast<int>(text.size() - point - 1)) * 1.001;
}

struct ComplexText {
    std::string re;
    char separator;
    std::string im;
};

// digits.digits, with E, a sign and digits after it when scientific.
bool ReadPart(quantera::fuzz::TextScanner& scan) {
    scan.Digits();
    if (!scan.Accept('.')) {
        return false;
    }
    scan.Digits();
    if (scan.Accept('E')) {
        return scan.AcceptAnyOf("+-") && !scan.Digits().empty();
    }
    return true;
}

// re, then "+" or "-", then im, then " i".
std::optional<ComplexText> SplitComplex(const std::string& root) {
    quantera::fuzz::TextScanner scan(root);
    scan.Accept('-');
    if (!ReadPart(scan)) {
        return std::nullopt;
    }
    const std::size_t separator = scan.Position();
    if (!scan.AcceptAnyOf("+-") || !ReadPart(scan)) {
        return std::nullopt;
    }
    const std::size_t end = scan.Position();
    if (!scan.Accept(' ') || !scan.Accept('i') || !scan.AtEnd()) {
        return std::nullopt;
    }
    return ComplexText{root.substr(0, separator), root[separator],
                       root.substr(separator + 1, end - separator - 1)};
}

void CheckComplex(const QuadraticTexts& texts, double a, double b) {
    if (texts.firstRoot == OutOfRangeText || texts.secondRoot == OutOfRangeText) {
        return;
    }
    const auto first = SplitComplex(texts.firstRoot);
    const auto second = SplitComplex(texts.secondRoot);
    Require(first && first->separator == '+', "the first complex root is re+im i", texts);
    Require(second && second->separator == '-', "the second complex root is re-im i", texts);
    Require(first->re == second->re, "a conjugate pair shares its real part", texts);
    const double re = EntryNumber(first->re);
    const double expected = -b / (2 * a);
    if (std::isfinite(expected)) {
        Require(Near(re, expected, Rounding(first->re, re) + std::fabs(expected) * 1e-12),
                "the real part is -B/2A", texts, " a ", a, " b ", b);
    }
}

void CheckReal(const QuadraticTexts& texts, double a, double b) {
    if (texts.firstRoot == OutOfRangeText || texts.secondRoot == OutOfRangeText) {
        return;
    }
    const double x1 = EntryNumber(texts.firstRoot);
    const double x2 = EntryNumber(texts.secondRoot);
    const double sum = -b / a;
    if (!std::isfinite(sum) || !std::isfinite(x1 + x2)) {
        return;
    }
    const double tolerance = Rounding(texts.firstRoot, x1) + Rounding(texts.secondRoot, x2) +
                             (std::fabs(x1) + std::fabs(x2) + std::fabs(sum)) * 1e-12;
    Require(Near(x1 + x2, sum, tolerance), "the real roots sum to -B/A", texts, " a ", a, " b ", b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quantera::fuzz::FuzzInput input(data, size);
    const std::string a = Coefficient(input);
    const std::string b = Coefficient(input);
    const std::string c = Coefficient(input);
    const auto outcome = QuadraticRootTexts({a, b, c});
    const auto* texts = std::get_if<QuadraticTexts>(&outcome);
    if (texts == nullptr) {
        Require(EntryNumber(a) == 0, "only A = 0 is refused", "a \"", a, "\"");
        return 0;
    }
    quantera::fuzz::RequireNoNanOrInf(texts->firstRoot, "first root");
    quantera::fuzz::RequireNoNanOrInf(texts->secondRoot, "second root");
    if (texts->kind == RealRootsKind) {
        CheckReal(*texts, EntryNumber(a), EntryNumber(b));
    } else if (texts->kind == ComplexRootsKind) {
        CheckComplex(*texts, EntryNumber(a), EntryNumber(b));
    } else {
        Require(texts->kind == OutOfRangeText, "the kind is REAL or Imaginary", *texts);
    }
    return 0;
}
