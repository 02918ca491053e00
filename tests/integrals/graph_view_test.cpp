/*
 * Checks the arithmetic behind a graph's view: rounding a range to an axis, zooming, moving,
 * clipping segments to a box, reading typed ends and wording the texts. Table-driven suites
 * compare single results with worked values, while loops and random draws feed each range back
 * through the functions and ask only that the result can still be shown. A range is made viewable
 * first, then zoomed or moved, then rounded to an axis, so the checks at the extremes follow that
 * order. The two isReadable overloads hold the common rule for ranges near the limits of a double.
 */
#include "integrals/graph/axis_scale.hpp"
#include "integrals/graph/graph_view.hpp"
#include "named_rows.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <variant>

using namespace quantera::integrals;

namespace {

using quantera::NameOf;

constexpr double Largest = std::numeric_limits<double>::max();

// The tolerance is relative above 1 and absolute below it. An expected 1000000.12 may be off by
// about 1e-6, but a step of 0.01 only by 1e-12, so this helper says little about values that are
// themselves tiny.
void expectNear(double actual, double expected, const char* what) {
    const double tolerance = 1e-12 * std::max(1.0, std::abs(expected));
    EXPECT_NEAR(actual, expected, tolerance) << what;
}

struct ViewAxisCase {
    const char* name;
    double low;
    double high;
    // Filled in the order low, high, end step, tick interval, label digits.
    ViewAxis expected;
};

// GoogleTest prints a failing row through this operator; without it the message would show the raw
// bytes of the struct.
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

// Ragged spans 0.2651: a hundredth is 0.00265, so ends go to multiples of 0.005, and an eighth is
// 0.033, so ticks are 0.05 apart. 0.3472 becomes 0.345 and 0.6123 becomes 0.61, so a rounded end
// may fall inside the range asked for. The last two rows give the same axis as the range 0 to 1.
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
    NameOf);

