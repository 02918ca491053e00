/*
 * Checks the CSV text written for a graph's points and the choice of a picture's format from its
 * file name. One CSV test compares a small text in full; another takes a longer text apart again:
 * split cuts it into lines and fields, readBack turns each field into a number, and sameBits
 * compares that with the number put in. The format test runs one assertion over a table of named
 * cases. The tests share no state, so their order does not matter.
 */
#include "graph_rows.hpp"
#include "integrals/graph/graph_export.hpp"
#include "named_rows.hpp"

#include <charconv>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

using namespace quantera::integrals;

namespace {

using quantera::NameOf;

// Empty parts are kept, so "a\r\n" cut at "\r\n" gives "a" and "". The parts are views into text,
// which has to outlive them, and separator must not be empty, or the search would stay at the same
// place forever.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find(separator, at);
        // For the last part next is npos, and substr clips the oversized count to what is left.
        parts.push_back(text.substr(at, next - at));
        if (next == std::string_view::npos) {
            return parts;
        }
        at = next + separator.size();
    }
}

// NaN stays in value if nothing could be read, so a failed read cannot pass for the expected
// number; the pointer check rejects a field with characters left over.
double readBack(std::string_view field) {
    double value = std::nan("");
    const auto read = std::from_chars(field.data(), field.data() + field.size(), value);
    EXPECT_EQ(read.ptr, field.data() + field.size()) << field;
    return value;
}

// Unlike ==, this tells -0 from 0.
bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(GraphCsv, HeaderThenOneLineOfThreeShortestValuesPerPoint) {
    const std::vector<double> x{0, 0.1, 0.5};
    const std::vector<double> function{-0.0, 0.1 * 0.1, 1.0 / 3};
    const std::vector<double> integral{0, 2.5e-300, 1e21};
    EXPECT_EQ(graphCsvText(graphRows(x, function, integral)),
              "X,F(X),Integral\r\n"
              "0,-0,0\r\n"
              "0.1,0.010000000000000002,2.5e-300\r\n"
              "0.5,0.3333333333333333,1e+21\r\n");
}

// Values a decimal text with fewer digits would change: each reads back to its own bits.
TEST(GraphCsv, EveryValueReadsBackToTheSameDouble) {
    constexpr double Largest = std::numeric_limits<double>::max();
    constexpr double Tiniest = std::numeric_limits<double>::denorm_min();
    const std::vector<double> x{0.1 + 0.2, 1.0 / 3, Largest, -Tiniest, 123456789.12345678};
    const std::vector<double> function{std::nextafter(1.0, 2.0), 2.0 / 3, -Largest, Tiniest,
                                       9007199254740993.0};
    const std::vector<double> integral{std::sqrt(2.0), std::exp(1.0), 1e-7, 5e-324, -1e300};
    const std::string text = graphCsvText(graphRows(x, function, integral));

    const std::vector<std::string_view> lines = split(text, "\r\n");
    // Five points give seven parts: the header, five lines, and the empty part after the last line
    // end.
    ASSERT_EQ(lines.size(), x.size() + 2);
    EXPECT_EQ(lines.front(), GraphCsvHeader);
    EXPECT_EQ(lines.back(), "");
    for (std::size_t i = 0; i < x.size(); ++i) {
        const std::vector<std::string_view> fields = split(lines[i + 1], ",");
        ASSERT_EQ(fields.size(), 3u) << lines[i + 1];
        EXPECT_TRUE(sameBits(readBack(fields[0]), x[i])) << fields[0];
        EXPECT_TRUE(sameBits(readBack(fields[1]), function[i])) << fields[1];
        EXPECT_TRUE(sameBits(readBack(fields[2]), integral[i])) << fields[2];
    }
}

TEST(GraphCsv, NoPointsGiveTheHeaderAlone) {
    EXPECT_EQ(graphCsvText({}), "X,F(X),Integral\r\n");
}

struct FormatCase {
    const char* name;
    const char* fileName;
    PictureFormat chosen;
    PictureFormat expected;
};

std::ostream& operator<<(std::ostream& out, const FormatCase& row) {
    return out << row.name;
}

class PictureFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(PictureFormatTest, TheSuffixDecidesElseTheChosenType) {
    const FormatCase& row = GetParam();
    EXPECT_EQ(pictureFormatOf(row.fileName, row.chosen), row.expected);
}

// Where the suffix decides, the chosen type is the other one, so the result cannot come from the
// choice.
INSTANTIATE_TEST_SUITE_P(
    Names, PictureFormatTest,
    testing::Values(
        FormatCase{"SvgSuffix", "graph.svg", PictureFormat::Png, PictureFormat::Svg},
        FormatCase{"UpperCaseSuffix", "GRAPH.SVG", PictureFormat::Png, PictureFormat::Svg},
        FormatCase{"PngSuffix", "graph.png", PictureFormat::Svg, PictureFormat::Png},
        FormatCase{"NoSuffix", "graph", PictureFormat::Svg, PictureFormat::Svg},
        FormatCase{"OtherSuffix", "graph.jpg", PictureFormat::Png, PictureFormat::Png},
        FormatCase{"SuffixWithoutDot", "graphsvg", PictureFormat::Png, PictureFormat::Png},
        FormatCase{"DotsInName", "my.svg.graph.png", PictureFormat::Svg, PictureFormat::Png}),
    NameOf);

} // namespace
