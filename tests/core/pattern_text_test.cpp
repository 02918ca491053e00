/*
 * Checks PatternText, which writes a double through one of the program's number patterns. The
 * value is first brought to 15 significant decimal digits and then rounded to the places the
 * pattern offers; required places are filled with zeros, optional ones are dropped when they end
 * in zeros. Separate tables cover ordinary results, extreme values, rounding, zero and the
 * scientific patterns, and a final test sends values that are not finite through every entry of
 * patterns::All. The sign is decided after rounding, so a negative value that rounds to zero shows
 * none.
 */
#include "core/numbers.hpp"
#include "named_rows.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace quantera {
namespace {

// One value, one pattern and the exact text. The tables spell out the whole result because a
// missing zero or a lone point is precisely what distinguishes one pattern from another.
struct PatternCase {
    const char* name;
    double value;
    // A view on text that must outlive the test run; the rows pass the constants in patterns.
    std::string_view pattern;
    // Owns its text, unlike the pattern, because the row for the largest double joins its expected
    // digits at run time.
    std::string expected;
};

// Puts quotes around pattern and result so that a leading blank, as with DataIntegral, can be seen
// in the failure output.
void PrintTo(const PatternCase& row, std::ostream* out) {
    *out << row.value << " through \"" << row.pattern << "\" shows \"" << row.expected << '"';
}

class PatternTextTest : public testing::TestWithParam<PatternCase> {};

// All the tables run through this one test. Each instantiation has its own prefix, so a case name
// such as NegativeZero may occur in two tables but not twice in the same one.
TEST_P(PatternTextTest, ShowsExpectedText) {
    const PatternCase& row = GetParam();
    EXPECT_EQ(PatternText(row.value, row.pattern), row.expected);
}

// The worked table of results for the program's fixed patterns.
INSTANTIATE_TEST_SUITE_P(
    FixedPatternTable, PatternTextTest,
    testing::Values(
        PatternCase{"CircleAreaRounds", 78.53981635, patterns::CircleArea, "78.54"},
        PatternCase{"WholeKeepsPoint", 3, patterns::CircleArea, "3."},
        PatternCase{"FractionWithoutZero", 0.25, patterns::CircleArea, ".25"},
        PatternCase{"ZeroIsLonePoint", 0, patterns::CircleArea, "."},
        PatternCase{"Negative", -2.5, patterns::CircleArea, "-2.5"},
        PatternCase{"AllThreeDecimals", 1234567.125, patterns::FigureResult, "1234567.125"},
        PatternCase{"RequiredDecimalZero", 3, patterns::FixedResult, "3.0"},
        PatternCase{"OptionalDecimalsUsed", 2.718281828, patterns::FixedResult, "2.718"},
        PatternCase{"ZeroBeforePoint", 0.5, patterns::FixedResult, "0.5"},
        PatternCase{"ConversionWhole", 5280, patterns::Conversion, "5280."},
        PatternCase{"OneThird", 1.0 / 3, patterns::Conversion, "0.33333333"},
        PatternCase{"TwoThirdsRoundsUp", 2.0 / 3, patterns::Conversion, "0.66666667"},
        PatternCase{"BelowLastDecimal", 0.000000001, patterns::Conversion, "0."},
        PatternCase{"TableZero", 0, patterns::TableColumn, "0."},
        PatternCase{"DataValueOne", 1, patterns::DataValue, "1.0"},
        PatternCase{"WrittenBackHalf", 0.5, patterns::WrittenBack, ".5"},
        PatternCase{"LeadingBlankCopied", 2, patterns::DataIntegral, " 2."}),
    NameOf);

// The integer part is never cut to the number of placeholders. Digits after the fifteenth become
// zeros: 1234567890123456789 is written as 123456789012346 and four zeros, and the largest double
// as 15 digits and 294 zeros, 309 in all. -0.0001 rounds to zero at three decimals and loses its
// sign, while -0.125 fits and keeps it, placed after the blank that DataIntegral copies.
INSTANTIATE_TEST_SUITE_P(
    FixedPatternEdges, PatternTextTest,
    testing::Values(
        PatternCase{"IntegerDigitsBeyondPlaceholders", 12345.5, patterns::WrittenBack, "12345.5"},
        PatternCase{"TenMillionWritesAllDigits", 10000000, patterns::FigureResult, "10000000."},
        PatternCase{"HugeWritesAllIntegerDigits", 1E20, patterns::FigureResult,
                    "100000000000000000000."},
        PatternCase{"DigitsBeyondFifteenthAreZeros", 1234567890123456789.0, patterns::FigureResult,
                    "1234567890123460000."},
        PatternCase{"CircleOfRadiusOne", PI * 1 * 1, patterns::CircleArea, "3.142"},
        PatternCase{"NegativeWithBlank", -0.125, patterns::DataIntegral, " -0.125"},
        PatternCase{"NegativeBelowOne", -0.25, patterns::CircleArea, "-.25"},
        PatternCase{"NegativeRoundsToZeroNoSign", -0.0001, patterns::CircleArea, "."},
        PatternCase{"NegativeRoundsToZeroKeepsZero", -0.00004, patterns::TableColumn, "0."},
        PatternCase{"NegativeZero", -0.0, patterns::FixedResult, "0.0"},
        PatternCase{"UnderflowIsZero", 1E-300, patterns::Conversion, "0."},
        PatternCase{"SmallestDoubleIsZero", std::numeric_limits<double>::denorm_min(),
                    patterns::FixedResult, "0.0"},
        PatternCase{"LargestDouble", std::numeric_limits<double>::max(), patterns::FixedResult,
                    "179769313486232" + std::string(294, '0') + ".0"}),
    NameOf);

// Rounding works on the decimal form to 15 significant digits, halves away from zero, and
// carries across the point.
INSTANTIATE_TEST_SUITE_P(
    Rounding, PatternTextTest,
    testing::Values(
        PatternCase{"TypedDecimalHalfGoesUp", 1.0045, patterns::FixedResult, "1.005"},
        PatternCase{"ExactBinaryHalfAwayFromZero", 0.0625, patterns::CircleArea, ".063"},
        PatternCase{"NegativeHalfAwayFromZero", -0.0625, patterns::CircleArea, "-.063"},
        PatternCase{"CarryIntoTens", 9.9995, patterns::FixedResult, "10.0"},
        PatternCase{"FourDecimalsKept", 9.9995, patterns::TableColumn, "9.9995"},
        PatternCase{"FourDecimalsCarry", 9.99995, patterns::TableColumn, "10."},
        PatternCase{"CarryCreatesIntegerDigit", 0.9995, patterns::CircleArea, "1."},
        PatternCase{"CarryCreatesZeroPlaceholderDigit", 0.9995, patterns::FixedResult, "1.0"},
        PatternCase{"CarryDropsOptionalZeros", 1.99999999, patterns::TableColumn, "2."},
        PatternCase{"TrailingOptionalZerosDropped", 2.5000001, patterns::LinearSolution, "2.5"},
        PatternCase{"BelowHalfRoundsDown", 0.00049, patterns::FixedResult, "0.0"},
        PatternCase{"HalfOfLastDecimalRoundsUp", 0.0000000050, patterns::Conversion, "0.00000001"}),
    NameOf);

// Zero has no digits of its own, so it shows what each pattern requires. CircleArea, FigureResult
// and WrittenBack require none and leave a lone point; FixedResult, ProgressionFixed and DataValue
// require a digit on both sides; the others require just the one before the point. Changing a
// placeholder in a pattern shows up here first.
INSTANTIATE_TEST_SUITE_P(
    ZeroThroughEachFixedPattern, PatternTextTest,
    testing::Values(PatternCase{"CircleArea", 0, patterns::CircleArea, "."},
                    PatternCase{"FigureResult", 0, patterns::FigureResult, "."},
                    PatternCase{"WrittenBack", 0, patterns::WrittenBack, "."},
                    PatternCase{"FixedResult", 0, patterns::FixedResult, "0.0"},
                    PatternCase{"ProgressionFixed", 0, patterns::ProgressionFixed, "0.0"},
                    PatternCase{"LinearSolution", 0, patterns::LinearSolution, "0."},
                    PatternCase{"TableColumn", 0, patterns::TableColumn, "0."},
                    PatternCase{"DataValue", 0, patterns::DataValue, "0.0"},
                    PatternCase{"DataIntegral", 0, patterns::DataIntegral, " 0."},
                    PatternCase{"Conversion", 0, patterns::Conversion, "0."}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(
    ScientificPatterns, PatternTextTest,
    testing::Values(
        PatternCase{"EightDigitsToThree", 12345678, patterns::ProgressionScientific, "1.23E+7"},
        PatternCase{"NegativeExponent", 0.000123, patterns::ProgressionScientific, "1.23E-4"},
        PatternCase{"CarryRaisesExponent", 999.997, patterns::ProgressionScientific, "1.00E+3"},
        PatternCase{"OneDecimal", 1500, patterns::ComplexPartScientific, "1.5E+3"},
        PatternCase{"TrailingZerosKept", 2000, patterns::ScientificResult, "2.00E+3"},
        PatternCase{"OneDigitBeforePoint", 12345, patterns::ScientificResult, "1.23E+4"},
        PatternCase{"TwoDigitExponent", 6.02214076E23, patterns::ScientificResult, "6.02E+23"},
        PatternCase{"ThreeDigitExponent", 1.7E308, patterns::ScientificResult, "1.70E+308"},
        PatternCase{"ExponentZero", 5, patterns::ScientificResult, "5.00E+0"},
        PatternCase{"Negative", -12345678, patterns::ScientificResult, "-1.23E+7"},
        PatternCase{"TypedDecimalHalfGoesUp", 2.675, patterns::ScientificResult, "2.68E+0"},
        PatternCase{"ExactHalfAwayFromZero", -0.125, patterns::ComplexPartScientific, "-1.3E-1"},
        PatternCase{"CarryToTenAtLargeExponent", 9.96E99, patterns::ComplexPartScientific,
                    "1.0E+100"},
        PatternCase{"Zero", 0, patterns::ScientificResult, "0.00E+0"},
        PatternCase{"NegativeZero", -0.0, patterns::ComplexPartScientific, "0.0E+0"},
        PatternCase{"SmallestDouble", std::numeric_limits<double>::denorm_min(),
                    patterns::ProgressionScientific, "4.94E-324"}),
    NameOf);

// Neither rounding nor a sign applies to these values, so the pattern must have no influence, not
// even the blank that DataIntegral copies.
TEST(PatternTextTest, NonFiniteValuesShowOutOfRangeThroughEveryPattern) {
    const double nonFinite[] = {std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
    // Walks the shared list and not a copy of it, so a pattern added to patterns::All is tested
    // here without an edit.
    for (const std::string_view pattern : patterns::All) {
        for (const double value : nonFinite) {
            // EXPECT lets the loops go on after a failure, so one run reports each failing pair of
            // value and pattern.
            EXPECT_EQ(PatternText(value, pattern), OutOfRangeText)
                << value << " through \"" << pattern << '"';
        }
    }
}

} // namespace
} // namespace quantera