std::string label(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

// However far the user zooms in, the axis keeps round ends and labels that differ from tick
// to tick.
TEST(ZoomedRange, TheNarrowestViewStillLabelsEveryTickApart) {
    for (const double anchor : {0.3, 1e6 + 0.3, -123.456, 1e-200}) {
        ViewRange range{anchor - 1, anchor + 1};
        for (int notch = 0; notch < 400; ++notch) {
            range = zoomedRange(range, anchor, ZoomInFactor);
        }
        const ViewAxis axis = roundViewAxis(range.low, range.high);
        ASSERT_LT(axis.low, axis.high) << anchor;
        // 17 significant digits are enough to tell any two doubles apart, so more could add
        // nothing to a label.
        EXPECT_LE(axis.labelDigits, 17) << anchor;
        // The first multiple of the tick interval at or above the low end; this tick and the next
        // stand in for every neighbouring pair.
        const double firstTick = std::ceil(axis.low / axis.tickInterval) * axis.tickInterval;
        EXPECT_NE(label(firstTick, axis.labelDigits),
                  label(firstTick + axis.tickInterval, axis.labelDigits))
            << anchor;
        // Tested on the range and not on the axis, since rounding to the nearest step can carry an
        // end past the anchor.
        EXPECT_LE(range.low, anchor);
        EXPECT_GE(range.high, anchor);
    }
}

// Each end's distance from the anchor is multiplied by the factor. Zooming in about 0.25 gives
// 0.25 - 0.25 * 0.8 = 0.05 and 0.25 + 0.75 * 0.8 = 0.85.
TEST(ZoomedRange, TheAnchorStaysWhereItIs) {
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
    // The width is tested because two finite ends can still lie an infinite distance apart; a
    // finite width also means that both ends are finite.
    EXPECT_TRUE(std::isfinite(range.high - range.low));
    EXPECT_LT(range.low, range.high);
    const ViewAxis axis = roundViewAxis(range.low, range.high);
    EXPECT_TRUE(std::isfinite(axis.low) && std::isfinite(axis.high));
    EXPECT_LT(axis.low, axis.high);
}

// The comparison is exact: the range must come back untouched, not merely close, when the anchor
// is no finite number.
TEST(ZoomedRange, AnAnchorThatIsNotANumberLeavesTheRange) {
    EXPECT_EQ(zoomedRange({0, 1}, std::nan(""), 0.8), (ViewRange{0, 1}));
    EXPECT_EQ(zoomedRange({0, 1}, std::numeric_limits<double>::infinity(), 0.8), (ViewRange{0, 1}));
}

TEST(MovedRange, MovesBothEndsAndStaysInTheDoubleRange) {
    const ViewRange moved = movedRange({0, 1}, 0.1);
    expectNear(moved.low, 0.1, "low");
    expectNear(moved.high, 1.1, "high");
    // The high end would land at one and a half times the largest double. The whole move is
    // dropped, as clamping that end alone would change the width.
    EXPECT_EQ(movedRange({Largest / 2, Largest}, Largest / 2), (ViewRange{Largest / 2, Largest}));
}

// The random test below relies on this to put its two draws in order.
TEST(RangeBetween, TakesTheEndsInEitherOrder) {
    EXPECT_EQ(rangeBetween(0.6, 0.2), (ViewRange{0.2, 0.6}));
    EXPECT_EQ(rangeBetween(0.2, 0.6), (ViewRange{0.2, 0.6}));
}

struct PointerCase {
    const char* name;
    double x;
    double y;
    // How much of each axis one pixel covers; this decides how many decimals are worth showing.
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

// At 0.0016 a pixel 0.347289 keeps three decimals, and at 0.02 a pixel 12.3456 keeps two. A small
// negative value rounds to 0 without a minus sign, and a large one falls back to six significant
// digits.
INSTANTIATE_TEST_SUITE_P(
    Pointers, PointerTextTest,
    testing::Values(
        PointerCase{"Thousandths", 0.347289, 12.3456, 0.0016, 0.02, "X = 0.347   Y = 12.35"},
        PointerCase{"BelowAPixelIsZero", 0.0004, -0.0004, 0.001, 0.001, "X = 0   Y = 0"},
        PointerCase{"Large", 123456789, -2.5, 1000, 0.5, "X = 1.23457e+08   Y = -2.5"},
        PointerCase{"WholeNumbers", 41.6, 7.2, 3, 1, "X = 42   Y = 7"}),
    NameOf);

// Decimals follow the end step, not the label digits: the last axis has 8 label digits, which
// would shorten 1000000.12 to 1000000.1.
TEST(ViewRangeText, NamesTheEndsAsTheirStepTellsThem) {
    EXPECT_EQ(viewRangeText(roundViewAxis(0.3472, 0.6123)), "X from 0.345 to 0.61");
    EXPECT_EQ(viewRangeText(roundViewAxis(-7.3, -2.1)), "X from -7.3 to -2.1");
    EXPECT_EQ(viewRangeText(roundViewAxis(1e6 + 0.123, 1e6 + 0.987)),
              "X from 1000000.12 to 1000000.99");
}

TEST(GraphDescription, NamesTheLinesTheViewAndThePoints) {
    EXPECT_EQ(graphDescription("Function F(X)", "Integral F'(X)", roundViewAxis(0, 1),
                               roundViewAxis(0, 1), 21),
              "Function F(X) and Integral F'(X), X from 0 to 1, Y from 0 to 1, 21 points");
    // A single point takes the singular, and the ends named are the rounded ones.
    EXPECT_EQ(
        graphDescription("A", "B", roundViewAxis(0.3472, 0.6123), roundViewAxis(-7.3, -2.1), 1),
        "A and B, X from 0.345 to 0.61, Y from -7.3 to -2.1, 1 point");
}

struct ClipCase {
    const char* name;
    Segment segment;
    // Empty when no part of the segment meets the box.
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
    // Must stop the test on a mismatch, since the lines below read the expected segment whenever a
    // result came back.
    ASSERT_EQ(inside.has_value(), row.inside.has_value());
    if (inside) {
        expectNear(inside->x0, row.inside->x0, "x0");
        expectNear(inside->y0, row.inside->y0, "y0");
        expectNear(inside->x1, row.inside->x1, "x1");
        expectNear(inside->y1, row.inside->y1, "y1");
    }
}

// OutOnTheRight climbs 5 over a run of 10, so it meets x = 10 at y = 7.5. PastTheCorner is at y =
// -2 when x = 10 and at x = 12 when y = 0, so it misses the box although their bounding rectangles
// overlap. Edges count as inside, and a segment of no length is kept or dropped as a point.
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
    NameOf);

// Every view is finite, rising and no narrower than the floor about its values, whatever the
// data or the zoom; each way into a view is tried at the ends of the double range.
bool isReadable(const ViewAxis& axis) {
    // The span needs its own test, as -Largest and Largest are both finite but their difference is
    // not. A NaN end fails too, and so does a step that has underflowed to zero.
    return std::isfinite(axis.low) && std::isfinite(axis.high) && axis.low < axis.high &&
           std::isfinite(axis.high - axis.low) && axis.endStep > 0 && axis.tickInterval > 0;
}

// Rounding comes after the range is chosen and can push an end past the largest double or bring
// both ends together, so a good range alone is not enough.
bool isReadable(ViewRange range) {
    return isViewable(range) && isReadable(roundViewAxis(range.low, range.high));
}

struct ExtremeCase {
    const char* name;
    ViewRange range;
};

std::ostream& operator<<(std::ostream& out, const ExtremeCase& row) {
    return out << row.name;
}

// Some rows cannot be shown as they stand: the whole range has an infinite span, and neighbouring
// doubles are too close. 5e-324 is the smallest positive double, so a hundredth of that range is
// zero.
const ExtremeCase Extremes[] = {
    {"NearTheTop", {1e308, Largest}},
    {"NearTheBottom", {-Largest, -1e308}},
    {"TheWholeRange", {-Largest, Largest}},
    {"OneDoubleWide", {1.0, std::nextafter(1.0, 2.0)}},
    {"Subnormal", {0, 5e-324}},
    {"TinyAndFar", {1e300, std::nextafter(1e300, Largest)}},
    {"Ordinary", {0, 1}},
};

class ViewAtTheExtremesTest : public testing::TestWithParam<ExtremeCase> {};

TEST_P(ViewAtTheExtremesTest, EveryWayIntoAViewGivesAReadableOne) {
    const ViewRange start = viewableRange(GetParam().range);
    ASSERT_TRUE(isReadable(start)) << "viewable";
    // The unrepaired range goes in here, so roundViewAxis has to cope without viewableRange before
    // it.
    EXPECT_TRUE(isReadable(roundViewAxis(GetParam().range.low, GetParam().range.high)))
        << "rounded as it is";
    const double span = start.high - start.low;
    // Each end is halved before adding, because the sum of two ends near the largest double would
    // overflow. The last three anchors try points that can lie far outside the view.
    for (const double anchor : {start.low, start.high, start.low / 2 + start.high / 2, Largest,
                                -Largest, start.high + span}) {
        // The factors of a millionth and a million reach the narrow and wide limits in one step
        // instead of many notches.
        for (const double factor : {ZoomInFactor, 1 / ZoomInFactor, 1e-6, 1e6}) {
            EXPECT_TRUE(isReadable(zoomedRange(start, anchor, factor)))
                << "zoom about " << anchor << " by " << factor;
        }
    }
    for (const double shift : {span / 10, -span / 10, Largest, -Largest}) {
        EXPECT_TRUE(isReadable(movedRange(start, shift))) << "move by " << shift;
    }
    // A rectangle or a typed view a few doubles wide.
    const double middle = start.low / 2 + start.high / 2;
    EXPECT_TRUE(isReadable(viewableRange({middle, std::nextafter(middle, Largest)})))
        << "rectangle";
}

INSTANTIATE_TEST_SUITE_P(Extremes, ViewAtTheExtremesTest, testing::ValuesIn(Extremes), NameOf);

// The span of about 0.8e308 gives an end step of 1e306, and the nearest multiple to the largest
// double, about 1.798e308, is 1.8e308, which is infinite. The high end therefore has to be held
// back.
TEST(ViewAtTheExtremes, RoundingNearTheTopKeepsAFiniteEnd) {
    const ViewAxis axis = roundViewAxis(1e308, Largest);
    EXPECT_TRUE(isReadable(axis));
    EXPECT_LE(axis.high, Largest);
    EXPECT_GE(axis.low, 0.99e308);
}

// A view no wider than the floor stays at the floor: zooming in further changes nothing, and
// never zooms out.
TEST(ViewAtTheExtremes, ZoomingInAtTheFloorNeverWidensTheView) {
    for (const double anchor : {0.3, 1e6 + 0.3, -123.456, 1e-200, 1e300}) {
        // A range of no width is widened to the floor, which puts the loop at the narrowest view
        // from its first notch.
        ViewRange range = viewableRange({anchor, anchor});
        for (int notch = 0; notch < 10; ++notch) {
            const ViewAxis axis = roundViewAxis(range.low, range.high);
            // Rounding can leave the axis narrower than the floor, so it is made viewable again
            // before its width is compared with the next one.
            const ViewRange shown = viewableRange({axis.low, axis.high});
            const ViewRange closer = zoomedRange(shown, anchor, ZoomInFactor);
            EXPECT_LE(closer.high - closer.low, shown.high - shown.low) << anchor;
            range = closer;
        }
        EXPECT_LE(range.low, anchor);
        EXPECT_GE(range.high, anchor);
    }
}

TEST(ViewAtTheExtremes, ANarrowRectangleIsWidenedToTheFloorAboutItsMiddle) {
    const ViewRange typed{0.5, std::nextafter(0.5, 1.0)};
    const ViewRange shown = viewableRange(typed);
    // The next double above 0.5 is only about 1.1e-16 away, so the width has to come from the
    // floor, here at least 1e-12 of the value.
    EXPECT_GE(shown.high - shown.low, 0.5e-12);
    EXPECT_NEAR(shown.low / 2 + shown.high / 2, 0.5, 1e-15);
    EXPECT_EQ(viewableRange({0.2, 0.6}), (ViewRange{0.2, 0.6})) << "a wide view is kept";
}

// isViewable only judges a range; viewableRange is what repairs one.
TEST(ViewAtTheExtremes, WhatCannotBeAViewIsRecognised) {
    EXPECT_TRUE(isViewable({0, 1}));
    EXPECT_FALSE(isViewable({1, 0}));
    EXPECT_FALSE(isViewable({0, std::numeric_limits<double>::infinity()}));
    EXPECT_FALSE(isViewable({std::nan(""), 1}));
    EXPECT_FALSE(isViewable({-Largest, Largest})) << "its span is not a double";
    EXPECT_FALSE(isViewable({1, std::nextafter(1.0, 2.0)})) << "below the floor";
}

// The narrowest view is labelled with 15 significant digits or fewer.
TEST(ViewAtTheExtremes, TheNarrowestViewNeedsAtMostFifteenDigits) {
    // A decimal of up to 15 significant digits survives being stored as a double, so labels within
    // that limit show no binary rounding noise.
    for (const double at : {0.3, 1e6 + 0.3, -123.456, 7e-200, 3e300}) {
        const ViewRange narrowest = viewableRange({at, at});
        EXPECT_LE(roundViewAxis(narrowest.low, narrowest.high).labelDigits, 15) << at;
    }
}

// Ranges drawn at random across every magnitude, as a fuzzer found the faults above.
TEST(ViewAtTheExtremes, RandomRangesAlwaysGiveReadableViews) {
    // The fixed seed makes a failing trial come up again on the next run with the same standard
    // library.
    std::mt19937_64 random(20270104);
    // Drawing the exponent evenly gives tiny and huge values the same chance; drawing the value
    // itself evenly would leave nearly all of them close to the top.
    std::uniform_real_distribution<double> exponent(-323, 308);
    std::uniform_int_distribution<int> sign(0, 1);
    const auto draw = [&] {
        const double value = std::pow(10.0, exponent(random));
        return std::isfinite(value) ? (sign(random) != 0 ? value : -value) : Largest;
    };
    for (int trial = 0; trial < 20000; ++trial) {
        // Two statements fix the order of the draws; as arguments of one call they could be
        // evaluated in either order.
        const double a = draw();
        const double b = draw();
        const ViewRange wanted = rangeBetween(a, b);
        const ViewRange shown = viewableRange(wanted);
        ASSERT_TRUE(isReadable(shown)) << a << " " << b;
        // The anchor is a fresh draw, so it often lies far outside the view, and the trials
        // alternate between zooming in and out.
        ASSERT_TRUE(isReadable(zoomedRange(shown, draw(), trial % 2 ? 0.8 : 1.25)))
            << a << " " << b;
        // Takes the range as drawn, not the viewable one, so niceAxisScale must handle spans that
        // are too narrow or too wide by itself.
        const AxisScale scale = niceAxisScale(wanted.low, wanted.high);
        ASSERT_TRUE(std::isfinite(scale.low) && std::isfinite(scale.high) &&
                    scale.low < scale.high && std::isfinite(scale.high - scale.low))
            << a << " " << b;
        ASSERT_GE(scale.tickCount, 2);
        ASSERT_LE(scale.tickCount, 12);
    }
}

// A wheel notch, or any number of them in a row, zooms by the same factor each.
TEST(ZoomedRange, NotchesInARowZoomByTheSameFactorEach) {
    ViewRange range{0, 1};
    for (int notch = 0; notch < 5; ++notch) {
        const ViewRange next = zoomedRange(range, 0.3, ZoomInFactor);
        // Compares widths one notch apart, so an error in a single notch shows up and is not
        // averaged over all five.
        expectNear((next.high - next.low) / (range.high - range.low), ZoomInFactor, "factor");
        range = next;
    }
}

struct TypedViewCase {
    const char* name;
    // In the order X from, X to, Y from, Y to.
    std::array<std::string, 4> texts;
    // Either the view that is read or the text of the refusal; the type held picks the branch of
    // the test.
    std::variant<TypedView, std::string> expected;
};

std::ostream& operator<<(std::ostream& out, const TypedViewCase& row) {
    return out << row.name;
}

class TypedViewTest : public testing::TestWithParam<TypedViewCase> {};

TEST_P(TypedViewTest, ReadsTheBoxesAsEntryBoxesOrNamesTheBoxAtFault) {
    const TypedViewCase& row = GetParam();
    const quantera::Outcome<TypedView> typed = typedView(row.texts);
    if (const auto* view = std::get_if<TypedView>(&row.expected)) {
        // std::get throws when the variant holds the other type, so the test has to stop here
        // first.
        ASSERT_TRUE(std::holds_alternative<TypedView>(typed));
        EXPECT_EQ(std::get<TypedView>(typed), *view);
    } else {
        ASSERT_TRUE(std::holds_alternative<quantera::Refusal>(typed));
        // Compares title and icon as well, which are the same for every refusal, so the rows give
        // only the message.
        EXPECT_EQ(std::get<quantera::Refusal>(typed),
                  (quantera::Refusal{std::get<std::string>(row.expected), "Set View",
                                     quantera::MessageIcon::Exclamation}));
    }
}

// Reading skips leading spaces and stops at the first character that does not fit, so \" .5x\" is
// 0.5 and \"-1,5\" is -1. A box without a number is refused instead of counting as 0, and equal
// ends are refused like falling ones.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TypedViewTest,
    testing::Values(
        TypedViewCase{
            "AsTyped", {"0.123", "0.777", "-2", "3.5"}, TypedView{{0.123, 0.777}, {-2, 3.5}}},
        TypedViewCase{
            "EntryRules", {" .5x", "1E3", "-1,5", "7abc"}, TypedView{{0.5, 1000}, {-1, 7}}},
        TypedViewCase{
            "EmptyBox", {"0", "1", "", "1"}, std::string("Please type a number into \"Y from\".")},
        TypedViewCase{
            "BlankBox", {"0", "  ", "0", "1"}, std::string("Please type a number into \"X to\".")},
        TypedViewCase{"EqualEnds",
                      {"2", "2", "0", "1"},
                      std::string("\"X from\" must be less than \"X to\".")},
        TypedViewCase{"FallingY",
                      {"0", "1", "5", "-5"},
                      std::string("\"Y from\" must be less than \"Y to\".")}),
    NameOf);

