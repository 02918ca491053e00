/*
 * Turns text into a list of X,Y pairs, one pair to a line, or into a refusal that explains why it
 * can't. ReadXYPairs trims each line, skips blank ones and hands the rest to ReadPair, which
 * splits at the first comma or space and leaves the conversion to EntryNumber. A line without a
 * separator or with a foreign character ends the whole read, and the pairs gathered so far are
 * dropped.
 */
#include "geometry/xy_pairs.hpp"

#include "core/numbers.hpp"
#include "services/text_lines.hpp"

#include <string>

namespace quantera::geometry {
namespace {

constexpr std::string_view NumberCharacters = "0123456789.-+EeDd";
constexpr std::string_view Separators = ", ";

bool IsSeparator(char c) {
    return c == ',' || c == ' ';
}

bool IsNumberCharacter(char c) {
    return NumberCharacters.find(c) != std::string_view::npos;
}

// One trimmed, non-empty line that holds a separator; the buffer is handed in to be reused.
Outcome<XYPair> ReadPair(std::string_view line, std::string& buffer) {
    XYPair pair;
    bool separated = false;
    buffer.clear();
    for (const char c : line) {
        if (IsSeparator(c)) {
            if (!separated) {
                // Only the first separator ends X; later ones are passed over, so "1, 2" gives 1
                // and 2.
                separated = true;
                pair.x = EntryNumber(buffer);
                buffer.clear();
            }
        } else if (IsNumberCharacter(c)) {
            buffer.push_back(c);
        } else {
            return BadDataPoints();
        }
    }
    pair.y = EntryNumber(buffer);
    return pair;
}

} // namespace

Refusal NotAnXYDataFile() {
    return {"This is not a valid X,Y data file. Please edit this file or get another file.",
            "File Error", MessageIcon::Exclamation};
}

Refusal BadDataPoints() {
    return {"At least one of your data points contains a non-numeric character which cannot be "
            "properly processed. Please review your file.",
            "Bad Data Point(s)", MessageIcon::Exclamation};
}

Outcome<XYPairs> ReadXYPairs(std::string_view text, std::optional<std::size_t> maximum) {
    XYPairs result;
    std::string buffer;
    for (const std::string_view rawLine : SplitLines(text)) {
        const std::string_view line = TrimBlanks(rawLine);
        if (line.empty()) {
            continue;
        }
        if (line.find_first_of(Separators) == std::string_view::npos) {
            return NotAnXYDataFile();
        }
        Outcome<XYPair> pair = ReadPair(line, buffer);
        if (const auto* refusal = std::get_if<Refusal>(&pair)) {
            return *refusal;
        }
        // Tested after the line is parsed, so a bad line just past the maximum still refuses the
        // text. With a maximum of 3, three good lines leave limitReached alone and a fourth sets
        // it.
        if (maximum && result.pairs.size() == *maximum) {
            result.limitReached = true;
            break;
        }
        result.pairs.push_back(std::get<XYPair>(pair));
    }
    return result;
}

} // namespace quantera::geometry
