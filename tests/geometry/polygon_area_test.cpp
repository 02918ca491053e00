/*
 * Feeds typed vertex text to polygonAreaText and compares the outcome, which is either the area as
 * display text or a Refusal. One parameterized test serves two tables, one of areas and one of
 * refusals, and plain tests cover the refusal wording, a long outline and the numeric polygonArea
 * beneath the text layer.
 */
#include "geometry/polygon_area.hpp"
#include "named_rows.hpp"

#include <gtest/gtest.h>
#include <string>

namespace quantera::geometry {
namespace {

using named_rows::PrintTo;

struct PolygonCase {
    std::string name;
    std::string boxText;
    Outcome<std::string> expected;
};

Refusal at(Refusal refusal, std::size_t number, std::size_t begin, std::size_t end) {
    refusal.line = TextLine{number, begin, end};
    return refusal;
}

class PolygonAreaTextTest : public testing::TestWithParam<PolygonCase> {};

TEST_P(PolygonAreaTextTest, ShowsTheAreaOrTheRefusal) {
    EXPECT_EQ(polygonAreaText(GetParam().boxText), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, PolygonAreaTextTest,
    testing::Values(
        PolygonCase{"SquareCounterClockwise", "0 0\r\n4 0\r\n4 4\r\n0 4", std::string("16.")},
        PolygonCase{"SquareClockwise", "0 0\r\n0 4\r\n4 4\r\n4 0", std::string("16.")},
        PolygonCase{"Triangle", "0 0\r\n4 0\r\n4 3", std::string("6.")},
        PolygonCase{"TriangleWithTheFirstVertexRepeated", "0 0\r\n4 0\r\n4 3\r\n0 0",
                    std::string("6.")},
        PolygonCase{"CrossedQuadrilateralCancels", "0 0\r\n2 2\r\n2 0\r\n0 2", std::string(".")},
        PolygonCase{"FractionOfAUnit", "0 0\r\n1 0\r\n0 1", std::string(".5")},
        PolygonCase{"ThreeDecimals", "0,0\r\n3,0\r\n0,1.5", std::string("2.25")},
        PolygonCase{"AwayFromTheOrigin", "10 10\r\n14 10\r\n14 14\r\n10 14\r\n",
                    std::string("16.")},
        // 2^53 + 1 rounds back to 2^53, so the sum taken from the first vertex on ends at -1
        // although the exact area is 0; begun at the second vertex it would end at 0.
        PolygonCase{"SumRunsFromTheFirstVertexInOrder",
                    "0 9007199254740992\r\n1 0\r\n0 -1\r\n1 9007199254740991", std::string(".5")}),
    NameOf);

// Refusals about the text as a whole carry no line, while those about one line locate it without
// its line break. A comma separates X from Y in the accepted rows, so "4,5 0" is refused rather
// than read as 4.5 and 0.
INSTANTIATE_TEST_SUITE_P(
    Refusals, PolygonAreaTextTest,
    testing::Values(PolygonCase{"EmptyBox", "", emptyDisplay()},
                    PolygonCase{"SingleBlankIsNotEmpty", " ", tooFewVertices()},
                    PolygonCase{"OnlyBlankLines", "\r\n\r\n   \r\n", tooFewVertices()},
                    PolygonCase{"TwoVertices", "0 0\r\n4 0", tooFewVertices()},
                    PolygonCase{"LoneNumber", "0 0\r\n7\r\n4 4", at(notAnXYDataFile(), 2, 5, 6)},
                    PolygonCase{"Semicolon", "0 0\r\n4; 0\r\n4 4", at(badDataPoints(), 2, 5, 9)},
                    PolygonCase{"EuropeanDecimals", "0 0\r\n4,5 0\r\n4,5 3",
                                at(badDataPoints(), 2, 5, 10)}),
    NameOf);

TEST(PolygonAreaTextRefusals, HaveTheirExactTextsAndTitles) {
    EXPECT_EQ(emptyDisplay(),
              (Refusal{"There is no data displayed.", "Empty Display", MessageIcon::Exclamation}));
    EXPECT_EQ(tooFewVertices(), (Refusal{"At least THREE data pairs are required.",
                                         "Insufficient data", MessageIcon::Exclamation}));
}

// A rectangle 999 by 2 whose lower edge holds a thousand collinear vertices.
TEST(PolygonAreaText, CountsEveryVertexBeyondFiveHundred) {
    std::string text;
    for (int x = 0; x <= 999; ++x) {
        text += std::to_string(x) + " 0\r\n";
    }
    // The outline turns back along the upper edge from right to left; swapping these two vertices
    // would make it cross itself.
    text += "999 2\r\n0 2\r\n";
    EXPECT_EQ(polygonAreaText(text), Outcome<std::string>(std::string("1998.")));
}

// The doubled area sums to 12 in one direction and -12 in the other, and both must give 6. These
// small integers are exact in a double, so plain equality holds.
TEST(PolygonArea, WindingDoesNotMatter) {
    const std::vector<XYPair> counterClockwise = {{0, 0}, {4, 0}, {4, 3}};
    const std::vector<XYPair> clockwise = {{0, 0}, {4, 3}, {4, 0}};
    EXPECT_EQ(polygonArea(counterClockwise), 6.0);
    EXPECT_EQ(polygonArea(clockwise), 6.0);
}

} // namespace
} // namespace quantera::geometry
