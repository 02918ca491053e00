/*
 * Checks the calculations behind the graph without opening a window: niceAxisScale for the axis
 * ends and ticks, areaOutline for the shaded area, and the table that ties label captures to their
 * texts. The axis tests fix exact ends for ordinary ranges, but for extreme doubles they ask just
 * for the properties a drawable axis needs: finite ends, low below high and at least two ticks.
 */
#include "graph_rows.hpp"
#include "integrals/graph/axis_scale.hpp"
#include "integrals/graph/graph_area.hpp"
#include "integrals/graph/graph_labels.hpp"
#include "named_rows.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <vector>

using namespace quantera::integrals;

namespace {

using quantera::NameOf;

// The span from -Largest to Largest is twice this and overflows to infinity.
constexpr double Largest = std::numeric_limits<double>::max();

struct ScaleCase {
    const char* name;
    double lowest;
    double highest;
    double low;
    double high;
    int ticks;
};

// With this, a failing row is printed by its name instead of its bytes.
std::ostream& operator<<(std::ostream& out, const ScaleCase& row) {
    return out << row.name;
}

class AxisScaleTest : public testing::TestWithParam<ScaleCase> {};

// The tolerance scales with the larger end, because a multiple of a step such as 0.05 need not be
// the double nearest to 0.35.
TEST_P(AxisScaleTest, EndsAreRoundAndHoldTheValues) {
    const ScaleCase& row = GetParam();
    const AxisScale scale = niceAxisScale(row.lowest, row.highest);
    const double tolerance = 1e-12 * std::max(std::abs(row.low), std::abs(row.high));
    EXPECT_NEAR(scale.low, row.low, tolerance);
    EXPECT_NEAR(scale.high, row.high, tolerance);
    EXPECT_EQ(scale.tickCount, row.ticks);
}

// Ticks count both ends: 0 to 0.35 in steps of 0.05 has 8, -4 to 8 in steps of 2 has 7. A constant
// is widened on both sides, 5 to 4.4 and 5.6, and ends that fall or are not numbers give 0 to 1
// with two ticks.
INSTANTIATE_TEST_SUITE_P(
    Ranges, AxisScaleTest,
    testing::Values(ScaleCase{"UnitInterval", 0, 1, 0, 1, 6},
                    ScaleCase{"ThirdOfSquareIntegral", 0, 1.0 / 3, 0, 0.35, 8},
                    ScaleCase{"NegativeToPositive", -2.2, 7.9, -4, 8, 7},
                    // 0.05 added twenty times is 1.0000000000000002.
                    ScaleCase{"JustAboveARoundEnd", 0, 1.0000000000000002, 0, 1, 6},
                    ScaleCase{"JustBelowARoundEnd", -1.0000000000000002, 0, -1, 0, 6},
                    ScaleCase{"ConstantValue", 5, 5, 4.4, 5.6, 7},
                    ScaleCase{"ConstantZero", 0, 0, -1, 1, 5},
                    ScaleCase{"ReversedEndsGiveDefault", 2, 1, 0, 1, 2},
                    ScaleCase{"NotANumberGivesDefault", std::nan(""), 1, 0, 1, 2}),
    NameOf);

// The span is tested besides the ends, since two finite ends can still lie an infinite difference
// apart.
TEST(AxisScale, ValuesAcrossTheDoubleRangeGiveAFiniteSpan) {
    for (const auto& [lowest, highest] :
         {std::pair{-Largest, Largest}, {Largest, Largest}, {-Largest, -Largest}, {0.0, Largest}}) {
        const AxisScale scale = niceAxisScale(lowest, highest);
        EXPECT_TRUE(std::isfinite(scale.high - scale.low)) << lowest << " " << highest;
        EXPECT_LT(scale.low, scale.high) << lowest << " " << highest;
        EXPECT_GE(scale.tickCount, 2);
        EXPECT_LE(scale.tickCount, 12);
    }
}

// Subnormal data once gave an axis of NaN ends (and a NaN tick count) or of no width.
TEST(AxisScale, SubnormalValuesGiveAnAxisOfWidth) {
    // 5e-324 is the smallest positive double and half of it rounds to zero, so widening by a
    // fraction can vanish here.
    for (const auto& [lowest, highest] :
         {std::pair{5e-324, 5e-324}, {0.0, 5e-324}, {-5e-324, 0.0}, {-5e-324, 5e-324}}) {
        const AxisScale scale = niceAxisScale(lowest, highest);
        EXPECT_TRUE(std::isfinite(scale.low) && std::isfinite(scale.high))
            << lowest << " " << highest;
        EXPECT_LT(scale.low, scale.high) << lowest << " " << highest;
        EXPECT_LE(scale.low, lowest);
        EXPECT_GE(scale.high, highest);
        EXPECT_GE(scale.tickCount, 2);
    }
}

// The widening has to be relative to the value: a fixed amount would swallow 1e-300 and push the
// low end below zero.
TEST(AxisScale, ConstantTinyValueIsWidenedAroundItself) {
    const AxisScale scale = niceAxisScale(1e-300, 1e-300);
    EXPECT_LT(scale.low, 1e-300);
    EXPECT_GT(scale.high, 1e-300);
    EXPECT_GT(scale.low, 0);
}

// Close values far from zero keep steps of their own size, down to the floor that labels of
// 15 digits still tell apart (1E4 around 1E16), and no wider.
TEST(AxisScale, ValuesFarFromZeroButCloseTogetherKeepTheirOwnSteps) {
    for (const auto& [lowest, highest] : {std::pair{1e6, 1e6 + 4}, {1e16, 1e16 + 4}}) {
        const AxisScale scale = niceAxisScale(lowest, highest);
        EXPECT_LE(scale.low, lowest);
        EXPECT_GE(scale.high, highest);
        // The bound is the larger of 10 and three floors, so that one loop serves both magnitudes.
        EXPECT_LT(scale.high - scale.low, std::max(10.0, 3 * narrowestSpan(highest))) << lowest;
        EXPECT_GE(scale.high - scale.low, narrowestSpan(highest)) << lowest;
    }
}

// F = -1, 1, 3, -1 at X = 0, 1, 2, 3: it crosses the axis at 0.5 and at 2.75.
TEST(AreaOutline, SplitsTheAreaWhereTheFunctionCrossesTheAxis) {
    const std::vector<double> x{0, 1, 2, 3};
    const std::vector<double> f{-1, 1, 3, -1};
    const AreaOutline outline = areaOutline(graphRows(x, f));
    // Each crossing becomes a point of its own with zero in both lists; elsewhere one list holds
    // the value and the other zero.
    EXPECT_EQ(outline.x, (std::vector<double>{0, 0.5, 1, 2, 2.75, 3}));
    EXPECT_EQ(outline.above, (std::vector<double>{0, 0, 1, 3, 0, 0}));
    EXPECT_EQ(outline.below, (std::vector<double>{-1, 0, 0, 0, 0, -1}));
}

// The zero at X = 1 is already a point of the outline, so no second one is put there.
TEST(AreaOutline, TouchingTheAxisOrLeavingOutPointsAddsNoCrossing) {
    const std::vector<double> x{0, 1, 2, 3, 4};
    const std::vector<double> f{1, 0, -1, std::nan(""), 2};
    // The line rises by 3 over a width of 2 and reaches zero after a third of it, at 2 + 2/3.
    const AreaOutline outline = areaOutline(graphRows(x, f));
    // From -1 at 2 to 2 at 4 the line crosses at 8/3; the point at 3 is left out.
    ASSERT_EQ(outline.x.size(), 5u);
    EXPECT_EQ(outline.x[0], 0);
    EXPECT_EQ(outline.x[2], 2);
    EXPECT_DOUBLE_EQ(outline.x[3], 2 + 2.0 / 3);
    EXPECT_EQ(outline.above, (std::vector<double>{1, 0, 0, 0, 2}));
    EXPECT_TRUE(areaOutline({}).x.empty());
}

TEST(GraphLabels, EditorRowsFollowTheirTableAndStartFromTheDefaults) {
    const GraphLabels defaults = defaultGraphLabels();
    const std::pair<const char*, const char*> expected[] = {
        {"Graph Title", ""},
        {"Y - Axis Label", "Y Value(blue) or Integral Value(red)"},
        {"X - Axis Label", "X Value(blue) or Upper Bound Value(red)"},
        {"Legend 1", "Function F(X)"},
        {"Legend 2", "Integral F'(X)"},
    };
    ASSERT_EQ(labelEditorRows().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(labelEditorRows()[i].caption, expected[i].first);
        // The row holds a pointer to a member, which picks its text out of any GraphLabels.
        EXPECT_EQ(defaults.*labelEditorRows()[i].text, expected[i].second);
    }
}

} // namespace
