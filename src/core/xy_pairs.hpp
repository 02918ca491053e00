#pragma once
// The reader of X,Y data: the text of a data box (one pair per line, X and Y apart by a comma or
// blanks) becomes the list of pairs in the order of their lines, or a refusal. The polygon
// area and the integrals from data points both read their boxes through it.

#include "core/export.hpp"
#include "core/refusal.hpp"

#include <cstddef>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

namespace quantera {

struct XYPair {
    double x = 0;
    double y = 0;

    friend bool operator==(const XYPair&, const XYPair&) = default;
    friend std::ostream& operator<<(std::ostream& out, const XYPair& pair) {
        return out << "(" << pair.x << ", " << pair.y << ")";
    }
};

struct XYPairs {
    std::vector<XYPair> pairs;
    // The text held more pairs than the maximum; the list stops at the maximum.
    bool limitReached = false;

    friend bool operator==(const XYPairs&, const XYPairs&) = default;
};

// The most pairs a data box holds ("up to 500 vertices are permitted").
inline constexpr std::size_t DataBoxPairLimit = 500;

// "Only the first 500 points were processed." ("File Length Limit"): more pairs than
// DataBoxPairLimit were given and the first of them were taken.
Refusal pairLimitNotice();

// A non-empty line without a comma or a blank ("File Error").
Refusal notAnXYDataFile();
// A character other than digits, ".-+EeDd", commas and blanks, or a third number on a line
// ("Bad Data Point(s)").
QUANTERA_EXPORT Refusal badDataPoints();

// Each line, blanks at both ends removed, is skipped when empty; otherwise everything up to its
// first comma or blank is X, and the next number after one or more separators is Y. Both are
// read with EntryNumber, so ",5" is (0, 5) and "5," is (5, 0). Separators may also end a line,
// but a number after them would merge into Y: "1 2 3" and "1,5 2,5" are refused. A refusal
// names its line, the first that the reader could not take.
Outcome<XYPairs> ReadXYPairs(std::string_view text,
                             std::optional<std::size_t> maximum = std::nullopt);

} // namespace quantera
