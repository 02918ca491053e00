/*
 * Checks the two ways a double is written out, PlainNumberText and GeneralNumberText. Every row
 * runs through both, since they share the rounding to 15 significant digits and the choice between
 * plain and exponent form. They differ in two details: the plain text starts with a blank or a
 * minus and drops the zero before the point, while the general text has no leading blank and keeps
 * that zero. Values that are not finite are tested apart, because both functions then give the
 * same fixed text.
 */
#include "core/numbers.hpp"
#include "named_rows.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace quantera {
namespace {

struct NumberTextCase {
    const char* name;
    double value;
    // A view, not a string, so a row must use literals; text joined at run time would be destroyed
    // before the test reads it.
    std::string_view plain;
    std::string_view general;
};

void PrintTo(const NumberTextCase& row, std::ostream* out) {
    *out << row.value << " shows plain \"" << row.plain << "\", general \"" << row.general << '"';
}

class NumberTextTest : public testing::TestWithParam<NumberTextCase> {};

TEST_P(NumberTextTest, PlainHasSignPosition) {
    EXPECT_EQ(PlainNumberText(GetParam().value), GetParam().plain);
}

TEST_P(NumberTextTest, GeneralHasZeroBeforePoint) {
    EXPECT_EQ(GeneralNumberText(GetParam().value), GetParam().general);
}

// 1234567890.123456 has 16 digits and is cut to 15, giving 1234567890.12346. One third fills
// exactly 15 decimal places and stays plain; one thirtieth, in the next table, would need 16
// because of its leading zero and takes the exponent form. The short result for PI shows that the
// constant itself has no more than these ten digits.
INSTANTIATE_TEST_SUITE_P(
    Examples, NumberTextTest,
    testing::Values(
        NumberTextCase{"Whole", 37, " 37", "37"},
        NumberTextCase{"Decimals", 37.5432101, " 37.5432101", "37.5432101"},
        NumberTextCase{"NegativeBelowOne", -0.25, "-.25", "-0.25"},
        NumberTextCase{"PositiveBelowOne", 0.5, " .5", "0.5"},
        NumberTextCase{"NegativeDecimal", -2.5, "-2.5", "-2.5"},
        NumberTextCase{"OneThirdFifteenDigits", 1.0 / 3, " .333333333333333", "0.333333333333333"},
        NumberTextCase{"NegativeLogTwo", -std::log(2.0), "-.693147180559945", "-0.693147180559945"},
        NumberTextCase{"Pi", PI, " 3.141592654", "3.141592654"},
        NumberTextCase{"Zero", 0, " 0", "0"},
        NumberTextCase{"NegativeZeroHasNoSign", -0.0, " 0", "0"},
        NumberTextCase{"SixteenthDigitRounds", 1234567890.123456, " 1234567890.12346",
                       "1234567890.12346"},
        NumberTextCase{"JustBelowOneRoundsToOne", std::nextafter(1.0, 0.0), " 1", "1"}),
    NameOf);

// Exponent form from 1E+15 up, and where leading zeros after the point would push the digits
// past the fifteenth position.
INSTANTIATE_TEST_SUITE_P(
    ExponentForm, NumberTextTest,
    testing::Values(
        NumberTextCase{"FifteenIntegerDigitsStayPlain", 123456789012345, " 123456789012345",
                       "123456789012345"},
        NumberTextCase{"TenToFifteen", 1E15, " 1E+15", "1E+15"},
        NumberTextCase{"RoundsUpToTenToFifteen", 999999999999999.9, " 1E+15", "1E+15"},
        NumberTextCase{"MantissaDecimals", 1.5E20, " 1.5E+20", "1.5E+20"},
        NumberTextCase{"ThreeExponentDigits", 1E300, " 1E+300", "1E+300"},
        NumberTextCase{"LargestDouble", std::numeric_limits<double>::max(),
                       " 1.79769313486232E+308", "1.79769313486232E+308"},
        NumberTextCase{"SmallStaysPlain", 0.0001, " .0001", "0.0001"},
        NumberTextCase{"FifteenthPositionStaysPlain", 1E-15, " .000000000000001",
                       "0.000000000000001"},
        NumberTextCase{"SixteenthPosition", 1E-16, " 1E-16", "1E-16"},
        NumberTextCase{"NegativeSmall", -2.5E-20, "-2.5E-20", "-2.5E-20"},
        NumberTextCase{"DigitsPastFifteenthPosition", 1.25E-14, " 1.25E-14", "1.25E-14"},
        NumberTextCase{"OneThirtieth", 1.0 / 30, " 3.33333333333333E-2", "3.33333333333333E-2"},
        NumberTextCase{"SmallestDouble", std::numeric_limits<double>::denorm_min(),
                       " 4.94065645841247E-324", "4.94065645841247E-324"}),
    NameOf);

// The rounding tables cannot hold these values, as they have no digits to round.
TEST(NumberTextTest, NonFiniteValuesShowOutOfRange) {
    for (const double value :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        // The same text is expected for both infinities and for NaN, with no sign and no leading
        // blank. The streamed value tells which of the three failed.
        EXPECT_EQ(PlainNumberText(value), OutOfRangeText) << value;
        EXPECT_EQ(GeneralNumberText(value), OutOfRangeText) << value;
    }
}

} // namespace
} // namespace quantera
