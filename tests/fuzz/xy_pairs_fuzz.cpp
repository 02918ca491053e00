// The X,Y reader. Any text: a list of finite pairs, never more than one per non-empty line and
// never from a line with a third number, or one of its two refusals naming the first line that
// cannot be read on its own; a maximum cuts the same list short. Pairs written as a data box or
// file holds them (any separators between X and Y and after Y, any line break, blank lines and
// blanks around): read back as written; a third number on one of their lines refuses that line.

#include "core/numbers.hpp"
#include "core/xy_pairs.hpp"
#include "fuzz_checks.hpp"
#include "fuzz_input.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using namespace quantera;
using quantera::fuzz::require;

// Each line as [begin, end) without its break: CR LF, LF or CR; none after a final break.
std::vector<TextLine> linesOf(std::string_view text) {
    std::vector<TextLine> lines;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back({lines.size() + 1, begin, i});
            // Steps over the LF of a CR LF pair; taken as a break of its own it would add an empty
            // line and shift the numbers of the lines after it.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            begin = i + 1;
        }
    }
    if (begin < text.size()) {
        lines.push_back({lines.size() + 1, begin, text.size()});
    }
    return lines;
}

std::string_view part(std::string_view text, const TextLine& line) {
    return text.substr(line.begin, line.end - line.begin);
}

bool isSeparator(char c) {
    return c == ',' || c == ' ';
}

// The runs of characters other than separators in a line.
int valuesOn(std::string_view line) {
    int values = 0;
    bool inValue = false;
    for (const char c : line) {
        // A value is counted where it starts, at a character that follows a separator or opens the
        // line, so "1, 2 ,3" counts 3 and ",," counts 0.
        values += !isSeparator(c) && !inValue ? 1 : 0;
        inValue = !isSeparator(c);
    }
    return values;
}

// Leaves out the refused line on purpose: the reader's two standard refusals are compared as
// messages only, and a line read alone has its own number and offsets.
bool sameMessage(const Refusal& a, const Refusal& b) {
    return a.text == b.text && a.title == b.title && a.icon == b.icon;
}

// The line's presence and range are required before its number serves as an index, so the order of
// these checks has to stay.
void checkRefusal(const std::string& text, const Refusal& refusal) {
    require(sameMessage(refusal, notAnXYDataFile()) || sameMessage(refusal, badDataPoints()),
            "a refusal is one of the reader's two", refusal);
    require(refusal.line.has_value(), "a refusal names its line", refusal);
    const std::vector<TextLine> lines = linesOf(text);
    const std::size_t number = refusal.line->number;
    require(number >= 1 && number <= lines.size() && lines[number - 1] == *refusal.line,
            "the refused line is one of the text's lines, whole", refusal, " in ", text);
    for (std::size_t k = 0; k + 1 < number; ++k) {
        require(std::holds_alternative<XYPairs>(ReadXYPairs(part(text, lines[k]))),
                "every line before the refused one reads on its own", text);
    }
    const auto alone = ReadXYPairs(part(text, *refusal.line));
    require(std::holds_alternative<Refusal>(alone) &&
                sameMessage(std::get<Refusal>(alone), refusal),
            "the refused line alone is refused the same way", text);
}

// Only spaces make a line blank. A line holding just a comma is filled, so it has to give a pair
// or a refusal.
bool isFilled(std::string_view line) {
    return line.find_first_not_of(' ') != std::string_view::npos;
}

