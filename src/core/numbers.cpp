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

bool IsZero(const Decimal& decimal) {
    return decimal.digits.empty();
}

// The digit at a position counted from the first significant one; zeros on either side.
char DigitAt(const Decimal& decimal, int index) {
    if (index < 0 || index >= static_cast<int>(decimal.digits.size())) {
        return '0';
    }
    return decimal.digits[static_cast<std::size_t>(index)];
}

int FractionLength(const Decimal& decimal) {
    return std::max(0, static_cast<int>(decimal.digits.size()) - decimal.pointPosition);
}

void DropTrailingZeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
}

Decimal DecimalOf(double magnitude) {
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
    DropTrailingZeros(decimal.digits);
    return decimal;
}

void AddOneToLastDigit(Decimal& decimal) {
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
Decimal RoundedToDecimals(Decimal decimal, int decimals) {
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
        AddOneToLastDigit(decimal);
    }
    DropTrailingZeros(decimal.digits);
    return IsZero(decimal) ? Decimal{} : decimal;
}

Decimal RoundedToSignificant(const Decimal& decimal, int significant) {
    return RoundedToDecimals(decimal, significant - decimal.pointPosition);
}

std::string IntegerDigits(const Decimal& decimal) {
    std::string text;
    for (int index = 0; index < decimal.pointPosition; ++index) {
        text += DigitAt(decimal, index);
    }
    return text;
}

std::string FractionDigits(const Decimal& decimal, int count) {
    std::string text;
    for (int index = 0; index < count; ++index) {
        text += DigitAt(decimal, decimal.pointPosition + index);
    }
    return text;
}

std::string ExponentText(int exponent) {
    return std::string(exponent < 0 ? "E-" : "E+") + std::to_string(std::abs(exponent));
}

struct FixedPattern {
    bool leadingBlank = false;
    bool zeroBeforePoint = false;
    int decimals = 0;      // placeholders after the point
    int alwaysWritten = 0; // decimals up to the last '0' placeholder
};

