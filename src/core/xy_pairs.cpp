/*
 * Turns a text of X,Y lines into a list of number pairs, or into a refusal that names the line it
 * stopped at. ReadXYPairs walks the lines, drops the empty ones and hands each other line with a
 * separator to readPair, which goes through it character by character. The first line that cannot
 * be taken ends the reading, and the pairs read before it are not returned.
 */
#include "core/xy_pairs.hpp"

#include "core/numbers.hpp"
#include "core/text_lines.hpp"

#include <string>

namespace quantera {
namespace {

// Tests characters, not the form of a number: "1-2" passes and goes to EntryNumber as it stands.
constexpr std::string_view NumberCharacters = "0123456789.-+EeDd";
constexpr std::string_view Separators = ", ";

bool isSeparator(char c) {
    return c == ',' || c == ' ';
}

bool isNumberCharacter(char c) {
    return NumberCharacters.find(c) != std::string_view::npos;
}

// Where the reading of a line stands: in X, in the separators after it, in Y, or in the
// separators after Y, where only separators may follow.
enum class LinePart { X, BeforeY, Y, AfterY };

// One trimmed, non-empty line that holds a separator; the buffer is handed in to be reused.
Outcome<XYPair> readPair(std::string_view line, std::string& buffer) {
    // The caller has made sure of a separator, so X is always closed inside the loop and the
    // buffer holds only Y's text after it. For "5," that text is empty.
    XYPair pair;
    LinePart part = LinePart::X;
    buffer.clear();
    for (const char c : line) {
        if (isSeparator(c)) {
            if (part == LinePart::X) {
                pair.x = EntryNumber(buffer);
                buffer.clear();
                part = LinePart::BeforeY;
            } else if (part == LinePart::Y) {
                part = LinePart::AfterY;
            }
        } else if (isNumberCharacter(c) && part != LinePart::AfterY) {
            // In "1 2 3" the blank after 2 moves the state to AfterY, so the 3 fails this test and
            // the line is refused.
            buffer.push_back(c);
            if (part == LinePart::BeforeY) {
                part = LinePart::Y;
            }
        } else {
            return badDataPoints();
        }
    }
    pair.y = EntryNumber(buffer);
    return pair;
}

// `line` is a view into `text`, the `number`th line.
Refusal onLine(Refusal refusal, std::string_view text, std::string_view line, std::size_t number) {
    // The subtraction needs a view into the same text, not a copy. In "1,2\n3,x" the second line
    // gets begin 4 and end 7.
    const auto begin = static_cast<std::size_t>(line.data() - text.data());
    refusal.line = TextLine{number, begin, begin + line.size()};
    return refusal;
}

} // namespace

Refusal pairLimitNotice() {
    return {"Only the first 500 points were processed.", "File Length Limit",
            MessageIcon::Exclamation};
}

Refusal notAnXYDataFile() {
    return {"This is not a valid X,Y data file. Please edit this file or get another file.",
            "File Error", MessageIcon::Exclamation};
}

Refusal badDataPoints() {
    return {"At least one of your data points contains a non-numeric character which cannot be "
            "properly processed. Please review your file.",
            "Bad Data Point(s)", MessageIcon::Exclamation};
}

Outcome<XYPairs> ReadXYPairs(std::string_view text, std::optional<std::size_t> maximum) {
    XYPairs result;
    std::string buffer;
    std::size_t number = 0;
    for (const std::string_view rawLine : splitLines(text)) {
        // Empty lines count too, so the number agrees with the line's place in the text.
        ++number;
        const std::string_view line = trimBlanks(rawLine);
        if (line.empty()) {
            continue;
        }
        if (line.find_first_of(Separators) == std::string_view::npos) {
            return onLine(notAnXYDataFile(), text, rawLine, number);
        }
        Outcome<XYPair> pair = readPair(line, buffer);
        if (const auto* refusal = std::get_if<Refusal>(&pair)) {
            return onLine(*refusal, text, rawLine, number);
        }
        // Tested after the line is parsed and before it is stored: with a maximum of 2, two pairs
        // leave the flag unset and a third sets it. A bad line directly after the last permitted
        // pair is still refused, while later lines are not looked at.
        if (maximum && result.pairs.size() == *maximum) {
            result.limitReached = true;
            break;
        }
        result.pairs.push_back(std::get<XYPair>(pair));
    }
    return result;
}

} // namespace quantera
