#include "core/numbers.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>
#include <system_error>

namespace quantera {
namespace {

// Every text shows a value as its decimal form to 15 significant digits, so that a typed 2.675
// rounds like the decimal the user typed, not like its binary neighbour just below it.
constexpr int SignificantDigits = 15;

// A non-negative decimal 0.d1d2d3... x 10^pointPosition: pointPosition is the number of digits
// that stand before the decimal point (negative for leading zeros after it). The digits carry
// no leading or trailing zeros; zero has none at all.
struct Decimal {
    std::string digits;
    int pointPosition = 0;
};

bool isZero(const Decimal& decimal) {
    return decimal.digits.empty();
}

// The digit at a position counted from the first significant one; zeros on either side.
char digitAt(const Decimal& decimal, int index) {
    if (index < 0 || index >= static_cast<int>(decimal.digits.size())) {
        return '0';
    }
    return decimal.digits[static_cast<std::size_t>(index)];
}

int fractionLength(const Decimal& decimal) {
    return std::max(0, static_cast<int>(decimal.digits.size()) - decimal.pointPosition);
}

void dropTrailingZeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
}

Decimal decimalOf(double magnitude) {
    if (magnitude == 0) {
        return {};
    }
    // Scientific form "d.dddddddddddddde+XX" with exactly 15 significant digits.
    char buffer[40];
    const auto written = std::to_chars(std::begin(buffer), std::end(buffer), magnitude,
                                       std::chars_format::scientific, SignificantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t exponentMark = text.find('e');

    Decimal decimal;
    decimal.digits.assign(1, text[0]);
    decimal.digits.append(text.substr(2, exponentMark - 2));
    int exponent = 0;
    std::from_chars(text.data() + exponentMark + 2, text.data() + text.size(), exponent);
    if (text[exponentMark + 1] == '-') {
        exponent = -exponent;
    }
    decimal.pointPosition = exponent + 1;
    dropTrailingZeros(decimal.digits);
    return decimal;
}

void addOneToLastDigit(Decimal& decimal) {
    std::string& digits = decimal.digits;
    while (!digits.empty() && digits.back() == '9') {
        digits.pop_back();
    }
    if (digits.empty()) {
        digits.assign(1, '1');
        ++decimal.pointPosition;
    } else {
        ++digits.back();
    }
}

// Rounds halves away from zero (the decimal is a magnitude, so halves go up).
Decimal roundedToDecimals(Decimal decimal, int decimals) {
    const int kept = decimal.pointPosition + decimals;
    if (kept >= static_cast<int>(decimal.digits.size())) {
        return decimal;
    }
    if (kept < 0) {
        return {};
    }
    const bool roundsUp = decimal.digits[static_cast<std::size_t>(kept)] >= '5';
    decimal.digits.resize(static_cast<std::size_t>(kept));
    if (roundsUp) {
        addOneToLastDigit(decimal);
    }
    dropTrailingZeros(decimal.digits);
    return isZero(decimal) ? Decimal{} : decimal;
}

Decimal roundedToSignificant(const Decimal& decimal, int significant) {
    return roundedToDecimals(decimal, significant - decimal.pointPosition);
}

std::string integerDigits(const Decimal& decimal) {
    std::string text;
    for (int index = 0; index < decimal.pointPosition; ++index) {
        text += digitAt(decimal, index);
    }
    return text;
}

std::string fractionDigits(const Decimal& decimal, int count) {
    std::string text;
    for (int index = 0; index < count; ++index) {
        text += digitAt(decimal, decimal.pointPosition + index);
    }
    return text;
}

std::string exponentText(int exponent) {
    return std::string(exponent < 0 ? "E-" : "E+") + std::to_string(std::abs(exponent));
}

struct FixedPattern {
    bool leadingBlank = false;
    bool zeroBeforePoint = false;
    int decimals = 0;      // placeholders after the point
    int alwaysWritten = 0; // decimals up to the last '0' placeholder
};

FixedPattern fixedPatternOf(std::string_view pattern) {
    FixedPattern fixed;
    fixed.leadingBlank = pattern.starts_with(' ');
    const std::size_t point = std::min(pattern.find('.'), pattern.size());
    fixed.zeroBeforePoint = pattern.substr(0, point).find('0') != std::string_view::npos;
    const std::string_view after = pattern.substr(std::min(point + 1, pattern.size()));
    fixed.decimals = static_cast<int>(
        std::count_if(after.begin(), after.end(), [](char c) { return c == '#' || c == '0'; }));
    const std::size_t lastZero = after.rfind('0');
    fixed.alwaysWritten = lastZero == std::string_view::npos ? 0 : static_cast<int>(lastZero) + 1;
    return fixed;
}

// A negative value that rounds to zero is shown without its minus sign: "-0." or "-." would
// suggest a value that the pattern cannot show.
std::string fixedText(double value, std::string_view pattern) {
    const FixedPattern fixed = fixedPatternOf(pattern);
    const Decimal rounded = roundedToDecimals(decimalOf(std::fabs(value)), fixed.decimals);
    std::string text = fixed.leadingBlank ? " " : "";
    if (value < 0 && !isZero(rounded)) {
        text += '-';
    }
    const std::string integer = integerDigits(rounded);
    text += integer.empty() && fixed.zeroBeforePoint ? "0" : integer;
    text += '.';
    text += fractionDigits(rounded, std::max(fixed.alwaysWritten, fractionLength(rounded)));
    return text;
}

int mantissaDecimals(std::string_view pattern) {
    const std::size_t point = pattern.find('.');
    const std::size_t mark = pattern.find('E');
    if (point == std::string_view::npos || point > mark) {
        return 0;
    }
    const std::string_view after = pattern.substr(point + 1, mark - point - 1);
    return static_cast<int>(std::count(after.begin(), after.end(), '0'));
}

// One non-zero digit before the mantissa's point; zero shows as 0.00E+0.
std::string scientificText(double value, std::string_view pattern) {
    const int decimals = mantissaDecimals(pattern);
    const Decimal rounded = roundedToSignificant(decimalOf(std::fabs(value)), decimals + 1);
    std::string text = value < 0 && !isZero(rounded) ? "-" : "";
    text += digitAt(rounded, 0);
    text += '.';
    for (int index = 1; index <= decimals; ++index) {
        text += digitAt(rounded, index);
    }
    text += exponentText(isZero(rounded) ? 0 : rounded.pointPosition - 1);
    return text;
}

// Exponent form whenever the plain digits would need more than 15 positions: from 1E+15 up,
// and for small magnitudes whose leading zeros after the point push digits past the 15th.
bool needsExponentForm(const Decimal& decimal) {
    const int size = static_cast<int>(decimal.digits.size());
    const int positions = decimal.pointPosition > 0 ? std::max(decimal.pointPosition, size)
                                                    : size - decimal.pointPosition;
    return positions > SignificantDigits;
}

std::string exponentForm(const Decimal& decimal) {
    std::string text(1, decimal.digits.front());
    if (decimal.digits.size() > 1) {
        text += '.';
        text += decimal.digits.substr(1);
    }
    return text + exponentText(decimal.pointPosition - 1);
}

std::string plainForm(const Decimal& decimal, bool zeroBeforePoint) {
    std::string text = integerDigits(decimal);
    if (text.empty() && zeroBeforePoint) {
        text.assign(1, '0');
    }
    const int fraction = fractionLength(decimal);
    if (fraction > 0) {
        text += '.';
        text += fractionDigits(decimal, fraction);
    }
    return text;
}

std::string generalDigits(double magnitude, bool zeroBeforePoint) {
    const Decimal decimal = decimalOf(magnitude);
    if (isZero(decimal)) {
        return "0";
    }
    return needsExponentForm(decimal) ? exponentForm(decimal) : plainForm(decimal, zeroBeforePoint);
}

// Past 10^400 every double overflows, below 10^-400 every one underflows.
constexpr long long BeyondDoubleRange = 400;
// Caps an exponent's digit string, however long, well past that range without overflow.
constexpr long long ExponentCeiling = 1'000'000;

class EntryReader {
public:
    explicit EntryReader(std::string_view text) : text_(text) {}

    bool accept(std::string_view choices) {
        if (position_ < text_.size() && choices.find(text_[position_]) != std::string_view::npos) {
            ++position_;
            return true;
        }
        return false;
    }

    int digitValue(int radix) const {
        if (position_ >= text_.size()) {
            return -1;
        }
        const char c = text_[position_];
        int value = -1;
        if (c >= '0' && c <= '9') {
            value = c - '0';
        } else if (c >= 'A' && c <= 'F') {
            value = c - 'A' + 10;
        } else if (c >= 'a' && c <= 'f') {
            value = c - 'a' + 10;
        }
        return value < radix ? value : -1;
    }

    bool atDigit() const { return digitValue(10) >= 0; }
    char take() { return text_[position_++]; }
    std::size_t position() const { return position_; }
    void rewind(std::size_t position) { position_ = position; }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// True for a minus sign; a plus sign is skipped.
bool readNegativeSign(EntryReader& reader) {
    if (reader.accept("-")) {
        return true;
    }
    reader.accept("+");
    return false;
}

std::string withoutBlanks(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') {
            kept += c;
        }
    }
    return kept;
}

// &H and &O literals are whole numbers: no point and no exponent.
double readRadixDigits(EntryReader& reader, int radix) {
    double value = 0;
    for (int digit = reader.digitValue(radix); digit >= 0; digit = reader.digitValue(radix)) {
        reader.take();
        value = value * radix + digit;
    }
    return value;
}

// The exponent counts only when digits follow its letter and sign; "2E" reads as 2.
long long readExponent(EntryReader& reader) {
    const std::size_t start = reader.position();
    if (!reader.accept("EeDd")) {
        return 0;
    }
    const bool negative = readNegativeSign(reader);
    if (!reader.atDigit()) {
        reader.rewind(start);
        return 0;
    }
    long long exponent = 0;
    while (reader.atDigit()) {
        exponent = std::min(exponent * 10 + (reader.take() - '0'), ExponentCeiling);
    }
    return negative ? -exponent : exponent;
}

// Reads digits with at most one point into significant digits and their point position;
// false when there was no digit at all.
bool readMantissa(EntryReader& reader, std::string& digits, long long& pointPosition) {
    bool anyDigit = false;
    while (reader.atDigit()) {
        anyDigit = true;
        const char digit = reader.take();
        if (!digits.empty() || digit != '0') {
            digits += digit;
            ++pointPosition;
        }
    }
    if (!reader.accept(".")) {
        return anyDigit;
    }
    while (reader.atDigit()) {
        anyDigit = true;
        const char digit = reader.take();
        if (digits.empty() && digit == '0') {
            --pointPosition;
        } else {
            digits += digit;
        }
    }
    return anyDigit;
}

double decimalValue(const std::string& digits, long long pointPosition) {
    if (pointPosition > BeyondDoubleRange) {
        return std::numeric_limits<double>::max();
    }
    if (pointPosition < -BeyondDoubleRange) {
        return 0;
    }
    const std::string text = "0." + digits + "e" + std::to_string(pointPosition);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        return pointPosition > 0 ? std::numeric_limits<double>::max() : 0;
    }
    return value;
}

