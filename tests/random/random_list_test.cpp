#include "named_rows.hpp"
#include "random/random_list.hpp"
#include "scripted_source.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace quantera::random {
namespace {

constexpr auto Integer = RandomValueKind::Integer;
constexpr auto Decimal = RandomValueKind::Decimal;

struct ListCase {
    const char* name;
    RandomListRequest request;
    std::vector<double> fractions;
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const ListCase& c) {
    return out << c.name;
}

class RandomListTest : public testing::TestWithParam<ListCase> {};

TEST_P(RandomListTest, ListsOneCutValuePerDrawnFraction) {
    const ListCase& c = GetParam();
    ScriptedSource source{c.fractions};
    const auto list = randomListText(c.request, std::ref(source));
    ASSERT_TRUE(std::holds_alternative<std::string>(list)) << std::get<Refusal>(list);
    EXPECT_EQ(std::get<std::string>(list), c.expected);
    EXPECT_EQ(source.drawn, c.fractions.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RandomListTest,
    testing::Values(
        ListCase{
            "DieIncludesBothBounds", {6, 1, 3, Integer}, {0, 0.999999, 0.5}, " 1\r\n 6\r\n 4\r\n"},
        ListCase{
            "IntegerNegativeBounds", {-1, -3, 3, Integer}, {0, 0.5, 0.999}, "-3\r\n-2\r\n-1\r\n"},
        ListCase{"IntegerBoundsReversed", {1, 6, 2, Integer}, {0, 0.5}, " 6\r\n 4\r\n"},
        ListCase{"DecimalsBelowOneHaveNoLeadingZero",
                 {200, 0, 2, Decimal},
                 {0.1875, 1.0 / 1024},
                 " 37.5\r\n .1953125\r\n"},
        ListCase{"DecimalsCutDownwards", {1, 0, 1, Decimal}, {0.123456789}, " .1234567\r\n"},
        ListCase{"DecimalsStayBelowTheUpperBound",
                 {200, 0, 1, Decimal},
                 {std::nextafter(1.0, 0.0)},
                 " 199.9999999\r\n"},
        ListCase{"NegativeDecimalsCutTowardsMinusInfinity",
                 {-1, -3, 1, Decimal},
                 {0.43827161},
                 "-2.1234568\r\n"},
        // 10 x (1 - 2^-53) + 1000001 rounds to 1000011, one past the upper bound.
        ListCase{"WholeValuesStayWithinTheUpperBound",
                 {1000010, 1000001, 2, Integer},
                 {std::nextafter(1.0, 0.0), 0},
                 " 1000010\r\n 1000001\r\n"},
        // 1 x (1 - 2^-53) + 1000000 rounds to the upper bound itself.
        ListCase{"DecimalValuesStayBelowTheUpperBound",
                 {1000001, 1000000, 1, Decimal},
                 {std::nextafter(1.0, 0.0)},
                 " 1000000.9999999\r\n"},
        // Cut to seven decimals, the value just below 960.036864 rounds back up to it.
        ListCase{"DecimalValuesBelowABoundWithDecimalsStayBelowIt",
                 {960.036864, 57, 1, Decimal},
                 {std::nextafter(1.0, 0.0)},
                 " 960.0368639\r\n"},
        // 2147.352584 x 1E7 lies just above a whole number: the step below it is the bound.
        ListCase{"DecimalValuesBelowABoundJustAboveItsSteps",
                 {2147.352584, 256, 1, Decimal},
                 {std::nextafter(1.0, 0.0)},
                 " 2147.3525839\r\n"},
        ListCase{"DecimalValuesBelowAnotherBoundJustAboveItsSteps",
                 {268.72, 255, 1, Decimal},
                 {std::nextafter(1.0, 0.0)},
                 " 268.7199999\r\n"},
        ListCase{"FractionalQuantityGivesTwoLines", {6, 1, 2.5, Integer}, {0, 0}, " 1\r\n 1\r\n"},
        ListCase{"ZeroQuantityGivesNothing", {6, 1, 0, Integer}, {}, ""},
        ListCase{"NegativeQuantityGivesNothing", {6, 1, -5, Integer}, {}, ""},
        ListCase{"EmptyBoxesGiveZeros", {0, 0, 1, Decimal}, {0.7}, " 0\r\n"}),
    NameOf);

TEST(RandomListLimit, AcceptsTwoThousandNumbers) {
    ScriptedSource source{std::vector<double>(2000, 0.5)};
    const auto list = randomListText({10, 1, 2000, Integer}, std::ref(source));
    ASSERT_TRUE(std::holds_alternative<std::string>(list));
    const auto& text = std::get<std::string>(list);
    EXPECT_EQ(text.size(), 2000 * std::string(" 6\r\n").size());
    EXPECT_EQ(text.substr(0, 8), " 6\r\n 6\r\n");
}

TEST(RandomListLimit, RefusesMoreThanTwoThousandWithoutDrawing) {
    const Refusal limit{"The limit is 2000 numbers, please reduce your upper bound.", "Sorry",
                        MessageIcon::None};
    for (const double quantity : {2000.5, 2001.0, 1e300}) {
        ScriptedSource source;
        const auto list = randomListText({10, 1, quantity, Integer}, std::ref(source));
        ASSERT_TRUE(std::holds_alternative<Refusal>(list)) << quantity;
        EXPECT_EQ(std::get<Refusal>(list), limit);
        EXPECT_EQ(source.drawn, 0U);
    }
}

TEST(CutToSevenDecimals, KeepsSevenDecimalsRoundingDownwards) {
    EXPECT_EQ(cutToSevenDecimals(37.54321019), 37.5432101);
    EXPECT_EQ(cutToSevenDecimals(-2.12345678), -2.1234568);
    EXPECT_EQ(cutToSevenDecimals(-3), -3);
    EXPECT_EQ(cutToSevenDecimals(0), 0);
}

TEST(CutToSevenDecimals, LeavesHugeWholeValuesAlone) {
    EXPECT_EQ(cutToSevenDecimals(5e304), 5e304);
    EXPECT_EQ(cutToSevenDecimals(-1e308), -1e308);
}

// 10 x 0.99999999 + 1E15 rounds to 1E15 + 10, about one draw in ten for ten values.
TEST(RandomValue, LargeWholeBoundsIncludeBothBoundsOnly) {
    const RandomListRequest request{1e15 + 9, 1e15, 1, Integer};
    EXPECT_EQ(randomValue(request, 0.99999999), 1e15 + 9);
    EXPECT_EQ(randomValue(request, std::nextafter(1.0, 0.0)), 1e15 + 9);
    EXPECT_EQ(randomValue(request, 0), 1e15);
}

TEST(RandomValue, FractionalUpperBoundKeepsTheFormulasRange) {
    // (6.5 - 0) x 0.99 + 1 = 7.435: the formula itself reaches 7 for this bound.
    EXPECT_EQ(randomValue({6.5, 1, 1, Integer}, 0.99), 7);
}

TEST(RandomValue, HugeDecimalBoundsStayBelowTheUpperBound) {
    EXPECT_LT(randomValue({1e15 + 1, 1e15, 1, Decimal}, 0.99999999), 1e15 + 1);
}

TEST(RandomValue, HugeBoundsStayFinite) {
    EXPECT_EQ(randomValue({1e305, 0, 1, Integer}, 0.5), 5e304);
}

// Between L = -U and U = 1E308, whose span has no double, the value is L + R x (U - L), that is
// U x (2R - 1): -U, -U/2, 0 and U/2 exactly, since U is a multiple of eight units of its last
// place. For R = 1 - 2^-53 it is U - U x 2^-52, that is U less 1.11 units of its last place,
// whose nearest double is the one just below U. With the bounds this size the integer formula's
// L - 1 is L, and every such value is whole.
struct ExtremeCase {
    const char* name;
    RandomValueKind kind;
    double r;
    double expected;
};

std::ostream& operator<<(std::ostream& out, const ExtremeCase& c) {
    return out << c.name;
}

class ExtremeBounds : public testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremeBounds, SpreadTheValuesBetweenThem) {
    const ExtremeCase& c = GetParam();
    EXPECT_EQ(randomValue({1e308, -1e308, 1, c.kind}, c.r), c.expected);
}

constexpr double U = 1e308;
const double BelowOne = std::nextafter(1.0, 0.0);
const double BelowU = std::nextafter(U, 0.0);

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtremeBounds,
    testing::Values(ExtremeCase{"DecimalAtZero", Decimal, 0, -U},
                    ExtremeCase{"DecimalAtOneQuarter", Decimal, 0.25, -U / 2},
                    ExtremeCase{"DecimalAtOneHalf", Decimal, 0.5, 0},
                    ExtremeCase{"DecimalAtThreeQuarters", Decimal, 0.75, U / 2},
                    ExtremeCase{"DecimalJustBelowOne", Decimal, BelowOne, BelowU},
                    ExtremeCase{"IntegerAtZero", Integer, 0, -U},
                    ExtremeCase{"IntegerAtOneQuarter", Integer, 0.25, -U / 2},
                    ExtremeCase{"IntegerAtOneHalf", Integer, 0.5, 0},
                    ExtremeCase{"IntegerAtThreeQuarters", Integer, 0.75, U / 2},
                    ExtremeCase{"IntegerJustBelowOne", Integer, BelowOne, BelowU}),
    NameOf);

