// PatternText through every pattern, PlainNumberText and GeneralNumberText on any bit
// pattern of a double: never "nan" or "inf", the form each rule prescribes, and a text that
// reads back (with EntryNumber) to the value rounded as the pattern says.

#include "core/numbers.hpp"
#include "fuzz_checks.hpp"
#include "fuzz_input.hpp"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace quantera;
using quantera::fuzz::near;
using quantera::fuzz::require;

// Values read back from texts of 15 significant digits, and the smallest doubles lose digits.
double readingTolerance(double value) {
    // Rounding to 15 significant digits moves a value by at most 5e-15 of its size, so 1e-14
    // leaves a factor of two. For the smallest doubles that product underflows to 0, and the fixed
    // 1e-300 keeps some slack.
    return std::fabs(value) * 1e-14 + 1e-300;
}

int countOf(std::string_view text, char c) {
    int count = 0;
    for (const char t : text) {
        count += t == c ? 1 : 0;
    }
    return count;
}

// The pieces of a fixed text. Both views borrow from the scanned text, which must outlive the
// form.
struct FixedForm {
    bool blank = false;
    bool minus = false;
    std::string_view integer;
    std::string_view fraction;
};

// [blank][-]digits.digits, the integer digits without leading zeros but for a lone 0.
std::optional<FixedForm> readFixedForm(std::string_view text) {
    quantera::fuzz::TextScanner scan(text);
    FixedForm form;
    // The blank is taken before the minus, so " -1.5" is read whole while "- 1.5" stops at its
    // blank and gives nullopt.
    form.blank = scan.accept(' ');
    form.minus = scan.accept('-');
    // May be empty, as in ".5"; whether a zero belongs there depends on the pattern, so checkFixed
    // decides it.
    form.integer = scan.digits();
    if (!scan.accept('.')) {
        return std::nullopt;
    }
    form.fraction = scan.digits();
    const bool leadingZero = form.integer.size() > 1 && form.integer[0] == '0';
    if (!scan.atEnd() || leadingZero) {
        return std::nullopt;
    }
    return form;
}

// Derives the allowed shape from the pattern's placeholders, then compares the value read back.
// The pattern must contain a point, since both halves are cut there.
void checkFixed(double value, std::string_view pattern, const std::string& text) {
    const std::size_t point = pattern.find('.');
    const std::string_view after = pattern.substr(point + 1);
    const auto decimals = after.size();
    // Decimals up to the last '0' are obligatory: "00##" after the point gives 2 obligatory of 4
    // possible, "##" gives none.
    const auto alwaysWritten = after.rfind('0') + 1; // npos + 1 is 0
    const bool zeroBeforePoint = pattern.substr(0, point).find('0') != std::string_view::npos;

    const auto form = readFixedForm(text);
    // The checks below dereference form, so they rely on this one not returning when it fails.
    require(form.has_value(), "a fixed pattern writes digits and a point", "value ", value,
            " pattern \"", pattern, "\" text \"", text, "\"");
    require(form->blank == pattern.starts_with(' '), "only the leading-blank pattern has a blank",
            "pattern \"", pattern, "\" text \"", text, "\"");
    require(form->fraction.size() <= decimals && form->fraction.size() >= alwaysWritten,
            "as many decimals as the placeholders allow", "pattern \"", pattern, "\" text \"", text,
            "\"");
    // With 2 obligatory decimals, "1.50" and "1.505" pass and "1.500" fails. The size test comes
    // first, so back() is never called on an empty fraction.
    require(form->fraction.size() <= alwaysWritten || form->fraction.back() != '0',
            "'#' decimals stop at the last non-zero digit", "pattern \"", pattern, "\" text \"",
            text, "\"");
    if (form->integer.empty() || form->integer == "0") {
        require(form->integer.size() == (zeroBeforePoint ? 1u : 0u),
                "a lone zero before the point exactly where the pattern has a '0' there",
                "pattern \"", pattern, "\" text \"", text, "\"");
    }

    const double read = EntryNumber(text);
    // With two decimals -0.001 must lose its sign. Negative zero is not below 0, so it may not
    // show one either. A minus missing from a value that needs it is caught by the read-back
    // below.
    require(!form->minus || (value < 0 && read != 0),
            "a minus sign only on a negative value that does not round to zero", "value ", value,
            " text \"", text, "\"");
    // Half a unit of the last decimal, 0.005 for two decimals, widened slightly for ties and for
    // the digits a large value loses. The cast comes before the minus because decimals is unsigned
    // and would wrap.
    const double tolerance =
        0.5 * std::pow(10.0, -static_cast<int>(decimals)) * (1 + 1e-9) + readingTolerance(value);
    require(near(read, value, tolerance), "the text reads back to the value rounded", "value ",
            value, " pattern \"", pattern, "\" text \"", text, "\" read ", read);
}