double readDecimalMagnitude(EntryReader& reader) {
    std::string digits;
    long long pointPosition = 0;
    if (!readMantissa(reader, digits, pointPosition)) {
        return 0;
    }
    pointPosition += readExponent(reader);
    dropTrailingZeros(digits);
    if (digits.empty()) {
        return 0;
    }
    return decimalValue(digits, pointPosition);
}

double readMagnitude(EntryReader& reader) {
    if (!reader.accept("&")) {
        return readDecimalMagnitude(reader);
    }
    if (reader.accept("Hh")) {
        return readRadixDigits(reader, 16);
    }
    if (reader.accept("Oo")) {
        return readRadixDigits(reader, 8);
    }
    return 0;
}

} // namespace

double EntryNumber(std::string_view text) {
    const std::string cleaned = withoutBlanks(text);
    EntryReader reader(cleaned);
    const bool negative = readNegativeSign(reader);
    const double magnitude = std::min(readMagnitude(reader), std::numeric_limits<double>::max());
    if (magnitude == 0) {
        return 0;
    }
    return negative ? -magnitude : magnitude;
}

std::string PatternText(double value, std::string_view pattern) {
    if (!std::isfinite(value)) {
        return std::string(OutOfRangeText);
    }
    if (pattern.find('E') != std::string_view::npos) {
        return scientificText(value, pattern);
    }
    return fixedText(value, pattern);
}

// Texts are built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on a string prepended
// with operator+ or assigned a literal.
std::string PlainNumberText(double value) {
    if (!std::isfinite(value)) {
        return std::string(OutOfRangeText);
    }
    std::string text(1, value < 0 ? '-' : ' ');
    return text.append(generalDigits(std::fabs(value), false));
}

std::string GeneralNumberText(double value) {
    if (!std::isfinite(value)) {
        return std::string(OutOfRangeText);
    }
    std::string text(value < 0 ? 1 : 0, '-');
    return text.append(generalDigits(std::fabs(value), true));
}

} // namespace quantera