FixedPattern FixedPatternOf(std::string_view pattern) {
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
std::string FixedText(double value, std::string_view pattern) {
    const FixedPattern fixed = FixedPatternOf(pattern);
    const Decimal rounded = RoundedToDecimals(DecimalOf(std::fabs(value)), fixed.decimals);
    std::string text = fixed.leadingBlank ? " " : "";
    if (value < 0 && !IsZero(rounded)) {
        text += '-';
    }
    const std::string integer = IntegerDigits(rounded);
    text += integer.empty() && fixed.zeroBeforePoint ? "0" : integer;
    text += '.';
    text += FractionDigits(rounded, std::max(fixed.alwaysWritten, FractionLength(rounded)));
    return text;
}

int MantissaDecimals(std::string_view pattern) {
    const std::size_t point = pattern.find('.');
    const std::size_t mark = pattern.find('E');
    if (point == std::string_view::npos || point > mark) {
        return 0;
    }
    const std::string_view after = pattern.substr(point + 1, mark - point - 1);
    return static_cast<int>(std::count(after.begin(), after.end(), '0'));
}

// One non-zero digit before the mantissa's point; zero shows as 0.00E+0.
std::string ScientificText(double value, std::string_view pattern) {
    const int decimals = MantissaDecimals(pattern);
    const Decimal rounded = RoundedToSignificant(DecimalOf(std::fabs(value)), decimals + 1);
    std::string text = value < 0 && !IsZero(rounded) ? "-" : "";
    text += DigitAt(rounded, 0);
    text += '.';
    for (int index = 1; index <= decimals; ++index) {
        text += DigitAt(rounded, index);
    }
    text += ExponentText(IsZero(rounded) ? 0 : rounded.pointPosition - 1);
    return text;
}

// Exponent form whenever the plain digits would need more than 15 positions: from 1E+15 up,
// and for small magnitudes whose leading zeros after the point push digits past the 15th.
bool NeedsExponentForm(const Decimal& decimal) {
    const int size = static_cast<int>(decimal.digits.size());
    const int positions = decimal.pointPosition > 0 ? std::max(decimal.pointPosition, size)
                                                    : size - decimal.pointPosition;
    return positions > SignificantDigits;
}

std::string ExponentForm(const Decimal& decimal) {
    std::string text(1, decimal.digits.front());
    if (decimal.digits.size() > 1) {
        text += '.';
        text += decimal.digits.substr(1);
    }
    return text + ExponentText(decimal.pointPosition - 1);
}

std::string PlainForm(const Decimal& decimal, bool zeroBeforePoint) {
    std::string text = IntegerDigits(decimal);
    if (text.empty() && zeroBeforePoint) {
        text.assign(1, '0');
    }
    const int fraction = FractionLength(decimal);
    if (fraction > 0) {
        text += '.';
        text += FractionDigits(decimal, fraction);
    }
    return text;
}

std::string GeneralDigits(double magnitude, bool zeroBeforePoint) {
    const Decimal decimal = DecimalOf(magnitude);
    if (IsZero(decimal)) {
        return "0";
    }
    return NeedsExponentForm(decimal) ? ExponentForm(decimal) : PlainForm(decimal, zeroBeforePoint);
}

// Past 10^400 every double overflows, below 10^-400 every one underflows.
constexpr long long BeyondDoubleRange = 400;
// Caps an exponent's digit string, however long, well past that range without overflow.
constexpr long long ExponentCeiling = 1'000'000;

class EntryReader {
public:
    explicit EntryReader(std::string_view text) : text_(text) {}

    bool Accept(std::string_view choices) {
        if (position_ < text_.size() && choices.find(text_[position_]) != std::string_view::npos) {
            ++position_;
            return true;
        }
        return false;
    }

    int DigitValue(int radix) const {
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

    bool AtDigit() const { return DigitValue(10) >= 0; }
    char Take() { return text_[position_++]; }
    std::size_t Position() const { return position_; }
    void Rewind(std::size_t position) { position_ = position; }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// True for a minus sign; a plus sign is skipped.
bool ReadNegativeSign(EntryReader& reader) {
    if (reader.Accept("-")) {
        return true;
    }
    reader.Accept("+");
    return false;
}

std::string WithoutBlanks(std::string_view text) {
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
double ReadRadixDigits(EntryReader& reader, int radix) {
    double value = 0;
    for (int digit = reader.DigitValue(radix); digit >= 0; digit = reader.DigitValue(radix)) {
        reader.Take();
        value = value * radix + digit;
    }
    return value;
}

// The exponent counts only when digits follow its letter and sign; "2E" reads as 2.
long long ReadExponent(EntryReader& reader) {
    const std::size_t start = reader.Position();
    if (!reader.Accept("EeDd")) {
        return 0;
    }
    const bool negative = ReadNegativeSign(reader);
    if (!reader.AtDigit()) {
        reader.Rewind(start);
        return 0;
    }
    long long exponent = 0;
    while (reader.AtDigit()) {
        exponent = std::min(exponent * 10 + (reader.Take() - '0'), ExponentCeiling);
    }
    return negative ? -exponent : exponent;
}

// Reads digits with at most one point into significant digits and their point position;
// false when there was no digit at all.
bool ReadMantissa(EntryReader& reader, std::string& digits, long long& pointPosition) {
    bool anyDigit = false;
    while (reader.AtDigit()) {
        anyDigit = true;
        const char digit = reader.Take();
        if (!digits.empty() || digit != '0') {
            digits += digit;
            ++pointPosition;
        }
    }
    if (!reader.Accept(".")) {
        return anyDigit;
    }
    while (reader.AtDigit()) {
        anyDigit = true;
        const char digit = reader.Take();
        if (digits.empty() && digit == '0') {
            --pointPosition;
        } else {
            digits += digit;
        }
    }
    return anyDigit;
}

double DecimalValue(const std::string& digits, long long pointPosition) {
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

double ReadDecimalMagnitude(EntryReader& reader) {
    std::string digits;
    long long pointPosition = 0;
    if (!ReadMantissa(reader, digits, pointPosition)) {
        return 0;
    }
    pointPosition += ReadExponent(reader);
    DropTrailingZeros(digits);
    if (digits.empty()) {
        return 0;
    }
    return DecimalValue(digits, pointPosition);
}

double ReadMagnitude(EntryReader& reader) {
    if (!reader.Accept("&")) {
        return ReadDecimalMagnitude(reader);
    }
    if (reader.Accept("Hh")) {
        return ReadRadixDigits(reader, 16);
    }
    if (reader.Accept("Oo")) {
        return ReadRadixDigits(reader, 8);
    }
    return 0;
}

} // namespace

double EntryNumber(std::string_view text) {
    const std::string cleaned = WithoutBlanks(text);
    EntryReader reader(cleaned);
    const bool negative = ReadNegativeSign(reader);
    const double magnitude = std::min(ReadMagnitude(reader), std::numeric_limits<double>::max());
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
        return ScientificText(value, pattern);
    }
    return FixedText(value, pattern);
}

// Texts are built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on a string prepended
// with operator+ or assigned a literal.
std::string PlainNumberText(double value) {
    if (!std::isfinite(value)) {
        return std::string(OutOfRangeText);
    }
    std::string text(1, value < 0 ? '-' : ' ');
    return text.append(GeneralDigits(std::fabs(value), false));
}

std::string GeneralNumberText(double value) {
    if (!std::isfinite(value)) {
        return std::string(OutOfRangeText);
    }
    std::string text(value < 0 ? 1 : 0, '-');
    return text.append(GeneralDigits(std::fabs(value), true));
}

} // namespace quantera
