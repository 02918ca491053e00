// Where the tables as printed would show a wrong text or value: the balanced text of
// X^2 * SQR(a + bX), the roots of 1 +- COS(X) beyond the range of their tabled forms, divergent
// integrals across a pole, integrands that are not real between the table points, and
// X * (a + bX)^n for n = -2.

#include "integral_test_support.hpp"
#include "named_rows.hpp"

#include <cmath>
#include <numbers>
#include <string>

namespace quantera::integrals {
namespace {

using named_rows::PrintTo;

const Refusal NoSolution{GeneralFailure, "Sorry.", MessageIcon::None};

IntegralInputs constants(double n, double a, double b, double lower, double upper) {
    return {.n = n, .a = a, .b = b, .upper = upper, .lower = lower};
}

IntegralInputs bounds(double lower, double upper) {
    return {.upper = upper, .lower = lower};
}

IntegralRun runRow(Page page, std::string_view position, const IntegralInputs& inputs) {
    GraphData graph;
    return ComputeIntegral(&entryAt(page, position), inputs, graph);
}

TEST(TableCorrections, XSquaredTimesRootShowsABalancedText) {
    const IntegralRun run = runRow(Page::Algebraic, "L24", constants(0, 1, 2, 0, 2));
    EXPECT_EQ(run.antiderivativeText,
              "2 * (15*b^2*X^2 - 12*a*b*X+8*a^2) * SQR((b*X+a)^3) / (105*b^3)");
}

// The integral of X / (1 + X)^2 from 0 to 1 is LN(2) - 1/2.
TEST(TableCorrections, XTimesLinearPowerMinusTwoHasItsOwnClosedForm) {
    const IntegralRun run = runRow(Page::Algebraic, "L22", constants(-2, 1, 1, 0, 1));
    EXPECT_EQ(run.message, std::nullopt);
    EXPECT_EQ(run.valueText, "0.193147180559945");
    EXPECT_EQ(run.antiderivativeText, "1/b^2 * (LN(a+b*X) + a/(a+b*X))");
}

struct ValueCase {
    std::string name;
    std::string_view position;
    IntegralInputs inputs;
    // Worked by hand from SQR(1 + COS(X)) = SQR(2) * ABS(COS(X/2)) and
    // SQR(1 - COS(X)) = SQR(2) * ABS(SIN(X/2)), to twelve significant digits.
    double value;
    std::string text;
};

class RootsOfOnePlusOrMinusCosine : public testing::TestWithParam<ValueCase> {};

TEST_P(RootsOfOnePlusOrMinusCosine, AreRightOnTheWholeLineAndKeepTheirText) {
    const ValueCase& row = GetParam();
    const IntegralRun run = runRow(Page::Trigonometric, row.position, row.inputs);
    ASSERT_EQ(run.message, std::nullopt);
    EXPECT_NEAR(std::stod(run.valueText), row.value, 1e-11 * std::fabs(row.value));
    EXPECT_EQ(run.antiderivativeText, row.text);
}

// 2*SQR(2)*(SIN(3) - SIN(2)) from 4 to 6 would be -2.17273384785474.
INSTANTIATE_TEST_SUITE_P(
    BeyondTheTabledRange, RootsOfOnePlusOrMinusCosine,
    testing::Values(ValueCase{"PlusFromFourToSix", "L17", bounds(4, 6), 2.17273384785474,
                              "2 * SQR(2) * SIN(X/2)"},
                    ValueCase{"PlusFromMinusSixToMinusFour", "L17", bounds(-6, -4),
                              2.17273384785474, "2 * SQR(2) * SIN(X/2)"},
                    ValueCase{"PlusOverOneWholePeriod", "L17",
                              bounds(-3.14159265358979, 9.42477796076938), 11.3137084989848,
                              "2 * SQR(2) * SIN(X/2)"},
                    ValueCase{"MinusFromMinusThreeToMinusOne", "L18", bounds(-3, -1),
                              2.28210330232941, " -2 * SQR(2) * COS(X/2)"},
                    ValueCase{"MinusOverOneWholePeriod", "L18", bounds(7, 7 + 4 * 3.14159265358979),
                              11.3137084989848, " -2 * SQR(2) * COS(X/2)"}),
    NameOf);

TEST(TableCorrections, RootOfOnePlusCosineKeepsTheTabledValueInsideItsRange) {
    const IntegralRun run = runRow(Page::Trigonometric, "L17", bounds(0, 1));
    // 2 * SQR(2) * SIN(1/2)
    EXPECT_EQ(run.valueText, "1.35602019768418");
}

TEST(TableCorrections, RootOfOneMinusCosineKeepsTheTabledValueInsideItsRange) {
    const IntegralRun run = runRow(Page::Trigonometric, "L18", bounds(1, 2));
    // 2 * SQR(2) * (COS(1/2) - COS(1))
    EXPECT_EQ(run.valueText, "0.953972624774623");
}

struct NoIntegralCase {
    std::string name;
    Page page;
    std::string_view position;
    IntegralInputs inputs;
};

class IntegralsThatDoNotExist : public testing::TestWithParam<NoIntegralCase> {};

TEST_P(IntegralsThatDoNotExist, EndWithTheGeneralMessage) {
    const NoIntegralCase& row = GetParam();
    GraphData graph;
    graph.graphPointCount = 99;
    const IntegralRun run = ComputeIntegral(&entryAt(row.page, row.position), row.inputs, graph);
    EXPECT_EQ(run.message, NoSolution);
    EXPECT_EQ(run.valueText, "");
    EXPECT_EQ(run.antiderivativeText, "");
    EXPECT_EQ(graph.graphPointCount, 99);
}

INSTANTIATE_TEST_SUITE_P(
    AcrossAPole, IntegralsThatDoNotExist,
    testing::Values(
        NoIntegralCase{"TanSquaredOverHalfPi", Page::Trigonometric, "L9", bounds(1, 2)},
        NoIntegralCase{"TanSquaredOverMinusHalfPi", Page::Trigonometric, "L9", bounds(-2, -1)},
        NoIntegralCase{"SecSquaredOverThreeHalvesPi", Page::Trigonometric, "L11", bounds(4, 5)},
        NoIntegralCase{"CotSquaredOverPi", Page::Trigonometric, "L10", bounds(3, 3.5)},
        NoIntegralCase{"ReciprocalOfSinOverPi", Page::Trigonometric, "L13", bounds(3, 3.5)},
        NoIntegralCase{"ReciprocalOfCosOverHalfPi", Page::Trigonometric, "L14", bounds(1, 2)},
        NoIntegralCase{"ReciprocalOfSinCosOverHalfPi", Page::Trigonometric, "R16", bounds(1, 2)},
        NoIntegralCase{"SinPowerMinusTwoOverZero", Page::Trigonometric, "R13",
                       constants(-2, 0, 0, -1, 1)},
        NoIntegralCase{"ReciprocalOfLinearOverItsRoot", Page::Algebraic, "R1",
                       constants(0, 1, 1, -2, 0)},
        NoIntegralCase{"ReciprocalOfLinearEndingAtItsRoot", Page::Algebraic, "R1",
                       constants(0, 1, 1, -1, 0)},
        NoIntegralCase{"ReciprocalOfLinearSquaredOverItsRoot", Page::Algebraic, "R2",
                       constants(0, 1, 1, -2, 0)},
        NoIntegralCase{"XPowerMinusTwoOverZero", Page::Algebraic, "L1", constants(-2, 0, 0, -1, 1)},
        NoIntegralCase{"ReciprocalOfXLogXOverOne", Page::Algebraic, "L14", bounds(0.5, 2)},
        NoIntegralCase{"ReciprocalOfSquareDifferenceOverA", Page::Algebraic, "L16",
                       constants(0, 1, 0, 0, 2)},
        NoIntegralCase{"ReciprocalOfXSquaredTimesRootOverZero", Page::Algebraic, "L20",
                       constants(0, 2, 0, -1, 1)},
        NoIntegralCase{"XOverEvenQuadraticOverItsRoot", Page::Algebraic, "R17",
                       constants(0, -1, 1, 0, 2)},
        NoIntegralCase{"XTimesLinearPowerMinusTwoOverItsRoot", Page::Algebraic, "L22",
                       constants(-2, 1, 1, -2, 0)},
        NoIntegralCase{"ReciprocalOfXTimesQuadraticOverZero",
                       Page::Algebraic,
                       "R25",
                       {.a = 2, .b = 1, .c = 1, .upper = 1, .lower = -1}},
        NoIntegralCase{"ReciprocalOfExpSumOverItsPole", Page::Algebraic, "L8",
                       constants(0, -2, 1, 0, 1)}),
    NameOf);

// Every table point lies where the integrand is real, but some part between them does not.
INSTANTIATE_TEST_SUITE_P(
    NotRealBetweenTablePoints, IntegralsThatDoNotExist,
    testing::Values(
        // X^2 - 1 < 0 on (-1, 1); the points -1.25 + 2.5k skip it.
        NoIntegralCase{"RootOfQuadraticBelowZeroBetweenTablePoints",
                       Page::Algebraic,
                       "R22",
                       {.a = -1, .b = 0, .c = 1, .upper = 48.75, .lower = -1.25}},
        // (-2)^X is real at whole X only; the points are 0, 1, ..., 20.
        NoIntegralCase{"NegativeBaseBetweenWholeTablePoints", Page::Algebraic, "L7",
                       constants(0, 1, -2, 0, 20)},
        // SIN(X) < 0 on (pi, 2 pi) and every turn after; the points step by whole turns from 1.5.
        NoIntegralCase{"RootOfSineBelowZeroBetweenTablePoints", Page::Trigonometric, "R13",
                       constants(0.5, 0, 0, 1.5, 1.5 + 40 * std::numbers::pi)},
        // COS(X) < 0 on (pi/2, 3/2 pi) and every turn after; the points step by whole turns from 0.
        NoIntegralCase{"RootOfCosineBelowZeroBetweenTablePoints", Page::Trigonometric, "R14",
                       constants(0.5, 0, 0, 0, 40 * std::numbers::pi)}),
    NameOf);

TEST(TableCorrections, NotRealBetweenTablePointsLeavesTheTableItBuilt) {
    GraphData graph;
    graph.graphPointCount = 99;
    const IntegralRun run =
        ComputeIntegral(&entryAt(Page::Algebraic, "R22"),
                        {.a = -1, .b = 0, .c = 1, .upper = 48.75, .lower = -1.25}, graph);
    EXPECT_EQ(run.message, NoSolution);
    EXPECT_EQ(tableRowCount(run.tableText), 21);
    EXPECT_EQ(graph.graphPoints[20].x, 48.75);
    EXPECT_EQ(graph.graphPointCount, 99);
}

// With Upper 3 the third point, -0.825, lies where X^2 - 1 < 0: the table ends at its row.
TEST(TableCorrections, ATablePointWhereTheIntegrandIsNotRealEndsTheTableThere) {
    GraphData graph;
    const IntegralRun run =
        ComputeIntegral(&entryAt(Page::Algebraic, "R22"),
                        {.a = -1, .b = 0, .c = 1, .upper = 3, .lower = -1.25}, graph);
    EXPECT_EQ(run.message, NoSolution);
    EXPECT_EQ(tableRowCount(run.tableText), 2);
    EXPECT_NEAR(graph.graphPoints[2].x, -0.825, 1e-15);
    EXPECT_EQ(graph.graphPoints[2].function, 0);
}

// Beside the part where the integrand is not real the integral exists. The integral of
// 1 / SQR(X^2 - 1) is ACOSH(X); ACOSH(1.25) = LN(2).
TEST(TableCorrections, RootOfQuadraticBesideItsNegativePartHasAValue) {
    const IntegralRun run =
        runRow(Page::Algebraic, "R22", {.a = -1, .b = 0, .c = 1, .upper = 48.75, .lower = 1.25});
    ASSERT_EQ(run.message, std::nullopt);
    EXPECT_NEAR(std::stod(run.valueText), std::acosh(48.75) - std::log(2), 1e-13);
}

TEST(TableCorrections, RootsOfSineAndCosineWithinAPositiveHalfTurnHaveAValue) {
    EXPECT_EQ(runRow(Page::Trigonometric, "R13", constants(0.5, 0, 0, 0.5, 3)).message,
              std::nullopt);
    EXPECT_EQ(runRow(Page::Trigonometric, "R14", constants(0.5, 0, 0, -1.5, 1.5)).message,
              std::nullopt);
}

// Reversed bounds over the same points end with the bounds message, as across a pole.
TEST(TableCorrections, ReversedBoundsOverANonRealPartKeepTheirMessage) {
    const IntegralRun run = runRow(Page::Algebraic, "L7", constants(0, 1, -2, 20, 0));
    EXPECT_EQ(run.message, (Refusal{"Your bounds are reversed?", "Error", MessageIcon::None}));
    EXPECT_EQ(run.antiderivativeText, " b ^ (a*X) / (a*LN(b))");
}

TEST(TableCorrections, DivergentIntegralLeavesTheTableItBuilt) {
    GraphData graph;
    const IntegralRun run =
        ComputeIntegral(&entryAt(Page::Trigonometric, "L9"), bounds(1, 2), graph);
    EXPECT_EQ(run.message, NoSolution);
    EXPECT_EQ(tableRowCount(run.tableText), 21);
}

// Reversed bounds across a pole show no value either way; the bounds message stays.
TEST(TableCorrections, ReversedBoundsAcrossAPoleKeepTheirMessage) {
    const IntegralRun run = runRow(Page::Trigonometric, "L9", bounds(2, 1));
    EXPECT_EQ(run.message, (Refusal{"Your bounds are reversed?", "Error", MessageIcon::None}));
    EXPECT_EQ(run.antiderivativeText, " TAN(X) - X");
}

TEST(TableCorrections, DiscontinuousRowsKeepTheirOwnMessageAcrossZero) {
    for (std::string_view position : {"R3", "R4", "R15", "R19"}) {
        const IntegralRun run = runRow(Page::Algebraic, position, constants(2, 1, 1, -1, 1));
        EXPECT_EQ(run.message, (Refusal{"Discontinuous at X = 0.", "Sorry.", MessageIcon::None}))
            << position;
    }
}

// Only a positive upper bound with a negative lower one is a discontinuity; reversed bounds
// across zero end with the bounds message, as every reversed pair does.
TEST(TableCorrections, DiscontinuousRowReversedAcrossZeroIsReversedBounds) {
    const IntegralRun run = runRow(Page::Algebraic, "R3", constants(0, 1, 2, 1, -1));
    EXPECT_EQ(run.message, (Refusal{"Your bounds are reversed?", "Error", MessageIcon::None}));
    EXPECT_EQ(run.valueText, "");
}

TEST(TableCorrections, BoundsBesideAPoleStillGiveAValue) {
    EXPECT_EQ(runRow(Page::Trigonometric, "L9", bounds(1, 1.5)).message, std::nullopt);
    EXPECT_EQ(runRow(Page::Algebraic, "R1", constants(0, 1, 1, -0.9, 0)).message, std::nullopt);
    EXPECT_EQ(runRow(Page::Algebraic, "L1", constants(-2, 0, 0, 0.5, 1)).message, std::nullopt);
}

} // namespace
} // namespace quantera::integrals