// Reads the text with and without the maximum and judges the second answer by the first, using the
// line splitter above as an independent count of what the reader should have seen.
void checkAnyText(const std::string& text, std::size_t maximum) {
    const auto whole = ReadXYPairs(text);
    const auto cut = ReadXYPairs(text, maximum);
    const std::vector<TextLine> lines = linesOf(text);
    if (const auto* refusal = std::get_if<Refusal>(&whole)) {
        checkRefusal(text, *refusal);
        // The reader looks at the line after the last one it keeps before it stops.
        const auto filledBefore = static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(refusal->line->number - 1),
            [&](const TextLine& line) { return isFilled(part(text, line)); }));
        const auto* cutRefusal = std::get_if<Refusal>(&cut);
        // With a maximum of 2, a bad line after two filled lines is still refused, line included;
        // after three filled lines the reader has already stopped and must return pairs.
        require(filledBefore <= maximum ? cutRefusal != nullptr && *cutRefusal == *refusal
                                        : cutRefusal == nullptr,
                "a maximum refuses what the whole text refuses unless it stops first", text);
        return;
    }
    const XYPairs& pairs = std::get<XYPairs>(whole);
    require(!pairs.limitReached, "no limit without a maximum", text);
    std::size_t filledLines = 0;
    for (const TextLine& line : lines) {
        filledLines += isFilled(part(text, line)) ? 1 : 0;
        require(valuesOn(part(text, line)) <= 2, "no line of a readable text holds a third value",
                text);
    }
    require(pairs.pairs.size() == filledLines, "one pair per non-empty line", pairs.pairs.size());
    for (const XYPair& pair : pairs.pairs) {
        require(std::isfinite(pair.x) && std::isfinite(pair.y), "every pair is finite", pair);
    }
    require(std::holds_alternative<XYPairs>(cut), "a maximum never refuses a readable text", text);
    const XYPairs& cutPairs = std::get<XYPairs>(cut);
    const std::size_t expected = std::min(maximum, pairs.pairs.size());
    // The sizes are compared first, which keeps std::equal within the longer list.
    require(cutPairs.pairs.size() == expected &&
                std::equal(cutPairs.pairs.begin(), cutPairs.pairs.end(), pairs.pairs.begin()),
            "a maximum keeps the first pairs", cutPairs.pairs.size(), " of ", pairs.pairs.size());
    // With three pairs, a maximum of 2 reaches the limit and a maximum of 3 does not.
    require(cutPairs.limitReached == (pairs.pairs.size() > maximum),
            "the limit is reached exactly when pairs are left out", pairs.pairs.size());
}

// The styles may lose digits, and snprintf cuts a text at 63 characters. Neither matters to the
// check, because the expected value is read from the text and not taken from the double.
std::string numberText(double value, std::uint8_t style) {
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

// The tables are indexed by a byte modulo 7, 5 and 5, so a new entry is reached only if its
// modulus grows with it.
constexpr const char* Separators[] = {",", ", ", " ", "   ", " , ", ",,", " ,"};
constexpr const char* AfterY[] = {"", "", ",", " ,", ", ,"};
struct Break {
    const char* text;
    // How far the break moves the line number: 2 where it also leaves a blank line behind.
    std::size_t lines;
};
constexpr Break Breaks[] = {{"\n", 1}, {"\r\n", 1}, {"\r", 1}, {"\n\n", 2}, {"\r\n  \r\n", 2}};

// Builds the text and the expected answer side by side, then reads the text once without a
// maximum.
void checkWrittenPairs(quantera::fuzz::FuzzInput& input) {
    const int count = input.byte() % 40;
    // One line may get a third number, which must refuse it.
    const int thirdOn = input.byte() % 4 == 0 && count > 0 ? input.byte() % count : -1;
    std::vector<XYPair> expected;
    TextLine refused;
    std::string text = input.byte() % 2 == 0 ? "" : "  \n";
    std::size_t number = text.empty() ? 1 : 2;
    for (int k = 0; k < count; ++k) {
        const double x = input.number();
        const double y = input.number();
        const std::string xText = numberText(x, input.byte());
        const std::string yText = numberText(y, input.byte());
        // EntryNumber turns the written text into the expected value, so the comparison at the end
        // can be exact.
        expected.push_back({EntryNumber(xText), EntryNumber(yText)});
        const std::size_t begin = text.size();
        text += std::string(input.byte() % 3, ' ') + xText + Separators[input.byte() % 7] + yText;
        text += AfterY[input.byte() % 5];
        if (k == thirdOn) {
            text += Separators[input.byte() % 7] + numberText(input.number(), input.byte());
        }
        text += std::string(input.byte() % 3, ' ');
        if (k == thirdOn) {
            // Taken before the break is added, so the refused range covers the blanks around the
            // values but not the break.
            refused = {number, begin, text.size()};
        }
        const Break& lineBreak = Breaks[input.byte() % 5];
        text += lineBreak.text;
        number += lineBreak.lines;
    }
    const auto read = ReadXYPairs(text);
    if (thirdOn >= 0) {
        Refusal expectedRefusal = badDataPoints();
        expectedRefusal.line = refused;
        require(std::holds_alternative<Refusal>(read) && std::get<Refusal>(read) == expectedRefusal,
                "a third number refuses its line", text);
        return;
    }
    require(std::holds_alternative<XYPairs>(read), "written pairs are never refused", text);
    const auto& pairs = std::get<XYPairs>(read).pairs;
    require(pairs == expected, "written pairs read back as written", text);
}

} // namespace

// The first byte picks the check, so the rest of an input means different things for even and odd
// first bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quantera::fuzz::FuzzInput input(data, size);
    if (input.byte() % 2 == 0) {
        checkWrittenPairs(input);
    } else {
        // Small maximums from 0 to 7 make it likely that short texts run past them.
        const std::size_t maximum = input.byte() % 8;
        checkAnyText(input.rest(), maximum);
    }
    return 0;
}
