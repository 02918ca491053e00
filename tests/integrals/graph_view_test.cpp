/*
 * Checks the arithmetic behind a graph's view: rounding a range to an axis, zooming and moving the
 * range, wording the pointer position and the range, and clipping a segment to a box. The
 * functions take plain numbers and return new values, so the tests need no window. Long zooms feed
 * each range into the next call and then round the last one to an axis, which tests the two steps
 * together. Tables of named cases cover the rounding, pointer and clipping rules.
 */
#include "integrals/axis_scale.hpp"
#include "integrals/graph_view.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

using namespace quantera::integrals;

namespace {

constexpr double Largest = std::numeric_limits<double>::max();

// The tolerance is 1e-12 for expected values up to 1 in size and grows with them beyond that: near
// a million it is 1e-6.
void expectNear(double actual, double expected, const char* what) {
    const double tolerance = 1e-12 * std::max(1.0, std::abs(expected));
    EXPECT_NEAR(actual, expected, tolerance) << what;
}

// The expected axis lists low end, high end, end step, tick interval and label digits, in that
// order.
struct ViewAxisCase {
    const char* name;
    double low;
    double high;
    ViewAxis expected;
};

std::ostream& operator<<(std::ostream& out, const ViewAxisCase& row) {
    return out << row.name;
}

class RoundViewAxisTest : public testing::TestWithParam<ViewAxisCase> {};

// Ends to the nearest multiple of a 1, 2 or 5 step of at least a hundredth of the range, ticks
// every 1, 2 or 5 step of at least an eighth.
TEST_P(RoundViewAxisTest, EndsAreTheNearestRoundValues) {
    const ViewAxisCase& row = GetParam();
    const ViewAxis axis = roundViewAxis(row.low, row.high);
    expectNear(axis.low, row.expected.low, "low");
    expectNear(axis.high, row.expected.high, "high");
    expectNear(axis.endStep, row.expected.endStep, "end step");
    expectNear(axis.tickInterval, row.expected.tickInterval, "tick interval");
    EXPECT_EQ(axis.labelDigits, row.expected.labelDigits);
}

// Ragged spans 0.2651. A hundredth of that is 0.002651, so the end step is 0.005 and the ends go
// to 0.345 and 0.61; an eighth is about 0.033, so ticks are 0.05 apart. A falling range or a NaN
// end gives the axis from 0 to 1.
INSTANTIATE_TEST_SUITE_P(
    Ranges, RoundViewAxisTest,
    testing::Values(ViewAxisCase{"AlreadyRound", 0.1, 0.9, {0.1, 0.9, 0.01, 0.1, 6}},
                    ViewAxisCase{"ZoomedTwice", 0.18, 0.82, {0.18, 0.82, 0.01, 0.1, 6}},
                    ViewAxisCase{"Ragged", 0.3472, 0.6123, {0.345, 0.61, 0.005, 0.05, 6}},
                    ViewAxisCase{"Negative", -7.3, -2.1, {-7.3, -2.1, 0.1, 1, 6}},
                    // Ticks 0.2 apart near a million need eight digits: 1000000.2.
                    ViewAxisCase{"FarFromZero",
                                 1e6 + 0.123,
                                 1e6 + 0.987,
                                 {1e6 + 0.12, 1e6 + 0.99, 0.01, 0.2, 8}},
                    ViewAxisCase{"FallingGivesDefault", 2, 1, {0, 1, 0.01, 0.2, 6}},
                    ViewAxisCase{"NotANumberGivesDefault", std::nan(""), 1, {0, 1, 0.01, 0.2, 6}}),
    [](const auto& info) { return info.param.name; });

// The precision counts significant digits, not decimals: 1000000.2 needs eight, and with six it
// would print as 1e+06, the same as its neighbours.
std::string label(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

// However far the user zooms in, the axis keeps round ends and labels that differ from tick
// to tick.
TEST(ZoomedRange, TheNarrowestViewStillLabelsEveryTickApart) {
    // The anchors differ in size because doubles lie further apart near a million than near 0.3,
    // so the narrowest usable range depends on the anchor.
    for (const double anchor : {0.3, 1e6 + 0.3, -123.456, 1e-200}) {
        ViewRange range{anchor - 1, anchor + 1};
        for (int notch = 0; notch < 400; ++notch) {
            range = zoomedRange(range, anchor, ZoomInFactor);
        }
        const ViewAxis axis = roundViewAxis(range.low, range.high);
        ASSERT_LT(axis.low, axis.high) << anchor;
        // Seventeen significant digits tell any two doubles apart, so more would add nothing.
        EXPECT_LE(axis.labelDigits, 17) << anchor;
        // The smallest multiple of the interval at or above the low end: for 0.345 and 0.05,
        // ceil(6.9) is 7 and the tick is 0.35.
        const double firstTick = std::ceil(axis.low / axis.tickInterval) * axis.tickInterval;
        EXPECT_NE(label(firstTick, axis.labelDigits),
                  label(firstTick + axis.tickInterval, axis.labelDigits))
            << anchor;
        // Rounding over 400 steps must not push the anchor out of its own range.
        EXPECT_LE(range.low, anchor);
        EXPECT_GE(range.high, anchor);
    }
}

TEST(ZoomedRange, TheAnchorStaysWhereItIs) {
    // Each end's distance from the anchor is multiplied by the factor: 0.25 - 0.25 * 0.8 is 0.05,
    // and 0.25 + 0.75 * 0.8 is 0.85.
    const ViewRange in = zoomedRange({0, 1}, 0.25, 0.8);
    expectNear(in.low, 0.05, "in low");
    expectNear(in.high, 0.85, "in high");
    const ViewRange out = zoomedRange({0, 1}, 0.5, 1.25);
    expectNear(out.low, -0.125, "out low");
    expectNear(out.high, 1.125, "out high");
}

TEST(ZoomedRange, ZoomingOutStopsWithinTheDoubleRange) {
    ViewRange range{0, 1};
    for (int notch = 0; notch < 5000; ++notch) {
        range = zoomedRange(range, 0.5, 1 / ZoomInFactor);
    }
    // The width is tested, not just the ends: from -Largest to Largest both ends are finite, but
    // their difference overflows to infinity.
    EXPECT_TRUE(std::isfinite(range.high - range.low));
    EXPECT_LT(range.low, range.high);
    const ViewAxis axis = roundViewAxis(range.low, range.high);
    EXPECT_TRUE(std::isfinite(axis.low) && std::isfinite(axis.high));
    EXPECT_LT(axis.low, axis.high);
}

// A NaN or infinite anchor would spoil both ends, so the range must come back exactly as it was.
TEST(ZoomedRange, AnAnchorThatIsNotANumberLeavesTheRange) {
    EXPECT_EQ(zoomedRange({0, 1}, std::nan(""), 0.8), (ViewRange{0, 1}));
    EXPECT_EQ(zoomedRange({0, 1}, std::numeric_limits<double>::infinity(), 0.8), (ViewRange{0, 1}));
}

TEST(MovedRange, MovesBothEndsAndStaysInTheDoubleRange) {
    const ViewRange moved = movedRange({0, 1}, 0.1);
    expectNear(moved.low, 0.1, "low");
    expectNear(moved.high, 1.1, "high");
    // The high end would overflow here, so the whole move is dropped. Stopping only that end would
    // change the width of the view.
    EXPECT_EQ(movedRange({Largest / 2, Largest}, Largest / 2), (ViewRange{Largest / 2, Largest}));
}

TEST(RangeBetween, TakesTheEndsInEitherOrder) {
    EXPECT_EQ(rangeBetween(0.6, 0.2), (ViewRange{0.2, 0.6}));
    EXPECT_EQ(rangeBetween(0.2, 0.6), (ViewRange{0.2, 0.6}));
}

struct PointerCase {
    const char* name;
    double x;
    double y;
    double xPerPixel;
    double yPerPixel;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const PointerCase& row) {
    return out << row.name;
}

class PointerTextTest : public testing::TestWithParam<PointerCase> {};

TEST_P(PointerTextTest, EachValueAsFarAsAPixelTellsIt) {
    const PointerCase& row = GetParam();
    EXPECT_EQ(pointerText(row.x, row.y, row.xPerPixel, row.yPerPixel), row.text);
}

// The size of a pixel sets the decimals: at 0.0016 per pixel 0.347289 shows three, at 3 per pixel
// 41.6 becomes 42. A value that rounds to nothing reads 0 even when negative, never -0, and the
// large one falls back to six significant digits with an exponent.
INSTANTIATE_TEST_SUITE_P(
    Pointers, PointerTextTest,
    testing::Values(
        PointerCase{"Thousandths", 0.347289, 12.3456, 0.0016, 0.02, "X = 0.347   Y = 12.35"},
        PointerCase{"BelowAPixelIsZero", 0.0004, -0.0004, 0.001, 0.001, "X = 0   Y = 0"},
        PointerCase{"Large", 123456789, -2.5, 1000, 0.5, "X = 1.23457e+08   Y = -2.5"},
        PointerCase{"WholeNumbers", 41.6, 7.2, 3, 1, "X = 42   Y = 7"}),
    [](const auto& info) { return info.param.name; });

// The decimals follow the end step, not the tick labels: 1000000.12 has nine digits where that
// axis labels its ticks with eight. Trailing zeros are dropped, so 0.61 is not written 0.610.
TEST(ViewRangeText, NamesTheEndsAsTheirStepTellsThem) {
    EXPECT_EQ(viewRangeText(roundViewAxis(0.3472, 0.6123)), "X from 0.345 to 0.61");
    EXPECT_EQ(viewRangeText(roundViewAxis(-7.3, -2.1)), "X from -7.3 to -2.1");
    EXPECT_EQ(viewRangeText(roundViewAxis(1e6 + 0.123, 1e6 + 0.987)),
              "X from 1000000.12 to 1000000.99");
}

struct ClipCase {
    const char* name;
    Segment segment;
    std::optional<Segment> inside;
};

std::ostream& operator<<(std::ostream& out, const ClipCase& row) {
    return out << row.name;
}

class SegmentInsideTest : public testing::TestWithParam<ClipCase> {};

// The box from (0, 0) to (10, 10).
TEST_P(SegmentInsideTest, KeepsThePartWithinTheBox) {
    const ClipCase& row = GetParam();
    const std::optional<Segment> inside = segmentInside(row.segment, {0, 0, 10, 10});
    // Stops the test when only one side has a segment, so the expected one can be read below.
    ASSERT_EQ(inside.has_value(), row.inside.has_value());
    if (inside) {
        expectNear(inside->x0, row.inside->x0, "x0");
        expectNear(inside->y0, row.inside->y0, "y0");
        expectNear(inside->x1, row.inside->x1, "x1");
        expectNear(inside->y1, row.inside->y1, "y1");
    }
}

// OutOnTheRight reaches x = 10 halfway along, where y is 7.5. PastTheCorner overlaps the box in x
// and in y taken separately, yet it is at y = -2 when x is 10 and so misses it. Level segments and
// single points have no extent in one or both directions, so a clip that divides by the extent
// must treat them apart. A segment lying on an edge counts as inside.
INSTANTIATE_TEST_SUITE_P(
    Segments, SegmentInsideTest,
    testing::Values(ClipCase{"Within", {1, 2, 8, 9}, Segment{1, 2, 8, 9}},
                    ClipCase{"OutOnTheRight", {5, 5, 15, 10}, Segment{5, 5, 10, 7.5}},
                    ClipCase{"InFromTheLeft", {-10, 0, 10, 10}, Segment{0, 5, 10, 10}},
                    ClipCase{"AcrossTopAndBottom", {4, -5, 6, 15}, Segment{4.5, 0, 5.5, 10}},
                    ClipCase{"PastTheCorner", {8, -4, 14, 2}, std::nullopt},
                    ClipCase{"AboveAndLevel", {-5, -1, 15, -1}, std::nullopt},
                    ClipCase{"AlongAnEdge", {-5, 10, 15, 10}, Segment{0, 10, 10, 10}},
                    ClipCase{"APointWithin", {3, 3, 3, 3}, Segment{3, 3, 3, 3}},
                    ClipCase{"APointOutside", {11, 3, 11, 3}, std::nullopt}),
    [](const auto& info) { return info.param.name; });

} // namespace
