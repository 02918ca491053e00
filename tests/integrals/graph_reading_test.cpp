// Reading the graph at any X: the rows the engine adds agree with its table to the digit, the
// page's value at the upper bound, the refusals where the integral does not exist, and the
// measured points read between them.

#include "core/numbers.hpp"
#include "graph_rows.hpp"
#include "integral_test_support.hpp"
#include "integrals/data_points.hpp"
#include "integrals/graph_reading.hpp"
#include "named_rows.hpp"

#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace quantera::integrals {
namespace {

using named_rows::PrintTo;

// The three columns of a table row: X at 10, F(X) at 30 and the integral at 50 characters in.
struct RowTexts {
    std::string x, function, integral;
};

// Blanks go from the end first. A text of blanks alone is erased from 0 and becomes empty;
// find_first_not_of then gives npos, which min brings down to the size 0, so substr returns ""
// instead of throwing.
std::string trimmed(std::string text) {
    const auto end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// Starts right after the header text and takes each stretch up to a line end as a row. Anything
// after the last line end is not a row.
std::vector<RowTexts> tableRows(const std::string& table) {
    std::vector<RowTexts> rows;
    std::size_t at = TableHeaderText.size();
    for (std::size_t end = table.find("\r\n", at); end != std::string::npos;
         at = end + 2, end = table.find("\r\n", at)) {
        const std::string line = table.substr(at, end - at);
        // X takes characters 10 to 29, F(X) 30 to 49, and the integral the rest. A line shorter
        // than 50 characters makes substr throw, which fails the test.
        rows.push_back(
            {trimmed(line.substr(10, 20)), trimmed(line.substr(30, 20)), trimmed(line.substr(50))});
    }
    return rows;
}

// A traced value, read back and rounded by the table's pattern.
std::string asTableShowsIt(const std::string& valueText) {
    return PatternText(EntryNumber(valueText), patterns::TableColumn);
}

struct PageCase {
    std::string name;
    Page page;
    std::string_view position;
    IntegralInputs inputs;
};

class ReadingAgreesWithTheTable : public testing::TestWithParam<PageCase> {};

// Reads the graph at the X of every table row and compares the answer three ways: with the stored
// point as a number, with the table as text, and with the general number format. The computation
// has to come first, because it fills both the points and the reading.
TEST_P(ReadingAgreesWithTheTable, RowByRowAndAtTheUpperBound) {
    const PageCase& row = GetParam();
    GraphData graph;
    const IntegralRun run = ComputeIntegral(&entryAt(row.page, row.position), row.inputs, graph);
    ASSERT_FALSE(run.valueText.empty()) << testing::PrintToString(run);
    ASSERT_TRUE(graph.reading.rowAt);
    const std::vector<RowTexts> table = tableRows(run.tableText);
    // Twenty steps and the starting point: from 0 to 1 the rows are 0.05 apart, and row 7 is X =
    // 0.35.
    ASSERT_EQ(table.size(), 21u);
    for (std::size_t k = 0; k < table.size(); ++k) {
        const Outcome<GraphRow> read = graph.reading.rowAt(graph.graphPoints[k].x);
        ASSERT_TRUE(std::holds_alternative<GraphRow>(read)) << "row " << k;
        const GraphRow& point = std::get<GraphRow>(read);
        // Exact equality, not a tolerance: a reading at a table point must arrive at the very
        // number the table was written from.
        EXPECT_EQ(point.function, graph.graphPoints[k].function) << "row " << k;
        EXPECT_EQ(point.integral, graph.graphPoints[k].integral) << "row " << k;
        const std::string text = pointReadingText(point, graph.reading);
        const std::string function = graph.reading.valueText(point.function);
        const std::string integral = graph.reading.valueText(point.integral);
        // X is expected exactly as the table writes it. The two values carry more digits than
        // their columns, so they are compared with the table only after its pattern has rounded
        // them.
        EXPECT_EQ(text,
                  "X = " + table[k].x + "   F(X) = " + function + "   Integral = " + integral);
        EXPECT_EQ(asTableShowsIt(function), table[k].function) << "row " << k;
        EXPECT_EQ(asTableShowsIt(integral), table[k].integral) << "row " << k;
        // The same fifteen digits as the value label would write.
        EXPECT_EQ(EntryNumber(function), EntryNumber(GeneralNumberText(point.function)));
        EXPECT_EQ(EntryNumber(integral), EntryNumber(GeneralNumberText(point.integral)));
    }
    // The value label's digits, at the upper bound.
    const GraphRow atUpper = std::get<GraphRow>(graph.reading.rowAt(row.inputs.upper));
    // Compared as numbers, so that a leading blank in the label's text makes no difference.
    EXPECT_EQ(EntryNumber(graph.reading.valueText(atUpper.integral)), EntryNumber(run.valueText));
}

INSTANTIATE_TEST_SUITE_P(
    BothPages, ReadingAgreesWithTheTable,
    testing::Values(
        PageCase{"SquareFromZeroToOne", Page::Algebraic, "L1", {.n = 2, .upper = 1, .lower = 0}},
        PageCase{"ExponentialFromTwoToThree", Page::Algebraic, "L3", {.upper = 3, .lower = 2}},
        PageCase{"LogarithmFromOneToFive", Page::Algebraic, "L9", {.upper = 5, .lower = 1}},
        PageCase{
            "ReciprocalOfSquaresSum", Page::Algebraic, "L15", {.a = 2, .upper = 3, .lower = -1}},
        PageCase{"TrigonometricFirst",
                 Page::Trigonometric,
                 "L1",
                 {.n = 2, .a = 1, .b = 2, .upper = 1.3, .lower = 0.2}},
        PageCase{"TrigonometricSecond",
                 Page::Trigonometric,
                 "L2",
                 {.n = 2, .a = 1, .b = 2, .upper = 1.3, .lower = 0.2}},
        PageCase{"TrigonometricRight",
                 Page::Trigonometric,
                 "R1",
                 {.n = 2, .a = 1, .b = 2, .upper = 1.3, .lower = 0.2}}),
    NameOf);

// The run's own result is dropped; the tests that use this need only the points and the reading
// that the call leaves in graph.
GraphData squareOnUnit() {
    GraphData graph;
    ComputeIntegral(&entryAt(Page::Algebraic, "L1"), {.n = 2, .upper = 1, .lower = 0}, graph);
    return graph;
}

TEST(ValueAtX, ReadsAsTheStatusLineShowsIt) {
    const GraphData graph = squareOnUnit();
    // 0.35 squared is 0.1225, and 0.35 cubed over 3 is 0.042875 / 3 = 0.01429166...
    const GraphRow point = std::get<GraphRow>(graph.reading.rowAt(0.35));
    EXPECT_EQ(pointReadingText(point, graph.reading),
              "X = 0.35   F(X) = 0.1225   Integral = 0.0142916666666667");
    // The seventh row of the table, its X summed step by step, reads the same.
    EXPECT_EQ(pointReadingText(std::get<GraphRow>(graph.reading.rowAt(graph.graphPoints[7].x)),
                               graph.reading),
              "X = 0.35   F(X) = 0.1225   Integral = 0.0142916666666667");
}

// Beyond the bounds where the integrand is defined: X = 2 gives F = 4 and 8/3.
TEST(ValueAtX, BeyondTheBoundsIsAnsweredWhereTheIntegrandIsDefined) {
    const GraphData graph = squareOnUnit();
    const GraphRow point = std::get<GraphRow>(graph.reading.rowAt(2));
    EXPECT_EQ(pointReadingText(point, graph.reading),
              "X = 2.   F(X) = 4   Integral = 2.66666666666667");
    // Left of the lower bound the integral runs backwards, from 0 to -1, so it is negative
    // although X^2 is not: (-1)^3 / 3 = -1/3.
    const GraphRow before = std::get<GraphRow>(graph.reading.rowAt(-1));
    EXPECT_EQ(before.function, 1);
    EXPECT_NEAR(before.integral, -1.0 / 3, 1e-15);
}

struct RefusedCase {
    std::string name;
    std::string_view position;
    IntegralInputs inputs;
    double x;
    std::string text;
};

class ValueAtXRefused : public testing::TestWithParam<RefusedCase> {};

// The computation between the bounds has to succeed first, so the refusal can come only from the X
// asked for. The refusal is compared whole: text, title and icon.
TEST_P(ValueAtXRefused, WhereTheTableOrTheDomainCheckWould) {
    const RefusedCase& row = GetParam();
    GraphData graph;
    ASSERT_FALSE(ComputeIntegral(&entryAt(Page::Algebraic, row.position), row.inputs, graph)
                     .valueText.empty());
    const Outcome<GraphRow> read = graph.reading.rowAt(row.x);
    ASSERT_TRUE(std::holds_alternative<Refusal>(read));
    EXPECT_EQ(std::get<Refusal>(read), (Refusal{row.text, "Value at X", MessageIcon::Exclamation}));
}

// The first two fail on the way from the lower bound: from 1 to -1 the logarithm meets 0 and the
// negative numbers, and from 1 to -2 the reciprocal crosses its pole at 0. The third fails in F(X)
// itself: 1e10 squared is 1e20, 21 digits for a column of 20 characters.
INSTANTIATE_TEST_SUITE_P(
    Domains, ValueAtXRefused,
    testing::Values(RefusedCase{"LogarithmBelowZero",
                                "L9",
                                {.upper = 5, .lower = 1},
                                -1,
                                "The integral from the Lower Bound to X = -1 cannot be found."},
                    RefusedCase{"ReciprocalAcrossItsPole",
                                "L2",
                                {.upper = 5, .lower = 1},
                                -2,
                                "The integral from the Lower Bound to X = -2 cannot be found."},
                    RefusedCase{"FunctionTooWideForTheTable",
                                "L1",
                                {.n = 2, .upper = 1, .lower = 0},
                                1e10,
                                "F(X) cannot be found at X = 10000000000."}),
    NameOf);

// The graph starts out filled, so this shows that a failed computation clears the earlier reading;
// without that, values of the old integral could still be read.
TEST(ValueAtX, AFailedComputationLeavesNothingToRead) {
    GraphData graph = squareOnUnit();
    ComputeIntegral(nullptr, {}, graph);
    EXPECT_FALSE(graph.reading.rowAt);
}

// (0, 0), (1, 1), (2, 4), (3, 9): the running integral 0, 0.5, 3, 9.5.
GraphData measuredSquares() {
    // Out of order on purpose of the test: the running integral above holds only once the pairs
    // are sorted by X. Its steps are the trapezoids 0.5, 2.5 and 6.5.
    const std::vector<DataPoint> pairs{{3, 9}, {1, 1}, {0, 0}, {2, 4}};
    GraphData graph;
    storeGraphPoints(std::get<DataIntegral>(integrateDataPoints(pairs)), graph);
    // The pairs and the integral made from them are gone once this returns, so the reading in
    // graph must not refer to either.
    return graph;
}

struct BetweenCase {
    const char* name;
    double x;
    const char* text;
};

class MeasuredPointsRead : public testing::TestWithParam<BetweenCase> {};

// Between 1 and 2 the line rises by 3; the trapezoid from 1 to 1.5 is 0.5 * (1 + 2.5) / 2.
TEST_P(MeasuredPointsRead, ByTheLineAndTheTrapezoidsBetweenThem) {
    const GraphData graph = measuredSquares();
    const Outcome<GraphRow> read = graph.reading.rowAt(GetParam().x);
    ASSERT_TRUE(std::holds_alternative<GraphRow>(read));
    EXPECT_EQ(pointReadingText(std::get<GraphRow>(read), graph.reading), GetParam().text);
}

// At 1.5 the line gives 1 + 3 * 0.5 = 2.5, and the integral is 0.5 up to X = 1 plus 0.875,
// together 1.375. Whole values read "4." here, while a computed graph reads "4": each graph's
// reading brings its own valueText.
INSTANTIATE_TEST_SUITE_P(
    Points, MeasuredPointsRead,
    testing::Values(BetweenCase{"First", 0, "X = 0.   F(X) = 0.   Integral = 0."},
                    BetweenCase{"Between", 1.5, "X = 1.5   F(X) = 2.5   Integral = 1.375"},
                    BetweenCase{"AMeasuredPoint", 2, "X = 2.   F(X) = 4.   Integral = 3."},
                    // The page's value label, " 9.5", without its blank.
                    BetweenCase{"Last", 3, "X = 3.   F(X) = 9.   Integral = 9.5"}),
    NameOf);

// One X on either side of the range. The ends 0 and 3 themselves belong to it, as the cases
// "First" and "Last" show.
TEST(MeasuredPointsRead, OutsideTheMeasuredRangeIsRefused) {
    const GraphData graph = measuredSquares();
    for (const double x : {-1.0, 3.5}) {
        const Outcome<GraphRow> read = graph.reading.rowAt(x);
        ASSERT_TRUE(std::holds_alternative<Refusal>(read)) << x;
        EXPECT_EQ(std::get<Refusal>(read).text,
                  "X = " + GeneralNumberText(x) +
                      " lies outside the measured points, from 0 to 3.");
    }
}

// Fifteen digits are counted from the first that is not zero: 123456.789012346 has six before the
// point and nine after, and 0.0142916666666667 does not count its leading zeros. Very small and
// very large numbers, here 1e-9 and 2e20, are left to GeneralNumberText.
TEST(SignificantText, WritesFifteenDigitsInPlaces) {
    EXPECT_EQ(significantText(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(significantText(0.35 * 0.35 * 0.35 / 3), "0.0142916666666667");
    EXPECT_EQ(significantText(4), "4");
    EXPECT_EQ(significantText(-2.5), "-2.5");
    EXPECT_EQ(significantText(0), "0");
    EXPECT_EQ(significantText(123456.7890123456), "123456.789012346");
    EXPECT_EQ(significantText(1e-9), GeneralNumberText(1e-9));
    EXPECT_EQ(significantText(2e20), GeneralNumberText(2e20));
}

// 0.7 is 0.2 away from 0.5 and 0.3 away from 1, so index 1 wins. At 0.9 two points share X = 1,
// and the first, index 2, is taken. An X beyond an end gives that end's point. Without points the
// answer is 0 too, which is then no index to read from.
TEST(NearestPoint, IsTheFirstOfTheClosest) {
    const std::vector<GraphRow> points = graphRows(std::vector<double>{0, 0.5, 1, 1, 2});
    EXPECT_EQ(nearestPoint(points, -3), 0u);
    EXPECT_EQ(nearestPoint(points, 0.7), 1u);
    EXPECT_EQ(nearestPoint(points, 0.9), 2u);
    EXPECT_EQ(nearestPoint(points, 9), 4u);
    EXPECT_EQ(nearestPoint({}, 1), 0u);
}

} // namespace
} // namespace quantera::integrals