// [-]d.dE+x (as many decimals as the pattern's mantissa has '0'), the exponent without leading
// zeros.
bool isScientificForm(std::string_view text, std::size_t decimals) {
    quantera::fuzz::TextScanner scan(text);
    // The sign is optional here; a wrong one shows when checkScientific reads the text back.
    scan.accept('-');
    if (scan.digits().size() != 1 || !scan.accept('.') || scan.digits().size() != decimals ||
        !scan.accept('E') || !scan.acceptAnyOf("+-")) {
        return false;
    }
    const std::string_view exponent = scan.digits();
    return scan.atEnd() && !exponent.empty() && (exponent == "0" || exponent[0] != '0');
}

void checkScientific(double value, std::string_view pattern, const std::string& text) {
    // Cut at the 'E' so that zeros in the exponent's placeholders are not counted as decimals:
    // "#.00E+0" gives 2, not 3.
    const std::string_view mantissa = pattern.substr(0, pattern.find('E'));
    const auto decimals = static_cast<std::size_t>(countOf(mantissa, '0'));
    require(isScientificForm(text, decimals), "a scientific pattern writes d.ddE+x", "value ",
            value, " pattern \"", pattern, "\" text \"", text, "\"");
    const double read = EntryNumber(text);
    require(text[text[0] == '-' ? 1 : 0] != '0' || read == 0,
            "one non-zero digit before the mantissa's point", "text \"", text, "\"");
    // Relative, because the last place moves with the exponent. The mantissa is at least 1, so
    // half a unit never exceeds this: 123400 as 1.23E+5 may be off by 500, and 617 is allowed.
    const double tolerance =
        std::fabs(value) * 0.5 * std::pow(10.0, -static_cast<int>(decimals)) * (1 + 1e-9) + 1e-300;
    require(near(read, value, tolerance), "the text reads back to the value rounded", "value ",
            value, " pattern \"", pattern, "\" text \"", text, "\" read ", read);
}

// Digits with no trailing zero after a point: 0, 12, 12.5, .25 (or 0.25 when zeroBeforePoint).
bool isPlainForm(std::string_view digits) {
    quantera::fuzz::TextScanner scan(digits);
    const std::string_view integer = scan.digits();
    std::string_view fraction;
    const bool point = scan.accept('.');
    if (point) {
        fraction = scan.digits();
    }
    const bool leadingZero = integer.size() > 1 && integer[0] == '0';
    // Refuses an empty text, a lone point, "12." and "12.50". Both ".25" and "0.25" pass, and
    // checkGeneral picks the right one.
    return scan.atEnd() && !leadingZero && !(integer.empty() && fraction.empty()) &&
           (!point || (!fraction.empty() && fraction.back() != '0'));
}

