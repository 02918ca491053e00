// Expected blocks and lines were worked out by hand from the written factors in exact decimal
// arithmetic, then rounded to eight decimals; none of them comes from the code under test.

#include "conversions/units.hpp"
#include "named_rows.hpp"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

namespace quantera::conversions {
namespace {

// A row carries this tag instead of a table, which keeps it a small value that is easy to copy and
// print; tableOf turns the tag into the table when the test runs.
enum class Page { One, Two };

// Page::One selects the first table and any other value the second, so a third enumerator would
// need its own branch here and in the stream operator below.
const UnitTable& tableOf(Page page) {
    return page == Page::One ? conversionPage1() : conversionPage2();
}

// A scoped enum does not convert to int by itself, so the PrintTo functions below could not stream
// c.page without this overload.
std::ostream& operator<<(std::ostream& out, Page page) {
    return out << (page == Page::One ? "page 1" : "page 2");
}

// One input with the complete text it must produce. The views point at string literals, which live
// as long as the program, so rows stay valid however long gtest keeps them; a view of a temporary
// std::string would dangle.
struct BlockCase {
    std::string_view name;
    Page page;
    // Zero-based position in the whole page, not within a group: Kilograms is 16 on page one
    // although it is the sixth weight, because the weights start at 11.
    int index;
    // Handed over as raw text, so blanks, signs, exponents and trailing letters all reach the
    // conversion.
    std::string_view entry;
    // Holds the heading, the blank line after it and one line for each unit of the group, with
    // CRLF after the last line too.
    std::string_view expected;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of BlockCase. It
// makes a failure report show the input in readable form rather than as raw bytes of the struct.
void PrintTo(const BlockCase& c, std::ostream* out) {
    *out << c.name << " (" << c.page << ", unit " << c.index << ", entry \"" << c.entry << "\")";
}

// Has no state of its own; the base class supplies GetParam, and each row runs as a separate test,
// so one failing row does not hide the others.
class ConvertQuantityBlock : public testing::TestWithParam<BlockCase> {};

TEST_P(ConvertQuantityBlock, WritesTheWholeBlock) {
    const BlockCase& c = GetParam();
    // An exact comparison: the order of the units, the spacing, the rounding and the line endings
    // all count, so a changed label or factor fails here.
    EXPECT_EQ(ConvertQuantity(tableOf(c.page), c.index, c.entry), c.expected);
}

// The heading repeats the entry and adds the button caption, while result lines use the output
// label, hence "Miles per Hour" above but "Miles/Hour" below. Numbers have at most eight decimals,
// lose trailing zeros and keep the point: 5280 feet / 3280 feet per kilometer = 1.609756097...,
// which rounds to 1.60975610 and prints as 1.6097561. A whole result prints as "5280.". The rows
// cover all seven groups. NameOf builds the test name suffixes, which gtest requires to be unique
// and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Groups, ConvertQuantityBlock,
    testing::Values(BlockCase{"TenKilometers", Page::One, 7, "10",
                              "10 Kilometers =\r\n\r\n"
                              "6.21212121 Miles\r\n"
                              "496.96969697 Chains\r\n"
                              "1987.87878788 Rods\r\n"
                              "5466.66666667 Fathoms\r\n"
                              "10933.33333333 Yards\r\n"
                              "32800. Feet\r\n"
                              "393600. Inches\r\n"
                              "10. Kilometers\r\n"
                              "10000. Meters\r\n"
                              "1000000. Centimeters\r\n"
                              "10000000. Millimeters\r\n"},
                    BlockCase{"OneMileUsesTheShortenedMeter", Page::One, 0, "1",
                              "1 Miles =\r\n\r\n"
                              "1. Miles\r\n"
                              "80. Chains\r\n"
                              "320. Rods\r\n"
                              "880. Fathoms\r\n"
                              "1760. Yards\r\n"
                              "5280. Feet\r\n"
                              "63360. Inches\r\n"
                              "1.6097561 Kilometers\r\n"
                              "1609.75609756 Meters\r\n"
                              "160975.6097561 Centimeters\r\n"
                              "1609756.09756098 Millimeters\r\n"},
                    BlockCase{"EmptyEntryConvertsZero", Page::One, 0, "",
                              " Miles =\r\n\r\n"
                              "0. Miles\r\n"
                              "0. Chains\r\n"
                              "0. Rods\r\n"
                              "0. Fathoms\r\n"
                              "0. Yards\r\n"
                              "0. Feet\r\n"
                              "0. Inches\r\n"
                              "0. Kilometers\r\n"
                              "0. Meters\r\n"
                              "0. Centimeters\r\n"
                              "0. Millimeters\r\n"},
                    BlockCase{"NegativeFeetKeepTheirSign", Page::One, 5, "-3",
                              "-3 Feet =\r\n\r\n"
                              "-0.00056818 Miles\r\n"
                              "-0.04545455 Chains\r\n"
                              "-0.18181818 Rods\r\n"
                              "-0.5 Fathoms\r\n"
                              "-1. Yards\r\n"
                              "-3. Feet\r\n"
                              "-36. Inches\r\n"
                              "-0.00091463 Kilometers\r\n"
                              "-0.91463415 Meters\r\n"
                              "-91.46341463 Centimeters\r\n"
                              "-914.63414634 Millimeters\r\n"},
                    BlockCase{"HeadingKeepsTheEntryAsTyped", Page::One, 6, "  12.5 cm",
                              "  12.5 cm Inches =\r\n\r\n"
                              "0.00019729 Miles\r\n"
                              "0.01578283 Chains\r\n"
                              "0.06313131 Rods\r\n"
                              "0.17361111 Fathoms\r\n"
                              "0.34722222 Yards\r\n"
                              "1.04166667 Feet\r\n"
                              "12.5 Inches\r\n"
                              "0.00031758 Kilometers\r\n"
                              "0.3175813 Meters\r\n"
                              "31.75813008 Centimeters\r\n"
                              "317.58130081 Millimeters\r\n"},
                    BlockCase{"OneKilogram", Page::One, 16, "1",
                              "1 Kilograms =\r\n\r\n"
                              "0.0011025 Tons\r\n"
                              "2.205 Pounds\r\n"
                              "35.28 Ounces\r\n"
                              "15430.37088873 Grains\r\n"
                              "0.001 Tons(Metric)\r\n"
                              "1. Kilograms\r\n"
                              "1000. Grams\r\n"
                              "1000000. Milligrams\r\n"},
                    BlockCase{"ThreeSquareMeters", Page::One, 25, "3",
                              "3 Square Meters =\r\n\r\n"
                              "0.00000116 Square Miles\r\n"
                              "0.00074094 Acres\r\n"
                              "3.58613333 Square Yards\r\n"
                              "32.2752 Square Feet\r\n"
                              "4647.6288 Square Inches\r\n"
                              "0.000003 Square Kilometers\r\n"
                              "3. Square Meters\r\n"
                              "30000. Square Centimeters\r\n"},
                    BlockCase{"OneGallon", Page::One, 29, "1",
                              "1 Gallons =\r\n\r\n"
                              "0.00495185 Cubic Yards\r\n"
                              "0.1337 Cubic Feet\r\n"
                              "1. Gallons\r\n"
                              "4. Quarts\r\n"
                              "8. Pints\r\n"
                              "128.00382958 Ounces(Fluid)\r\n"
                              "231.03507862 Cubic Inches\r\n"
                              "0.00378887 Cubic Meters\r\n"
                              "3.78887171 Liters\r\n"
                              "3788.87171254 Cubic Centimeters\r\n"},
                    BlockCase{"KilowattsInExponentForm", Page::Two, 3, "2.5E3",
                              "2.5E3 Kilowatts =\r\n\r\n"
                              "3355.70475 Horsepower\r\n"
                              "142315.44143043 BTU's/Minute\r\n"
                              "1845637.61268456 Foot-LBS/Sec.\r\n"
                              "2500. Kilowatts\r\n"
                              "3402.09698282 Horsepower(Metric)\r\n"
                              "35858.10245414 KG-CAL/Minute\r\n"
                              "2500000. Joules/Sec.\r\n"},
                    BlockCase{"OneKilowattHour", Page::Two, 9, "1",
                              "1 Kilowatt-Hours =\r\n\r\n"
                              "3412.97 BTU's\r\n"
                              "2656317.85811573 Foot-LBS.\r\n"
                              "1. Kilowatt-Hours\r\n"
                              "859.90677753 KG-Calories\r\n"
                              "367094.21561774 KG-Meters\r\n"
                              "3600000.84384002 Joules\r\n"},
                    BlockCase{"SixtyMilesPerHour", Page::Two, 14, "60",
                              "60 Miles per Hour =\r\n\r\n"
                              "52.10526487 KNOTS\r\n"
                              "60. Miles/Hour\r\n"
                              "5280. Feet/Minute\r\n"
                              "88. Feet/Second\r\n"
                              "96.58536526 Kilometers/Hour\r\n"
                              "1609.75609756 Meters/Minute\r\n"
                              "26.82926829 Meters/Second\r\n"},
                    BlockCase{"OneKnot", Page::Two, 13, "1",
                              "1 Knots =\r\n\r\n"
                              "1. KNOTS\r\n"
                              "1.15151511 Miles/Hour\r\n"
                              "101.33333 Feet/Minute\r\n"
                              "1.68888883 Feet/Second\r\n"
                              "1.85365846 Kilometers/Hour\r\n"
                              "30.89430793 Meters/Minute\r\n"
                              "0.51490513 Meters/Second\r\n"}),
    NameOf);

// One input with a single line of its output, for cases where the rest of the block would add
// nothing.
struct LineCase {
    std::string_view name;
    Page page;
    int index;
    std::string_view entry;
    // Written without its line ending, which the test appends. It may also be the heading, as in
    // "1 Tons (Metric) =".
    std::string_view line;
};

// A separate overload is needed because LineCase is a type unrelated to BlockCase, even though
// both print the same fields.
void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name << " (" << c.page << ", unit " << c.index << ", entry \"" << c.entry << "\")";
}

// A fixture type apart from ConvertQuantityBlock, since the parameter type is fixed by the base
// class.
class ConvertQuantityLine : public testing::TestWithParam<LineCase> {};

TEST_P(ConvertQuantityLine, BlockHoldsTheLine) {
    const LineCase& c = GetParam();
    // Kept in a variable so that a failure can print the whole block, not just report that the
    // search found nothing.
    const std::string block = ConvertQuantity(tableOf(c.page), c.index, c.entry);
    // The CRLF ties the match to the end of a line. Without it, "0. Tons" for one milligram would
    // also be found in "0. Tons(Metric)", and the row could pass on the wrong unit.
    const std::string line = std::string{c.line} + "\r\n";
    EXPECT_NE(block.find(line), std::string::npos) << block;
}

// Several rows pin down how the entry is read. With yards at index 4, "1,5" stops at the comma and
// gives 1 x 3 = 3 feet, while "1 2" skips the blank and gives 12 x 3 = 36 feet. "1E999" exceeds
// what a double can hold, and the words "Out of range" take the place of the number. Others pin
// down rounding: one millimeter is 0.00328 / 5280 = 0.00000062 miles, whereas one milligram is
// about 0.0000000011 tons and shows as "0.". An acre is 1 / 640 = 0.0015625 square miles.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ConvertQuantityLine,
    testing::Values(
        LineCase{"MillimeterInMilesKeepsEightDecimals", Page::One, 10, "1", "0.00000062 Miles"},
        LineCase{"MilligramInTonsRoundsToZero", Page::One, 18, "1", "0. Tons"},
        LineCase{"AcreInSquareMiles", Page::One, 20, "1", "0.0015625 Square Miles"},
        LineCase{"AcreInSquareYards", Page::One, 20, "1", "4840. Square Yards"},
        LineCase{"AcreInSquareMeters", Page::One, 20, "1", "4048.9292088 Square Meters"},
        LineCase{"ButtonCaptionInHeading", Page::One, 15, "1", "1 Tons (Metric) ="},
        LineCase{"FluidOuncesHeading", Page::One, 32, "3", "3 Ounces (Fluid) ="},
        LineCase{"CommaIsNoDecimalSeparator", Page::One, 4, "1,5", "3. Feet"},
        LineCase{"BlanksInsideTheNumberAreIgnored", Page::One, 4, "1 2", "36. Feet"},
        LineCase{"OneHorsepowerInKilowatts", Page::Two, 0, "1", "0.74499999 Kilowatts"},
        LineCase{"OneHorsepowerInJoules", Page::Two, 0, "1", "744.99998845 Joules/Sec."},
        LineCase{"OneHorsepowerInBtu", Page::Two, 0, "1", "42.41000089 BTU's/Minute"},
        LineCase{"FootPoundsToBtu", Page::Two, 8, "1000", "1.28485 BTU's"},
        LineCase{"MetersPerSecondToFeetPerSecond", Page::Two, 19, "10", "32.8 Feet/Second"},
        LineCase{"EntryBeyondDoubleRangeIsOutOfRange", Page::One, 0, "1E999", "Out of range Feet"}),
    NameOf);

// A bad index neither throws nor yields an empty block; it acts as index 0. Comparing whole blocks
// proves that the heading falls back together with the values.
TEST(ConvertQuantity, IndexOutsideTheTableConvertsTheFirstUnit) {
    const std::string firstUnit = ConvertQuantity(conversionPage1(), 0, "2");
    EXPECT_EQ(ConvertQuantity(conversionPage1(), -1, "2"), firstUnit);
    // Page one has 37 units, so 37 is the first index past its end, the value an off-by-one bounds
    // check would let through.
    EXPECT_EQ(ConvertQuantity(conversionPage1(), 37, "2"), firstUnit);
    // The limit depends on the table passed in: 20 is past the end here but is a valid index,
    // Acres, on page one.
    EXPECT_EQ(ConvertQuantity(conversionPage2(), 20, "2"),
              ConvertQuantity(conversionPage2(), 0, "2"));
}

} // namespace
} // namespace quantera::conversions
