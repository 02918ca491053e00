// The X,Y reader. Any text: a list of finite pairs or one of its two refusals, a maximum that
// cuts the same list short, never more pairs than non-empty lines. Pairs written as a data box
// or file holds them (any separator, any line break, blank lines and blanks around): read back
// as written.

#include "core/numbers.hpp"
#include "fuzz_checks.hpp"
#include "fuzz_input.hpp"
#include "geometry/xy_pairs.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace quantera;
using namespace quantera::geometry;
using quantera::fuzz::Require;

std::size_t NonEmptyLines(std::string_view text) {
    std::size_t lines = 0;
    bool filled = false;
    for (const char c : text) {
        if (c == '\r' || c == '\n') {
            lines += filled ? 1 : 0;
            filled = false;
        } else if (c != ' ') {
            filled = true;
        }
    }
    return lines + (filled ? 1 : 0);
}

void CheckAnyText(const std::string& text, std::size_t maximum) {
    const auto whole = ReadXYPairs(text);
    const auto cut = ReadXYPairs(text, maximum);
    if (const auto* refusal = std::get_if<Refusal>(&whole)) {
        Require(*refusal == NotAnXYDataFile() || *refusal == BadDataPoints(),
                "a refusal is one of the reader's two", *refusal);
        Require(std::holds_alternative<Refusal>(cut) || maximum < NonEmptyLines(text),
                "a maximum refuses what the whole text refuses unless it stops first", text);
        return;
    }
    const XYPairs& pairs = std::get<XYPairs>(whole);
    Require(!pairs.limitReached, "no limit without a maximum", text);
    Require(pairs.pairs.size() <= NonEmptyLines(text), "at most one pair per non-empty line",
            pairs.pairs.size());
    for (const XYPair& pair : pairs.pairs) {
        Require(std::isfinite(pair.x) && std::isfinite(pair.y), "every pair is finite", pair);
    }
    Require(std::holds_alternative<XYPairs>(cut), "a maximum never refuses a readable text", text);
    const XYPairs& cutPairs = std::get<XYPairs>(cut);
    const std::size_t expected = std::min(maximum, pairs.pairs.size());
    Require(cutPairs.pairs.size() == expected &&
                std::equal(cutPairs.pairs.begin(), cutPairs.pairs.end(), pairs.pairs.begin()),
            "a maximum keeps the first pairs", cutPairs.pairs.size(), " of ", pairs.pairs.size());
    Require(cutPairs.limitReached == (pairs.pairs.size() > maximum),
            "the limit is reached exactly when pairs are left out", pairs.pairs.size());
}

std::string NumberText(double value, std::uint8_t style) {
    char text[64];
    switch (style % 4) {
    case 0:
        std::snprintf(text, sizeof text, "%.17g", value);
        break;
    case 1:
        std::snprintf(text, sizeof text, "%.17E", value);
        break;
    case 2:
        std::snprintf(text, sizeof text, "%.6f", value);
        break;
    default:
        std::snprintf(text, sizeof text, "%.3e", value);
        break;
    }
    return text;
}

constexpr const char* Separators[] = {",", ", ", " ", "   ", " , ", ",,", " ,"};
constexpr const char* Breaks[] = {"\n", "\r\n", "\r", "\n\n", "\r\n  \r\n"};

void CheckWrittenPairs(quantera::fuzz::FuzzInput& input) {
    const int count = input.Byte() % 40;
    std::vector<XYPair> expected;
    std::string text = input.Byte() % 2 == 0 ? "" : "  \n";
    for (int k = 0; k < count; ++k) {
        const double x = input.Number();
        const double y = input.Number();
        const std::string xText = NumberText(x, input.Byte());
        const std::string yText = NumberText(y, input.Byte());
        expected.push_back({EntryNumber(xText), EntryNumber(yText)});
        text += std::string(input.Byte() % 3, ' ') + xText + Separators[input.Byte() % 7] + yText;
        text += std::string(input.Byte() % 3, ' ') + Breaks[input.Byte() % 5];
    }
    const auto read = ReadXYPairs(text);
    Require(std::holds_alternative<XYPairs>(read), "written pairs are never refused", text);
    const auto& pairs = std::get<XYPairs>(read).pairs;
    Require(pairs == expected, "written pairs read back as written", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quantera::fuzz::FuzzInput input(data, size);
    if (input.Byte() % 2 == 0) {
        CheckWrittenPairs(input);
    } else {
        const std::size_t maximum = input.Byte() % 8;
        CheckAnyText(input.Rest(), maximum);
    }
    return 0;
}