// d[.ddd]E+x with a non-zero first digit and no trailing zero in the mantissa.
bool isExponentForm(std::string_view digits) {
    quantera::fuzz::TextScanner scan(digits);
    const std::string_view first = scan.digits();
    if (first.size() != 1 || first[0] == '0') {
        return false;
    }
    if (scan.accept('.')) {
        const std::string_view fraction = scan.digits();
        if (fraction.empty() || fraction.back() == '0') {
            return false;
        }
    }
    if (!scan.accept('E') || !scan.acceptAnyOf("+-")) {
        return false;
    }
    const std::string_view exponent = scan.digits();
    // Unlike isScientificForm, this refuses a zero exponent: such a value has to be written in
    // plain form.
    return scan.atEnd() && !exponent.empty() && exponent[0] != '0';
}

// Shared by both general writers. The caller has already removed the sign or its blank, so digits
// are compared with the magnitude of value.
void checkGeneral(double value, const std::string& digits, bool zeroBeforePoint,
                  std::string_view rule) {
    const bool isPlain = isPlainForm(digits);
    require(isPlain || isExponentForm(digits), "general form", rule, " value ", value, " digits \"",
            digits, "\"");
    // A value just below 1 may round to 1 at fifteen digits; only a written fraction counts.
    if (isPlain && (digits.starts_with('.') || digits.starts_with("0."))) {
        require(digits.starts_with("0.") == zeroBeforePoint, "zero before the point", rule,
                " digits \"", digits, "\"");
    }
    std::string significant;
    for (const char c : digits.substr(0, digits.find('E'))) {
        // Zeros before the first non-zero digit do not count, later ones do: "0.00125" gives 125,
        // "120" gives 120.
        if (c != '.' && (c != '0' || !significant.empty())) {
            significant += c;
        }
    }
    require(significant.size() <= 15, "at most 15 significant digits", rule, " digits \"", digits,
            "\"");
    // Checked in one direction only: a value just under 1e15 may round up to 1E+15 and rightly
    // take the exponent form.
    require(!isPlain || std::fabs(value) < 1e15, "exponent form from 1E+15 up", rule, " digits \"",
            digits, "\"");
    const double read = EntryNumber(digits);
    require(near(read, std::fabs(value), readingTolerance(value)), "reads back to the value", rule,
            " value ", value, " digits \"", digits, "\" read ", read);
}

void checkPlain(double value) {
    const std::string text = PlainNumberText(value);
    quantera::fuzz::requireNoNanOrInf(text, "PlainNumberText");
    if (!std::isfinite(value)) {
        require(text == OutOfRangeText, "out of range", text);
        return;
    }
    // The first character is always a sign position, blank for zero and negative zero too. At
    // least one more character must follow it before substr(1) is examined.
    require(text.size() >= 2 && text[0] == (value < 0 ? '-' : ' '), "sign position", "value ",
            value, " text \"", text, "\"");
    checkGeneral(value, text.substr(1), false, "PlainNumberText");
}

void checkGeneralNumber(double value) {
    const std::string text = GeneralNumberText(value);
    quantera::fuzz::requireNoNanOrInf(text, "GeneralNumberText");
    if (!std::isfinite(value)) {
        require(text == OutOfRangeText, "out of range", text);
        return;
    }
    // False for negative zero, which must therefore be written without a minus.
    const bool negative = value < 0;
    require(!text.empty() && (text[0] == '-') == negative, "no sign position", "value ", value,
            " text \"", text, "\"");
    checkGeneral(value, text.substr(negative ? 1 : 0), true, "GeneralNumberText");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quantera::fuzz::FuzzInput input(data, size);
    const double value = input.anyDouble();
    for (const std::string_view pattern : patterns::All) {
        const std::string text = PatternText(value, pattern);
        quantera::fuzz::requireNoNanOrInf(text, pattern);
        // Tested before either form check, whose tolerances mean nothing for an infinity or a NaN.
        if (!std::isfinite(value)) {
            require(text == OutOfRangeText, "a non-finite value is out of range", text);
        } else if (pattern.find('E') != std::string_view::npos) {
            checkScientific(value, pattern, text);
        } else {
            checkFixed(value, pattern, text);
        }
    }
    // These two take no pattern, so they run once per input, after the loop.
    checkPlain(value);
    checkGeneralNumber(value);
    return 0;
}