// The other order of the same bounds runs the formula from L = 1E308 down towards U = -1E308.
TEST(RandomValue, ReversedExtremeBoundsSpreadTheValuesBetweenThem) {
    EXPECT_EQ(randomValue({-U, U, 1, Decimal}, 0), U);
    EXPECT_EQ(randomValue({-U, U, 1, Decimal}, 0.25), U / 2);
    EXPECT_EQ(randomValue({-U, U, 1, Decimal}, 0.5), 0);
}

// The largest doubles of both signs: their span is twice the largest double.
TEST(RandomValue, LargestBoundsOfBothSignsStayBetweenThem) {
    const double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(randomValue({largest, -largest, 1, Decimal}, 0.5), 0);
    EXPECT_EQ(randomValue({largest, -largest, 1, Decimal}, 0.75), largest / 2);
    EXPECT_LT(randomValue({largest, -largest, 1, Decimal}, BelowOne), largest);
}

TEST(RandomListText, ExtremeDecimalBoundsListTheMiddle) {
    ScriptedSource source{{0.5, 0.5}};
    const auto list = randomListText({U, -U, 2, Decimal}, std::ref(source));
    ASSERT_TRUE(std::holds_alternative<std::string>(list));
    EXPECT_EQ(std::get<std::string>(list), " 0\r\n 0\r\n");
}

} // namespace
} // namespace quantera::random
