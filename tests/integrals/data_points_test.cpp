/*
 * Follows measured pairs through integrateDataPoints, which answers with a Refusal or a
 * DataIntegral, and on into the texts and the graph rows made from that result. The pairs are cut
 * to the first 500, sorted by X and summed by trapezoids, in that order, so both the input order
 * and the order of equal X show in the results. The later tests hand a finished result to
 * storeGraphPoints or call dataTableText and the two refusal checks directly.
 */
#include "integrals/data_points.hpp"
#include "named_rows.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace quantera::integrals {
namespace {

using named_rows::PrintTo;

// Whole refusals are compared, so the blank at the end of the text is part of what is expected.
const Refusal TooFewPairs{"At least two data pairs are required. ", "Insufficient data",
                          MessageIcon::Exclamation};
const Refusal LimitNotice{"Only the first 500 points were processed.", "File Length Limit",
                          MessageIcon::Exclamation};

// The numeric value has no field of its own: the test takes it from the last running integral.
struct Expected {
    std::string valueText;
    std::vector<double> runningIntegral;
    std::string boxText;
    bool notice = false;
};

struct IntegralCase {
    std::string name;
    std::vector<DataPoint> pairs;
    // True gives the notice even for a short list, as the row with two pairs shows.
    bool limitReached = false;
    std::optional<Expected> expected; // nothing: too few pairs
};

class IntegrateDataPointsTable : public testing::TestWithParam<IntegralCase> {};

// std::get throws when the outcome holds the other alternative, so a refusal in place of a result,
// or the reverse, fails the row.
TEST_P(IntegrateDataPointsTable, GivesTheValueRunningIntegralAndRewrittenBox) {
    const auto& row = GetParam();
    const auto outcome = integrateDataPoints(row.pairs, row.limitReached);
    if (!row.expected) {
        EXPECT_EQ(std::get<Refusal>(outcome), TooFewPairs);
        return;
    }
    const auto& result = std::get<DataIntegral>(outcome);
    EXPECT_EQ(result.valueText, row.expected->valueText);
    EXPECT_EQ(result.runningIntegral, row.expected->runningIntegral);
    // The value must equal the last running sum exactly, with no tolerance. back() needs a filled
    // list, which each row with an Expected has.
    EXPECT_EQ(result.value, row.expected->runningIntegral.back());
    EXPECT_EQ(result.boxText, row.expected->boxText);
    EXPECT_EQ(result.limitNotice, row.expected->notice ? std::optional(LimitNotice) : std::nullopt);
}

// In the first row the trapezoids are 0.5, 2.5 and 6.5, which gives the running sums 0, 0.5, 3 and
// 9.5. The value text begins with a blank, before a minus sign too, and a whole number keeps its
// point; the box writes at least one decimal and ends each line with CR LF.
INSTANTIATE_TEST_SUITE_P(
    Table, IntegrateDataPointsTable,
    testing::Values(
        IntegralCase{
            "Shuffled",
            {{3, 9}, {1, 1}, {0, 0}, {2, 4}},
            false,
            Expected{" 9.5", {0, 0.5, 3, 9.5}, "0.0,0.0\r\n1.0,1.0\r\n2.0,4.0\r\n3.0,9.0\r\n"}},
        IntegralCase{
            "DecreasingXGivesTheIncreasingResult",
            {{3, 9}, {2, 4}, {1, 1}, {0, 0}},
            false,
            Expected{" 9.5", {0, 0.5, 3, 9.5}, "0.0,0.0\r\n1.0,1.0\r\n2.0,4.0\r\n3.0,9.0\r\n"}},
        // Y order 13, 12, 10, 11, 14: the pairs at X = 1 add nothing among themselves.
        IntegralCase{"OrderOfEqualXDecides",
                     {{1, 10}, {1, 11}, {1, 12}, {0, 13}, {2, 14}},
                     false,
                     Expected{" 25.",
                              {0, 12.5, 12.5, 12.5, 25},
                              "0.0,13.0\r\n1.0,12.0\r\n1.0,10.0\r\n1.0,11.0\r\n2.0,14.0\r\n"}},
        IntegralCase{"TwoPairsSameX",
                     {{1, 5}, {1, 7}},
                     false,
                     Expected{" 0.", {0, 0}, "1.0,7.0\r\n1.0,5.0\r\n"}},
        IntegralCase{"NegativeArea",
                     {{2, -3}, {0, -1}},
                     false,
                     Expected{" -4.", {0, -4}, "0.0,-1.0\r\n2.0,-3.0\r\n"}},
        // The box keeps five decimals, the value six.
        IntegralCase{"BoxRoundsToFiveDecimals",
                     {{0, 0.123456789}, {1, 2.5}},
                     false,
                     Expected{" 1.311728", {0, 1.3117283945}, "0.0,0.12346\r\n1.0,2.5\r\n"}},
        IntegralCase{"ReaderStoppedAtTheLimit",
                     {{0, 1}, {4, 1}},
                     true,
                     Expected{" 4.", {0, 4}, "0.0,1.0\r\n4.0,1.0\r\n", true}},
        IntegralCase{"SinglePair", {{3, 9}}, false, std::nullopt},
        IntegralCase{"NoPairs", {}, false, std::nullopt}),
    NameOf);

// Pair k of n has X = n + 1 - k and Y = 1.
std::vector<DataPoint> descendingOnes(int n) {
    // Falling X makes the moment of the cut visible: cut after sorting, 600 pairs would leave X =
    // 1 to 500.
    std::vector<DataPoint> pairs;
    for (int k = 1; k <= n; ++k) {
        pairs.push_back({static_cast<double>(n + 1 - k), 1});
    }
    return pairs;
}

// No second argument is passed, so the notice comes from the number of pairs alone. 500 points one
// apart have 499 gaps of height 1, hence 499.
TEST(IntegrateDataPoints, SixHundredPairsTakeTheFirstFiveHundredWithTheNotice) {
    const auto result = std::get<DataIntegral>(integrateDataPoints(descendingOnes(600)));
    EXPECT_EQ(result.limitNotice, LimitNotice);
    ASSERT_EQ(result.points.size(), 500u);
    // The first 500 pairs hold X = 600 down to 101.
    EXPECT_EQ(result.points.front(), (DataPoint{101, 1}));
    EXPECT_EQ(result.points.back(), (DataPoint{600, 1}));
    EXPECT_EQ(result.runningIntegral.size(), 500u);
    EXPECT_EQ(result.valueText, " 499.");
    EXPECT_TRUE(result.boxText.starts_with("101.0,1.0\r\n102.0,1.0\r\n"));
    EXPECT_TRUE(result.boxText.ends_with("\r\n600.0,1.0\r\n"));
}

// The limit itself is still within bounds; the notice needs a pair more.
TEST(IntegrateDataPoints, ExactlyFiveHundredPairsGiveNoNotice) {
    const auto result = std::get<DataIntegral>(integrateDataPoints(descendingOnes(500)));
    EXPECT_EQ(result.limitNotice, std::nullopt);
    EXPECT_EQ(result.points.size(), 500u);
    EXPECT_EQ(result.valueText, " 499.");
}

// The width alone is 2E308, above the largest double of about 1.8E308, so the area cannot be held
// and words replace the number.
TEST(IntegrateDataPoints, ValuesBeyondTheDoubleRangeShowOutOfRange) {
    const auto result = std::get<DataIntegral>(
        integrateDataPoints(std::vector<DataPoint>{{-1E308, 1E308}, {1E308, 1E308}}));
    EXPECT_EQ(result.valueText, "Out of range");
}

// The count must not be negative: the cast would turn it into a huge length.
std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

const std::string Heading = "\r\n\r\n"
                            "        Independent         Function            Value of Definite\r\n"
                            "          Variable          Value,F(X)          Integral,F'(X)\r\n"
                            "\r\n";

// After ten blanks each column is 20 characters wide, so \"0.\" is followed by 18 blanks. The last
// column is not padded.
TEST(DataTableText, ListsEachPointWithItsRunningIntegral) {
    const auto result = std::get<DataIntegral>(
        integrateDataPoints(std::vector<DataPoint>{{3, 9}, {1, 1}, {0, 0}, {2, 4}}));
    EXPECT_EQ(result.tableText, Heading + blanks(10) + "0." + blanks(18) + "0." + blanks(18) +
                                    "0.\r\n" + blanks(10) + "1." + blanks(18) + "1." + blanks(18) +
                                    "0.5\r\n" + blanks(10) + "2." + blanks(18) + "4." + blanks(18) +
                                    "3.\r\n" + blanks(10) + "3." + blanks(18) + "9." + blanks(18) +
                                    "9.5\r\n");
}

// \"-1.2346\" takes 7 of the 20 characters and leaves 13 blanks. 0.00004 rounds to zero at four
// decimals and shows as \"0.\".
TEST(DataTableText, ColumnsKeepFourDecimalsAndNegativeSigns) {
    const std::vector<DataPoint> points{{-1.23456, 0.00004}};
    const std::vector<double> running{-12345.67891};
    EXPECT_EQ(dataTableText(points, running), Heading + blanks(10) + "-1.2346" + blanks(13) + "0." +
                                                  blanks(18) + "-12345.6789\r\n");
}

// 1E18 fills the column exactly and 1E20 overflows it; a blank still follows each.
TEST(DataTableText, LongValuesAreFollowedByABlank) {
    // 1E18 has 19 digits and a point, 20 characters in all; 1E20 needs 22.
    const std::vector<DataPoint> points{{1E18, 1E20}};
    const std::vector<double> running{0};
    EXPECT_EQ(dataTableText(points, running), Heading + blanks(10) + "1000000000000000000. " +
                                                  "100000000000000000000. " + "0.\r\n");
}

TEST(DataTableText, IsTheHeadingAloneWithoutPoints) {
    EXPECT_EQ(dataTableText({}, {}), Heading);
}

// Just a text of length zero is refused; a single blank already counts as content here.
TEST(DataPointRefusals, EmptyBoxAtCompute) {
    EXPECT_EQ(emptyDataBoxRefusal(""),
              (Refusal{"There is no data displayed.", "Empty Display", MessageIcon::Exclamation}));
    EXPECT_EQ(emptyDataBoxRefusal(" "), std::nullopt);
    EXPECT_EQ(emptyDataBoxRefusal("1,2\r\n"), std::nullopt);
}

TEST(DataPointRefusals, DisplayBeforeAnyComputation) {
    EXPECT_EQ(displayRefusal(""), (Refusal{"Please compute the integral.", "Action required",
                                           MessageIcon::Exclamation}));
    EXPECT_EQ(displayRefusal(" 9.5"), std::nullopt);
}

// The row after the four points is given a 7 beforehand, so that a write past the count would
// show.
TEST(StoreGraphPoints, PutsTheSortedPointsFirst) {
    const auto result = std::get<DataIntegral>(
        integrateDataPoints(std::vector<DataPoint>{{3, 9}, {1, 1}, {0, 0}, {2, 4}}));
    GraphData graph;
    graph.graphPoints[4].x = 7;
    storeGraphPoints(result, graph);
    EXPECT_EQ(graph.graphPointCount, 4);
    EXPECT_EQ(std::vector<GraphRow>(graph.graphPoints.begin(), graph.graphPoints.begin() + 4),
              (std::vector<GraphRow>{{0, 0, 0}, {1, 1, 0.5}, {2, 4, 3}, {3, 9, 9.5}}));
    // Beyond the count the graph window reads nothing, so nothing there is touched.
    EXPECT_EQ(graph.graphPoints[4].x, 7);
}

// The points kept are X = 600 down to 101; 499 gaps of height 2 make the last integral 998.
TEST(StoreGraphPoints, FiveHundredPointsFillTheGraph) {
    std::vector<DataPoint> pairs;
    for (int k = 600; k >= 1; --k) {
        pairs.push_back({static_cast<double>(k), 2});
    }
    const auto result = std::get<DataIntegral>(integrateDataPoints(pairs));
    GraphData graph;
    storeGraphPoints(result, graph);
    EXPECT_EQ(graph.graphPointCount, 500);
    EXPECT_EQ(graph.graphPoints[0].x, 101);
    EXPECT_EQ(graph.graphPoints[499].x, 600);
    EXPECT_EQ(graph.graphPoints[499].integral, 998);
}

} // namespace
} // namespace quantera::integrals