// Typed ends are compared exactly: roundViewAxis would turn 0.123 and 0.777 into 0.12 and 0.78.
// Only the tick interval, here 0.1, is shared with it.
TEST(ExactViewAxis, KeepsTheTypedEndsAndRoundsOnlyTheTicks) {
    const ViewAxis axis = exactViewAxis(0.123, 0.777);
    EXPECT_EQ(axis.low, 0.123);
    EXPECT_EQ(axis.high, 0.777);
    EXPECT_EQ(axis.tickInterval, roundViewAxis(0.123, 0.777).tickInterval);
    // A span of 2e307 still fits, so even ends this large are kept; the next range spans about
    // 8e307 and has to give way.
    const ViewAxis top = exactViewAxis(1.5e308, 1.7e308);
    EXPECT_EQ(top.low, 1.5e308);
    EXPECT_EQ(top.high, 1.7e308);
    const ViewAxis wide = exactViewAxis(1e308, Largest);
    EXPECT_TRUE(isReadable(wide)) << "narrowed to an eighth of the double range";
    EXPECT_LE(wide.high, Largest);
    const ViewAxis narrow = exactViewAxis(1, std::nextafter(1.0, 2.0));
    EXPECT_TRUE(isReadable(narrow)) << "widened to the floor";
}

} // namespace
