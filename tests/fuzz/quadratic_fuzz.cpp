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
using quantera::fuzz::near;
using quantera::fuzz::require;

// A coefficient as the user might type it: mostly a number's text, sometimes any bytes.
std::string coefficient(quantera::fuzz::FuzzInput& input) {
    if (input.byte() % 4 == 0) {
        return input.text(24);
    }
    return GeneralNumberText(input.number());
}

// How far a shown root may lie from the value it stands for: half a unit of its last place.
double rounding(const std::string& text, double value) {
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
bool readPart(quantera::fuzz::TextScanner& scan) {
    scan.digits();
    if (!scan.accept('.')) {
        return false;
    }
    scan.digits();
    if (scan.accept('E')) {
        return scan.acceptAnyOf("+-") && !scan.digits().empty();
    }
    return true;
}

// re, then "+" or "-", then im, then " i".
std::optional<ComplexText> splitComplex(const std::string& root) {
    quantera::fuzz::TextScanner scan(root);
    scan.accept('-');
    if (!readPart(scan)) {
        return std::nullopt;
    }
    const std::size_t separator = scan.position();
    if (!scan.acceptAnyOf("+-") || !readPart(scan)) {
        return std::nullopt;
    }
    const std::size_t end = scan.position();
    if (!scan.accept(' ') || !scan.accept('i') || !scan.atEnd()) {
        return std::nullopt;
    }
    return ComplexText{root.substr(0, separator), root[separator],
                       root.substr(separator + 1, end - separator - 1)};
}

void checkComplex(const QuadraticTexts& texts, double a, double b) {
    if (texts.firstRoot == OutOfRangeText || texts.secondRoot == OutOfRangeText) {
        return;
    }
    const auto first = splitComplex(texts.firstRoot);
    const auto second = splitComplex(texts.secondRoot);
    require(first && first->separator == '+', "the first complex root is re+im i", texts);
    require(second && second->separator == '-', "the second complex root is re-im i", texts);
    require(first->re == second->re, "a conjugate pair shares its real part", texts);
    const double re = EntryNumber(first->re);
    const double expected = -b / (2 * a);
    if (std::isfinite(expected)) {
        require(near(re, expected, rounding(first->re, re) + std::fabs(expected) * 1e-12),
                "the real part is -B/2A", texts, " a ", a, " b ", b);
    }
}

void checkReal(const QuadraticTexts& texts, double a, double b) {
    if (texts.firstRoot == OutOfRangeText || texts.secondRoot == OutOfRangeText) {
        return;
    }
    const double x1 = EntryNumber(texts.firstRoot);
    const double x2 = EntryNumber(texts.secondRoot);
    const double sum = -b / a;
    if (!std::isfinite(sum) || !std::isfinite(x1 + x2)) {
        return;
    }
    const double tolerance = rounding(texts.firstRoot, x1) + rounding(texts.secondRoot, x2) +
                             (std::fabs(x1) + std::fabs(x2) + std::fabs(sum)) * 1e-12;
    require(near(x1 + x2, sum, tolerance), "the real roots sum to -B/A", texts, " a ", a, " b ", b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quantera::fuzz::FuzzInput input(data, size);
    const std::string a = coefficient(input);
    const std::string b = coefficient(input);
    const std::string c = coefficient(input);
    const auto outcome = quadraticRootTexts({a, b, c});
    const auto* texts = std::get_if<QuadraticTexts>(&outcome);
    if (texts == nullptr) {
        require(EntryNumber(a) == 0, "only A = 0 is refused", "a \"", a, "\"");
        return 0;
    }
    quantera::fuzz::requireNoNanOrInf(texts->firstRoot, "first root");
    quantera::fuzz::requireNoNanOrInf(texts->secondRoot, "second root");
    if (texts->kind == RealRootsKind) {
        checkReal(*texts, EntryNumber(a), EntryNumber(b));
    } else if (texts->kind == ComplexRootsKind) {
        checkComplex(*texts, EntryNumber(a), EntryNumber(b));
    } else {
        require(texts->kind == OutOfRangeText, "the kind is REAL or Imaginary", *texts);
    }
    return 0;
}
