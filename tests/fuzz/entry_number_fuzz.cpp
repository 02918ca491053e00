// EntryNumber on any text: always a finite number; blanks anywhere change nothing; a leading
// minus negates; and a plain decimal literal reads as the C library reads it.

#include "core/numbers.hpp"
#include "fuzz_checks.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace {

using namespace quantera;
using quantera::fuzz::require;

std::string withoutBlanks(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') {
            kept += c;
        }
    }
    return kept;
}

// The leading characters that can belong to a decimal number at all, D exponents as E.
std::string decimalCharacters(std::string_view text) {
    std::string literal;
    for (const char c : text) {
        if (std::string_view("0123456789.+-eE").find(c) != std::string_view::npos) {
            literal += c;
        } else if (c == 'd' || c == 'D') {
            literal += 'e';
        } else {
            break;
        }
    }
    return literal;
}

// What strtod makes of the literal, beyond the double range as the largest double.
double libraryValue(const std::string& literal) {
    const double value = std::strtod(literal.c_str(), nullptr);
    if (std::isinf(value)) {
        return std::copysign(std::numeric_limits<double>::max(), value);
    }
    return value;
}

bool startsAsDecimal(std::string_view text) {
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        text.remove_prefix(1);
    }
    return !text.empty() && text[0] != '&';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = EntryNumber(text);
    require(std::isfinite(value), "EntryNumber is finite", "text \"", text, "\" read ", value);

    const std::string cleaned = withoutBlanks(text);
    require(EntryNumber(cleaned) == value, "blanks are ignored wherever they stand", "text \"",
            text, "\"");

    if (!cleaned.empty() && cleaned[0] != '+' && cleaned[0] != '-') {
        require(EntryNumber("-" + cleaned) == -value, "a leading minus negates", "text \"", text,
                "\"");
    }

    if (startsAsDecimal(cleaned)) {
        const std::string literal = decimalCharacters(cleaned);
        const double expected = libraryValue(literal);
        require(value == expected, "a decimal literal reads as strtod reads it", "text \"", text,
                "\" read ", value, ", strtod ", expected);
    }
    return 0;
}
