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
using quantera::fuzz::Require;

// Each line as [begin, end) without its break: CR LF, LF or CR; none after a final break.
std::vector<TextLine> LinesOf(std::string_view text) {
    std::vector<TextLine> lines;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back({lines.size() + 1, begin, i});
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

std::string_view Part(std::string_view text, const TextLine& line) {
    return text.substr(line.begin, line.end - line.begin);
}

bool IsSeparator(char c) {
    return c == ',' || c == ' ';
}

// The runs of characters other than separators in a line.
int ValuesOn(std::string_view line) {
    int values = 0;
    bool inValue = false;
    for (const char c : line) {
        values += !IsSeparator(c) && !inValue ? 1 : 0;
        inValue = !IsSeparator(c);
    }
    return values;
}

bool SameMessage(const Refusal& a, const Refusal& b) {
    return a.text == b.text && a.title == b.title && a.icon == b.icon;
}

void CheckRefusal(const std::string& text, const Refusal& refusal) {
    Require(SameMessage(refusal, NotAnXYDataFile()) || SameMessage(refusal, BadDataPoints()),
            "a refusal is one of the reader's two", refusal);
    Require(refusal.line.has_value(), "a refusal names its line", refusal);
    const std::vector<TextLine> lines = LinesOf(text);
    const std::size_t number = refusal.line->number;
    Require(number >= 1 && number <= lines.size() && lines[number - 1] == *refusal.line,
            "the refused line is one of the text's lines, whole", refusal, " in ", text);
    for (std::size_t k = 0; k + 1 < number; ++k) {
        Require(std::holds_alternative<XYPairs>(ReadXYPairs(Part(text, lines[k]))),
                "every line before the refused one reads on its own", text);
    }
    const auto alone = ReadXYPairs(Part(text, *refusal.line));
    Require(std::holds_alternative<Refusal>(alone) &&
                SameMessage(std::get<Refusal>(alone), refusal),
            "the refused line alone is refused the same way", text);
}

bool IsFilled(std::string_view line) {
    return line.find_first_not_of(' ') != std::string_view::npos;
}

void CheckAnyText(const std::string& text, std::size_t maximum) {
    const auto whole = ReadXYPairs(text);
    const auto cut = ReadXYPairs(text, maximum);
    const std::vector<TextLine> lines = LinesOf(text);
    if (const auto* refusal = std::get_if<Refusal>(&whole)) {
        CheckRefusal(text, *refusal);
        // The reader looks at the line after the last one it keeps before it stops.
        const auto filledBefore = static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(refusal->line->number - 1),
            [&](const TextLine& line) { return IsFilled(Part(text, line)); }));
        const auto* cutRefusal = std::get_if<Refusal>(&cut);
        Require(filledBefore <= maximum ? cutRefusal != nullptr && *cutRefusal == *refusal
                                        : cutRefusal == nullptr,
                "a maximum refuses what the whole text refuses unless it stops first", text);
        return;
    }
    const XYPairs& pairs = std::get<XYPairs>(whole);
    Require(!pairs.limitReached, "no limit without a maximum", text);
    std::size_t filledLines = 0;
    for (const TextLine& line : lines) {
        filledLines += IsFilled(Part(text, line)) ? 1 : 0;
        Require(ValuesOn(Part(text, line)) <= 2, "no line of a readable text holds a third value",
                text);
    }
    Require(pairs.pairs.size() == filledLines, "one pair per non-empty line", pairs.pairs.size());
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
constexpr const char* AfterY[] = {"", "", ",", " ,", ", ,"};
struct Break {
    const char* text;
    std::size_t lines;
};
constexpr Break Breaks[] = {{"\n", 1}, {"\r\n", 1}, {"\r", 1}, {"\n\n", 2}, {"\r\n  \r\n", 2}};

void CheckWrittenPairs(quantera::fuzz::FuzzInput& input) {
    const int count = input.Byte() % 40;
    // One line may get a third number, which must refuse it.
    const int thirdOn = input.Byte() % 4 == 0 && count > 0 ? input.Byte() % count : -1;
    std::vector<XYPair> expected;
    TextLine refused;
    std::string text = input.Byte() % 2 == 0 ? "" : "  \n";
    std::size_t number = text.empty() ? 1 : 2;
    for (int k = 0; k < count; ++k) {
        const double x = input.Number();
        const double y = input.Number();
        const std::string xText = NumberText(x, input.Byte());
        const std::string yText = NumberText(y, input.Byte());
        expected.push_back({EntryNumber(xText), EntryNumber(yText)});
        const std::size_t begin = text.size();
        text += std::string(input.Byte() % 3, ' ') + xText + Separators[input.Byte() % 7] + yText;
        text += AfterY[input.Byte() % 5];
        if (k == thirdOn) {
            text += Separators[input.Byte() % 7] + NumberText(input.Number(), input.Byte());
        }
        text += std::string(input.Byte() % 3, ' ');
        if (k == thirdOn) {
            refused = {number, begin, text.size()};
        }
        const Break& lineBreak = Breaks[input.Byte() % 5];
        text += lineBreak.text;
        number += lineBreak.lines;
    }
    const auto read = ReadXYPairs(text);
    if (thirdOn >= 0) {
        Refusal expectedRefusal = BadDataPoints();
        expectedRefusal.line = refused;
        Require(std::holds_alternative<Refusal>(read) && std::get<Refusal>(read) == expectedRefusal,
                "a third number refuses its line", text);
        return;
    }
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
