#pragma once
// Property checks shared by the fuzz targets. A failed check prints what was expected and what
// was found, then aborts, which the fuzzer records as a finding with its input.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace quantera::fuzz {

template <typename... Parts> std::string describe(const Parts&... parts) {
    std::ostringstream out;
    out.precision(17);
    (out << ... << parts);
    return out.str();
}

template <typename... Parts>
void require(bool holds, std::string_view property, const Parts&... parts) {
    if (holds) {
        return;
    }
    std::fprintf(stderr, "\nProperty failed: %.*s\n  %s\n", static_cast<int>(property.size()),
                 property.data(), describe(parts...).c_str());
    std::abort();
}

inline bool containsWordOf(std::string_view text, std::string_view word) {
    const auto found =
        std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == b;
        });
    return found != text.end();
}

// No text made from a number may show what a double cannot be.
inline void requireNoNanOrInf(std::string_view text, std::string_view where) {
    require(!containsWordOf(text, "nan") && !containsWordOf(text, "inf"), "no nan or inf in a text",
            where, ": \"", text, "\"");
}

// Reads the forms of number texts from left to right (a regular expression would take far
// longer on texts of three hundred digits).
class TextScanner {
public:
    explicit TextScanner(std::string_view text) : text_(text) {}

    bool accept(char c) {
        if (position_ < text_.size() && text_[position_] == c) {
            ++position_;
            return true;
        }
        return false;
    }
    bool acceptAnyOf(std::string_view choices) {
        if (position_ < text_.size() && choices.find(text_[position_]) != std::string_view::npos) {
            ++position_;
            return true;
        }
        return false;
    }
    // The digits from here on, taken.
    std::string_view digits() {
        const std::size_t start = position_;
        while (position_ < text_.size() && text_[position_] >= '0' && text_[position_] <= '9') {
            ++position_;
        }
        return text_.substr(start, position_ - start);
    }
    bool atEnd() const { return position_ == text_.size(); }
    std::size_t position() const { return position_; }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

inline bool near(double found, double expected, double tolerance) {
    return std::fabs(found - expected) <= tolerance;
}

} // namespace quantera::fuzz
