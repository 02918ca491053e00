#pragma once
// Text as a sequential text reader sees it: lines end at CR LF, at LF alone or at CR alone, and
// a break at the very end of the text starts no further line.

#include <string>
#include <string_view>
#include <vector>

namespace quantera {

// The lines in order, without their breaks; views into `text`.
std::vector<std::string_view> splitLines(std::string_view text);

// Removes blanks (spaces, nothing else) at both ends.
std::string_view trimBlanks(std::string_view text);

} // namespace quantera
