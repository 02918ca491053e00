// The engine's runs: the worked examples with their exact texts, the rules of the marked rows,
// every failure and the state it leaves, and the row counts the tolerance gives.

#include "core/refusal.hpp"
#include "integral_test_support.hpp"
#include "named_rows.hpp"

#include <algorithm>
#include <string>

namespace quantera::integrals {
namespace {

using named_rows::PrintTo;

// These are compared whole, so a changed title or icon fails a test just as a changed text does.
const Refusal NoSolution{GeneralFailure, "Sorry.", MessageIcon::None};
const Refusal Discontinuous{"Discontinuous at X = 0.", "Sorry.", MessageIcon::None};
const Refusal Reversed{"Your bounds are reversed?", "Error", MessageIcon::None};

// Graph data that a run has visibly not written yet.
GraphData earlierGraph() {
    // Neither 7 in the rows nor 99 as the count comes out of the runs below, so a test can tell
    // three states apart: untouched (7), cleared (0) and written.
    GraphData graph;
    std::ranges::fill(graph.graphPoints, GraphRow{7, 7, 7});
    graph.graphPointCount = 99;
    return graph;
}

// Looks at the whole array but not at the point count, which refused runs leave alone and which
// the tests check separately.
bool graphCleared(const GraphData& graph) {
    return std::ranges::all_of(graph.graphPoints,
                               [](const GraphRow& row) { return row == GraphRow{}; });
}

// Takes the lower bound first, as one reads an interval, whereas the struct has upper before lower
// and designated initialisers must keep the struct's order. There is no parameter for c; cases
// that need it write the struct out.
IntegralInputs constants(double n, double a, double b, double lower, double upper) {
    return {.n = n, .a = a, .b = b, .upper = upper, .lower = lower};
}

// The constants not named here keep their defaults, which suits rows whose formula uses X alone.
IntegralInputs bounds(double lower, double upper) {
    return {.upper = upper, .lower = lower};
}

// A case whose run ends without a message: the value and the antiderivative text shown.
struct ExampleCase {
    std::string name;
    Page page;
    // A page and a position such as "L21" together select the table row, since both pages use the
    // same positions. The view refers to a string literal and so stays valid for the whole run.
    std::string_view position;
    IntegralInputs inputs;
    std::string value;
    std::string text;
};

class WorkedExamples : public testing::TestWithParam<ExampleCase> {};

// Values are compared as text, so digits and rounding count as well as the number. A successful
// run also sets the graph's point count to 21.
TEST_P(WorkedExamples, ShowTheirValueAndText) {
    const ExampleCase& row = GetParam();
    GraphData graph;
    const IntegralRun run = ComputeIntegral(&entryAt(row.page, row.position), row.inputs, graph);
    EXPECT_EQ(run.message, std::nullopt) << testing::PrintToString(run);
    EXPECT_EQ(run.valueText, row.value);
    EXPECT_EQ(run.antiderivativeText, row.text);
    EXPECT_EQ(graph.graphPointCount, 21);
}

// The values can be checked by hand. L2 from 1 to 2 is ln 2, and from -2 to -1 it is ln 1 - ln 2,
// so a range wholly below zero is accepted. L22 with a = b = 1 is (2 - ln 2) - (1 - ln 1) = 1 - ln
// 2 = 0.3069. For n = -1 the rows L21 and L22 show a logarithm text, and L25 has a different text
// for each sign of a.
INSTANTIATE_TEST_SUITE_P(
    Algebraic, WorkedExamples,
    testing::Values(
        ExampleCase{"XSquaredFromZeroToOne", Page::Algebraic, "L1", constants(2, 0, 0, 0, 1),
                    "0.333333333333333", " X^(n+1)/(n+1)"},
        ExampleCase{"ReciprocalFromOneToTwo", Page::Algebraic, "L2", bounds(1, 2),
                    "0.693147180559945", " LN(X)"},
        ExampleCase{"ReciprocalOverNegativeBounds", Page::Algebraic, "L2", bounds(-2, -1),
                    "-0.693147180559945", " LN(X)"},
        ExampleCase{"LinearPowerMinusOneIsReciprocalOfLinear", Page::Algebraic, "L21",
                    constants(-1, 1, 1, 0, 1), "0.693147180559945", "1 /b * LN(a + b * X)"},
        ExampleCase{"XTimesLinearPowerMinusOneIsXOverLinear", Page::Algebraic, "L22",
                    constants(-1, 1, 1, 0, 1), "0.306852819440055",
                    "1 / b^2 * (b*X + a - a*LN(b*X + a))"},
        ExampleCase{"RootOverXWithPositiveA", Page::Algebraic, "L25", constants(0, 1, 1, 1, 2),
                    "1.08146376750583",
                    "2*SQR(b*X+a) + SQR(a)*LN((SQR(b*X+a) - SQR(a))/(SQR(b*X+a) + SQR(a)))"},
        ExampleCase{"RootOverXWithNegativeA", Page::Algebraic, "L25", constants(0, -1, 1, 2, 5),
                    "1.35649889120672", "2*SQR(b*X+a) - 2*SQR(-a)*ATAN(SQR((b*X+a)/-a))"}),
    NameOf);

// L14 at 2 and 3 has tangents of about -4.588 and -1.153, and its value is the difference of the
// logarithms of their sizes, 0.142 - 1.523 = -1.381. L5 on this page refuses the same bounds, so
// the two rows must not be merged. L16 from -2 to -1 is -0.5 - (-1.408) = 0.908, using the
// logarithm of the size of X.
INSTANTIATE_TEST_SUITE_P(
    Trigonometric, WorkedExamples,
    testing::Values(ExampleCase{"SinFromZeroToOne", Page::Trigonometric, "L1", bounds(0, 1),
                                "0.45969769413186", " -COS(X)"},
                    ExampleCase{"SinSquaredFromZeroToOne", Page::Trigonometric, "L7", bounds(0, 1),
                                "0.27267564329358", " X/2 - SIN(2*X)/4"},
                    ExampleCase{"ReciprocalOfCosWithTheSharedPi", Page::Trigonometric, "L14",
                                bounds(2, 3), "-1.38138428488759", " LN(TAN(Pi/4 + X/2))"},
                    ExampleCase{"ReciprocalOfSin", Page::Trigonometric, "L13", bounds(1, 2),
                                "1.04760517005851", " LN(TAN(X/2))"},
                    ExampleCase{"CscLikeReciprocalOfSin", Page::Trigonometric, "L6", bounds(1, 2),
                                "1.04760517005851", " LN(TAN(X/2))"},
                    ExampleCase{"CosOfLogOverNegativeBounds", Page::Trigonometric, "L16",
                                bounds(-2, -1), "0.908200177677607",
                                ".5*X*SIN(LN(X)) + .5*X*COS(LN(X))"}),
    NameOf);

// A run that ends with a message, and what it leaves.
struct RefusedCase {
    std::string name;
    Page page;
    std::string_view position;
    IntegralInputs inputs;
    Refusal message;
};

class RefusedRuns : public testing::TestWithParam<RefusedCase> {};

// The graph starts with the marker count 99, and finding it unchanged shows that a refused run
// does not set the count. What happens to the rows depends on where the run stops, so the tests
// further down check that case by case.
TEST_P(RefusedRuns, EndWithTheirMessageAndNoResult) {
    const RefusedCase& row = GetParam();
    GraphData graph = earlierGraph();
    const IntegralRun run = ComputeIntegral(&entryAt(row.page, row.position), row.inputs, graph);
    EXPECT_EQ(run.message, row.message);
    EXPECT_EQ(run.valueText, "");
    EXPECT_EQ(run.antiderivativeText, "");
    EXPECT_EQ(graph.graphPointCount, 99);
}

// R3 shows the order of the checks: from -1 to 1 the range crosses zero and gets the discontinuity
// message, while from 0 to 1 it only touches zero and ends in the general failure. In R22 the
// constants 1, 2, 1 make q = 4ac - b^2 = 4 - 4 = 0.
INSTANTIATE_TEST_SUITE_P(
    PartExamples, RefusedRuns,
    testing::Values(
        RefusedCase{"ReciprocalAcrossZero", Page::Algebraic, "L2", bounds(-1, 1), NoSolution},
        RefusedCase{"RootOverXWithZeroA", Page::Algebraic, "L25", constants(0, 0, 1, 1, 2),
                    NoSolution},
        RefusedCase{"DiscontinuityAcrossZero", Page::Algebraic, "R3", constants(0, 1, 1, -1, 1),
                    Discontinuous},
        RefusedCase{"DiscontinuityRowFromZero", Page::Algebraic, "R3", constants(0, 1, 1, 0, 1),
                    NoSolution},
        RefusedCase{"RootOfQuadraticWithZeroQ",
                    Page::Algebraic,
                    "R22",
                    {.a = 1, .b = 2, .c = 1, .upper = 1, .lower = 0},
                    NoSolution},
        RefusedCase{"ExpAXWithZeroA", Page::Algebraic, "L5", constants(0, 0, 0, 0, 1), NoSolution},
        RefusedCase{"XPowerMinusOne", Page::Algebraic, "L1", constants(-1, 0, 0, 1, 2), NoSolution},
        RefusedCase{"SecWhereTheHalfAngleTangentIsNegative", Page::Trigonometric, "L5",
                    bounds(2, 3), NoSolution},
        RefusedCase{"SinPowerMinusOne", Page::Trigonometric, "R13", constants(-1, 0, 0, 0.5, 1),
                    NoSolution},
        RefusedCase{"CosOfXOverZero", Page::Trigonometric, "L20", constants(0, 0, 0, 0, 1),
                    NoSolution}),
    NameOf);

// Each case reaches the same message through a different arithmetic fault. With n = -1, L1 divides
// by n + 1 = 0; e^1000 is beyond the largest double, which lies near e^709.8; the cosine and the
// tangent of 2 are both negative, so their logarithms do not exist. In the last case U - Lo is
// 2E308 and already overflows before it can be divided into steps.
INSTANTIATE_TEST_SUITE_P(
    ArithmeticFailures, RefusedRuns,
    testing::Values(
        RefusedCase{"DivisionByZero", Page::Algebraic, "L1", constants(-1, 0, 0, 1, 2), NoSolution},
        RefusedCase{"Overflow", Page::Algebraic, "L3", bounds(0, 1000), NoSolution},
        RefusedCase{"LogarithmOfZero", Page::Algebraic, "L9", bounds(0, 1), NoSolution},
        RefusedCase{"LogarithmOfNegative", Page::Algebraic, "L9", bounds(-1, 1), NoSolution},
        RefusedCase{"RootOfNegative", Page::Algebraic, "R18", constants(0, 1, -1, 0, 0.5),
                    NoSolution},
        RefusedCase{"NegativeBaseNonIntegerExponent", Page::Algebraic, "L1",
                    constants(0.5, 0, 0, -1, 1), NoSolution},
        RefusedCase{"HalfPowerOfNegative", Page::Algebraic, "L18", constants(0, 1, 0, 0, 2),
                    NoSolution},
        RefusedCase{"LogOfCosWhereCosIsNegative", Page::Trigonometric, "L3", bounds(2, 3),
                    NoSolution},
        RefusedCase{"LogOfTanWhereTanIsNegative", Page::Trigonometric, "R15", bounds(2, 3),
                    NoSolution},
        RefusedCase{"LinearQuotientWithZeroB", Page::Algebraic, "R1", constants(0, 1, 0, 0, 1),
                    NoSolution},
        RefusedCase{"EvenQuadraticWithNegativeProduct", Page::Algebraic, "R16",
                    constants(0, -1, 1, 2, 3), NoSolution},
        RefusedCase{"QuadraticWithNegativeQ",
                    Page::Algebraic,
                    "R20",
                    {.a = 1, .b = 3, .c = 1, .upper = 1, .lower = 0},
                    NoSolution},
        RefusedCase{"XSquaredTimesLinearPowerMinusTwo", Page::Algebraic, "L23",
                    constants(-2, 1, 1, 0, 1), NoSolution},
        RefusedCase{"SinOfLogAtZero", Page::Trigonometric, "L15", bounds(0, 1), NoSolution},
        RefusedCase{"CotAtZero", Page::Trigonometric, "L4", bounds(0, 1), NoSolution},
        RefusedCase{"StepBeyondTheDoubleRange", Page::Algebraic, "L3", bounds(-1e308, 1e308),
                    NoSolution}),
    NameOf);

// The constants 1, 2, 1 give q = 0 in all four rows. The last one starts at 1 and not at 0,
// because its integrand has X in the denominator and would fail at zero whatever q was.
INSTANTIATE_TEST_SUITE_P(
    QuadraticRowsWithoutAPositiveQ, RefusedRuns,
    testing::Values(RefusedCase{"ReciprocalOfQuadraticSquared",
                                Page::Algebraic,
                                "R21",
                                {.a = 1, .b = 2, .c = 1, .upper = 1, .lower = 0},
                                NoSolution},
                    RefusedCase{"XOverQuadratic",
                                Page::Algebraic,
                                "R23",
                                {.a = 1, .b = 2, .c = 1, .upper = 1, .lower = 0},
                                NoSolution},
                    RefusedCase{"XOverQuadraticSquared",
                                Page::Algebraic,
                                "R24",
                                {.a = 1, .b = 2, .c = 1, .upper = 1, .lower = 0},
                                NoSolution},
                    RefusedCase{"ReciprocalOfXTimesQuadratic",
                                Page::Algebraic,
                                "R25",
                                {.a = 1, .b = 2, .c = 1, .upper = 2, .lower = 1},
                                NoSolution}),
    NameOf);

// The root of the quadratic needs q only to be formed, not to be positive.
TEST(Rules, RootOfQuadraticNeedsOnlyANonZeroQ) {
    // Here q is 4 - 9 = -5. R20 refuses the same constants, so the demand for a positive q must
    // stay with the rows that need it and not become a rule for the whole quadratic group.
    GraphData graph;
    const IntegralRun run = ComputeIntegral(
        &entryAt(Page::Algebraic, "R22"), {.a = 1, .b = 3, .c = 1, .upper = 2, .lower = 1}, graph);
    EXPECT_EQ(run.message, std::nullopt);
    EXPECT_FALSE(run.valueText.empty());
}

// Only n = -1 exactly takes the computation of another row.
TEST(Rules, RedirectionNeedsExactlyMinusOne) {
    // With n + 1 = 0.000001 the general formula can still be computed, so the row must keep its
    // own text. At exactly -1 the same row shows "1 /b * LN(a + b * X)" instead, and a comparison
    // with a tolerance would blur the two.
    GraphData graph;
    const IntegralRun run =
        ComputeIntegral(&entryAt(Page::Algebraic, "L21"), constants(-0.999999, 1, 1, 0, 1), graph);
    EXPECT_EQ(run.message, std::nullopt);
    EXPECT_EQ(run.antiderivativeText, "(a + bX) ^ (n+1) / (b*n+b)");
}

// A null entry stands for no selected row and is an ordinary input, not an error of the caller.
// The graph's rows are cleared and the header is written before the run gives up, while the old
// count stays.
TEST(ComputeIntegral, WithoutASelectionClearsTheGraphAndFails) {
    GraphData graph = earlierGraph();
    const IntegralRun run = ComputeIntegral(nullptr, bounds(0, 1), graph);
    EXPECT_EQ(run.message, NoSolution);
    EXPECT_EQ(run.tableText, TableHeaderText);
    EXPECT_TRUE(graphCleared(graph));
    EXPECT_EQ(graph.graphPointCount, 99);
}

// The check comes after the clearing and before the first row: the rows are zero, not 7, and the
// table has nothing below its header.
TEST(ComputeIntegral, TheDiscontinuityCheckLeavesZerosAndTheHeader) {
    GraphData graph = earlierGraph();
    const IntegralRun run =
        ComputeIntegral(&entryAt(Page::Algebraic, "R4"), constants(0, 1, 1, -1, 1), graph);
    EXPECT_EQ(run.message, Discontinuous);
    EXPECT_EQ(run.tableText, TableHeaderText);
    EXPECT_TRUE(graphCleared(graph));
    EXPECT_EQ(graph.graphPointCount, 99);
}

// The division by n + 1 = 0 strikes while the antiderivative is taken at a bound, before a row is
// stored. Compare the next test, where the failure comes one step later and leaves a partial row.
TEST(ComputeIntegral, AFailureAtABoundLeavesZerosAndTheHeader) {
    GraphData graph = earlierGraph();
    const IntegralRun run =
        ComputeIntegral(&entryAt(Page::Algebraic, "L1"), constants(-1, 0, 0, 1, 2), graph);
    EXPECT_EQ(run.message, NoSolution);
    EXPECT_EQ(run.tableText, TableHeaderText);
    EXPECT_TRUE(graphCleared(graph));
}

// With Lo = -1 and U = 1 the first row stores X and F(X), then takes LN(-1) for its integral.
TEST(ComputeIntegral, AFailureInARowKeepsWhatWasStoredBeforeIt) {
    GraphData graph = earlierGraph();
    const IntegralRun run = ComputeIntegral(&entryAt(Page::Algebraic, "L2"), bounds(-1, 1), graph);
    EXPECT_EQ(run.message, NoSolution);
    // The text of a row is added only once the row is complete, so the table can be one row behind
    // the graph data.
    EXPECT_EQ(run.tableText, TableHeaderText);
    EXPECT_EQ(graph.graphPoints[0].x, -1);
    EXPECT_EQ(graph.graphPoints[0].function, -1);
    // This zero comes from the clearing at the start, as the run failed before it could store an
    // integral. The zero X of the next row shows the same.
    EXPECT_EQ(graph.graphPoints[0].integral, 0);
    EXPECT_EQ(graph.graphPoints[1].x, 0);
    EXPECT_EQ(graph.graphPointCount, 99);
}

// e^X on [0, 50] steps by 2.5: e^42.5 has 19 digits and its text fits the column with the
// point; e^45 has 20 digits, so row 19 fails after its three values were stored.
TEST(ComputeIntegral, AnOverlongFunctionTextEndsTheTableAtItsRow) {
    GraphData graph = earlierGraph();
    const IntegralRun run = ComputeIntegral(&entryAt(Page::Algebraic, "L3"), bounds(0, 50), graph);
    EXPECT_EQ(run.message, NoSolution);
    EXPECT_EQ(run.antiderivativeText, "");
    // Eighteen rows reach the text, but the nineteenth, at index 18 with X = 18 x 2.5 = 45, is in
    // the graph data with all three values. The values are stored first and formatted afterwards.
    EXPECT_EQ(tableRowCount(run.tableText), 18);
    EXPECT_EQ(graph.graphPoints[18].x, 45);
    EXPECT_GT(graph.graphPoints[18].function, 1e19);
    EXPECT_GT(graph.graphPoints[18].integral, 1e19);
    // The run stops at the failing row, so the one after it keeps the zero from the clearing.
    EXPECT_EQ(graph.graphPoints[19].x, 0);
    EXPECT_EQ(graph.graphPointCount, 99);
}

// At X = 0 the function a + b * X is -1E18: a sign, 19 digits and the point make 21 characters.
// The positive value of 19 digits in the test above needs 20 and fits, so the sign counts towards
// the width.
TEST(ComputeIntegral, AFunctionValueOfMinusTenToTheEighteenIsTooLongForItsColumn) {
    GraphData graph;
    const IntegralRun run =
        ComputeIntegral(&entryAt(Page::Algebraic, "L21"), constants(1, -1e18, 1, 0, 1), graph);
    EXPECT_EQ(run.message, NoSolution);
    EXPECT_EQ(tableRowCount(run.tableText), 0);
}

// With n = 0 the function is 1 and fits its column, which leaves X as the cause: 1E19 has 20
// digits and the point, 21 characters. The very first row fails, so none is shown.
TEST(ComputeIntegral, AnOverlongXTextFails) {
    GraphData graph;
    const IntegralRun run =
        ComputeIntegral(&entryAt(Page::Algebraic, "L1"), constants(0, 0, 0, 1e19, 2e19), graph);
    EXPECT_EQ(run.message, NoSolution);
    EXPECT_EQ(tableRowCount(run.tableText), 0);
}

// X on [0, 4.5E9]: the last integral, 1.0125E19, has 21 characters and still shows.
TEST(ComputeIntegral, TheIntegralColumnHasNoWidthLimit) {
    // With n = 1 the integral is 4.5E9 squared over 2. The result text switches to an exponent,
    // while the table writes out all 20 digits and the point; the two go through different
    // formats.
    GraphData graph;
    const IntegralRun run =
        ComputeIntegral(&entryAt(Page::Algebraic, "L1"), constants(1, 0, 0, 0, 4.5e9), graph);
    EXPECT_EQ(run.message, std::nullopt);
    EXPECT_EQ(run.valueText, "1.0125E+19");
    EXPECT_NE(run.tableText.find("4500000000.         4500000000.         10125000000000000000."),
              std::string::npos);
}

TEST(ComputeIntegral, TableOfXSquaredReadsAsLaidOut) {
    GraphData graph;
    const IntegralRun run =
        ComputeIntegral(&entryAt(Page::Algebraic, "L1"), constants(2, 0, 0, 0, 1), graph);
    // An assertion and not an expectation, because the substring below makes sense only if the
    // header is there.
    ASSERT_TRUE(run.tableText.starts_with(TableHeaderText));
    const std::string rows = run.tableText.substr(TableHeaderText.size());
    // The integral column has four decimals: at 0.05 it is 0.0000417 and shows as "0.", at 0.1 it
    // is 0.000333 and shows as 0.0003. Whole numbers keep their point.
    EXPECT_TRUE(rows.starts_with("          0.                  0.                  0.\r\n"
                                 "          0.05                0.0025              0.\r\n"
                                 "          0.1                 0.01                0.0003\r\n"));
    // At 0.95 the integral is 0.857375 / 3 = 0.28579, rounded to 0.2858.
    EXPECT_TRUE(rows.ends_with("          0.95                0.9025              0.2858\r\n"
                               "          1.                  1.                  0.3333\r\n"));
    EXPECT_EQ(tableRowCount(run.tableText), 21);
    EXPECT_EQ(graph.graphPointCount, 21);
    EXPECT_EQ(graph.graphPoints[0].x, 0);
    // X is built up by adding the step, so it may differ from the decimal constant in its last
    // bits. This comparison allows for that, whereas the first X is the bound itself and must be
    // exact.
    EXPECT_DOUBLE_EQ(graph.graphPoints[1].x, 0.05);
    EXPECT_DOUBLE_EQ(graph.graphPoints[20].x, 1);
    EXPECT_DOUBLE_EQ(graph.graphPoints[20].function, 1);
    EXPECT_DOUBLE_EQ(graph.graphPoints[20].integral, 1.0 / 3);
    EXPECT_EQ(graph.graphPoints[21].x, 0);
}

// The accumulated x stays a little below 3 and shows as "3." through the pattern.
TEST(ComputeIntegral, TheLastRowShowsTheAccumulatedX) {
    GraphData graph;
    const IntegralRun run =
        ComputeIntegral(&entryAt(Page::Trigonometric, "L2"), bounds(2, 3), graph);
    EXPECT_EQ(tableRowCount(run.tableText), 21);
    // Adding 0.05 twenty times carries a rounding error, as 0.05 has no exact binary form. The
    // test pins that the row keeps the accumulated X and is not set to the upper bound.
    EXPECT_LT(graph.graphPoints[20].x, 3);
    EXPECT_NEAR(graph.graphPoints[20].x, 3, 1e-12);
    EXPECT_NE(run.tableText.find("\r\n          3.                  "), std::string::npos);
}

struct RowCountCase {
    std::string name;
    double lower;
    double upper;
    // The expected number of table rows, counting the one at the lower bound. The last X is
    // therefore looked up at index rows - 1.
    int rows;
    double lastX;
};

class ToleranceRowCounts : public testing::TestWithParam<RowCountCase> {};

// However many rows the table gets, the graph's point count stays 21, so the two numbers must not
// be used for each other.
TEST_P(ToleranceRowCounts, RunPastTheUpperBoundByTheTolerance) {
    const RowCountCase& row = GetParam();
    GraphData graph;
    const IntegralRun run =
        ComputeIntegral(&entryAt(Page::Algebraic, "L3"), bounds(row.lower, row.upper), graph);
    EXPECT_EQ(run.message, std::nullopt);
    EXPECT_EQ(tableRowCount(run.tableText), row.rows);
    EXPECT_NEAR(graph.graphPoints[static_cast<std::size_t>(row.rows - 1)].x, row.lastX, 1e-12);
    EXPECT_EQ(graph.graphPointCount, 21);
}

INSTANTIATE_TEST_SUITE_P(Spans, ToleranceRowCounts,
                         testing::Values(RowCountCase{"Unit", 0, 1, 21, 1},
                                         RowCountCase{"OneThousandth", 0, 0.001, 41, 0.002},
                                         RowCountCase{"EightThousandths", 0, 0.008, 23, 0.0088},
                                         // About the narrowest span whose table still fits 500
                                         // rows; its last x is 499 steps of 0.000002085.
                                         RowCountCase{"FiveHundredRows", 0, 0.0000417, 500,
                                                      0.001040415}),
                         NameOf);

TEST(ToleranceRowCounts, EightThousandthsRunTwoRowsBeyondTheUpperBound) {
    GraphData graph;
    ComputeIntegral(&entryAt(Page::Algebraic, "L3"), bounds(0, 0.008), graph);
    // Index 20 is the upper bound, so these are the two extra rows. The next X would be 0.0092,
    // beyond the limit of 0.009, and its place stays zero.
    EXPECT_NEAR(graph.graphPoints[21].x, 0.0084, 1e-15);
    EXPECT_NEAR(graph.graphPoints[22].x, 0.0088, 1e-15);
    EXPECT_EQ(graph.graphPoints[23].x, 0);
}

// In units of 2^-53: Lo = 0.5 is 2^52, U - Lo is exact and h = 9007199254741 exactly, so each
// x = Lo + k x h is exact too. The limit U + 0.001 rounds to Lo + 21 x h, which the 22nd row's x
// reaches exactly: the row is made because x may equal the limit.
TEST(ToleranceRowCounts, ARowWhoseXEqualsTheLimitIsMade) {
    GraphData graph;
    const IntegralRun run =
        ComputeIntegral(&entryAt(Page::Algebraic, "L1"), constants(2, 0, 0, 0.5, 0.52), graph);
    EXPECT_EQ(run.message, std::nullopt);
    EXPECT_EQ(tableRowCount(run.tableText), 22);
    // Compared exactly on purpose: the case proves something about equality with the limit only if
    // both sides are the same double. The row after it must stay empty.
    EXPECT_EQ(graph.graphPoints[21].x, 0.52 + 0.001);
    EXPECT_EQ(graph.graphPoints[21].x, 0.521);
    EXPECT_EQ(graph.graphPoints[22].x, 0);
    // 0.521^2 = 0.271441; (0.521^3 - 0.5^3) / 3 = 0.005473587.
    EXPECT_TRUE(
        run.tableText.ends_with("          0.521               0.2714              0.0055\r\n"));
    EXPECT_EQ(graph.graphPointCount, 21);
}

// The same steps downwards from Lo = 0.52: the limit 0.5 + 0.001 rounds to Lo - 19 x h, the
// 20th row's x, which is made as well.
TEST(ToleranceRowCounts, ARowWhoseXEqualsTheLimitIsMadeGoingDown) {
    GraphData graph;
    const IntegralRun run =
        ComputeIntegral(&entryAt(Page::Algebraic, "L1"), constants(2, 0, 0, 0.52, 0.5), graph);
    // The refusal comes after the table is built: the rows are there although the run ends with a
    // message.
    EXPECT_EQ(run.message, Reversed);
    EXPECT_EQ(tableRowCount(run.tableText), 20);
    // Going down, the tolerance is still added to the upper bound and so shortens the table.
    // Nineteen steps and the starting row make 20 rows, and X = 0.5 itself is not reached.
    EXPECT_EQ(graph.graphPoints[19].x, 0.5 + 0.001);
    EXPECT_EQ(graph.graphPoints[20].x, 0);
}

// The step is zero, so X stays at 1 and never passes the limit of 1.001. What ends the loop is the
// room for 500 rows: index 499 is still filled, and the attempt at one more becomes the general
// failure.
TEST(ToleranceRowCounts, EqualBoundsFillFiveHundredRowsAndFailAtTheNext) {
    GraphData graph = earlierGraph();
    const IntegralRun run = ComputeIntegral(&entryAt(Page::Algebraic, "L3"), bounds(1, 1), graph);
    EXPECT_EQ(run.message, NoSolution);
    EXPECT_EQ(run.valueText, "");
    EXPECT_EQ(run.antiderivativeText, "");
    EXPECT_EQ(tableRowCount(run.tableText), 500);
    EXPECT_EQ(graph.graphPoints[499].x, 1);
    EXPECT_EQ(graph.graphPoints[499].integral, 0);
    EXPECT_EQ(graph.graphPointCount, 99);
}

// The step is 0.000002 and the limit 0.00104, so 520 steps or 521 rows would be needed. With
// 0.0000417 in the suite above, 499 steps are enough, which puts the turning point between the two
// spans.
TEST(ToleranceRowCounts, ASpanOfFourHundredThousandthsNeedsMoreThanFiveHundredRows) {
    GraphData graph;
    const IntegralRun run =
        ComputeIntegral(&entryAt(Page::Algebraic, "L3"), bounds(0, 0.00004), graph);
    EXPECT_EQ(run.message, NoSolution);
    EXPECT_EQ(tableRowCount(run.tableText), 500);
}

// The step is -0.05 and the limit 0.001, so the last row made is the one at 0.05 and the row at 0
// is left out. Unlike the other refusals, this one keeps the antiderivative text; the value stays
// empty.
TEST(ToleranceRowCounts, ReversedBoundsRunDownToTheLastRowAboveTheLimit) {
    GraphData graph = earlierGraph();
    const IntegralRun run = ComputeIntegral(&entryAt(Page::Algebraic, "L3"), bounds(1, 0), graph);
    EXPECT_EQ(run.message, Reversed);
    EXPECT_EQ(run.antiderivativeText, " e ^ X");
    EXPECT_EQ(run.valueText, "");
    EXPECT_EQ(tableRowCount(run.tableText), 20);
    EXPECT_EQ(graph.graphPoints[0].x, 1);
    EXPECT_NEAR(graph.graphPoints[19].x, 0.05, 1e-12);
    EXPECT_EQ(graph.graphPoints[20].x, 0);
    EXPECT_EQ(graph.graphPointCount, 99);
    // A table was made, yet the run does not count as a result to display, and the user is asked
    // to compute first.
    EXPECT_EQ(displayRefusal(run), computeFirstRefusal());
}

TEST(ComputeIntegral, AFailureAfterASuccessLeavesNoResult) {
    GraphData graph;
    const IntegralEntry& reciprocal = entryAt(Page::Algebraic, "L2");
    const IntegralRun first = ComputeIntegral(&reciprocal, bounds(1, 2), graph);
    ASSERT_EQ(displayRefusal(first), std::nullopt);
    const IntegralRun second = ComputeIntegral(&reciprocal, bounds(-1, 1), graph);
    EXPECT_EQ(second.message, NoSolution);
    EXPECT_EQ(displayRefusal(second), computeFirstRefusal());
    // The count of 21 is left from the first run, because a failed run does not reset it. Whether
    // there is something to show must therefore be decided from the run and not from the graph
    // data.
    EXPECT_EQ(graph.graphPointCount, 21);
}

TEST(DisplayRefusal, AsksForAComputationBeforeTheFirst) {
    // The text is spelled out here once; the other tests compare against computeFirstRefusal.
    EXPECT_EQ(
        displayRefusal(IntegralRun{}),
        (Refusal{"Please compute the integral.", "Action required", MessageIcon::Exclamation}));
}

// A box is read as far as it makes a number: leading blanks and a trailing unit are skipped, a
// missing zero before the point is fine, and an exponent counts. Empty or unreadable text becomes
// 0 and not an error, so a later refusal may come from a box that was never filled.
TEST(ReadIntegralInputs, ReadsEveryBoxAsAnEntryNumber) {
    const IntegralInputs inputs = readIntegralInputs(
        {.n = "2", .a = " 1.5 cm", .b = "", .c = "-.5", .upper = "1e3", .lower = "abc"});
    EXPECT_EQ(inputs.n, 2);
    EXPECT_EQ(inputs.a, 1.5);
    EXPECT_EQ(inputs.b, 0);
    EXPECT_EQ(inputs.c, -0.5);
    EXPECT_EQ(inputs.upper, 1000);
    EXPECT_EQ(inputs.lower, 0);
}

} // namespace
} // namespace quantera::integrals
