/*
 * Checks that EntryNumber reads the number at the start of any typed text and always comes back
 * with a finite double. Three tables cover decimal notation, hexadecimal and octal prefixes, and
 * values beyond the range of double; two further tests feed it arbitrary bytes and random mixtures
 * of number characters. Bad input is never reported as an error: reading stops at the first
 * character that does not fit, what was read so far counts, and no digits at all means 0.
 */
#include "core/numbers.hpp"
#include "named_rows.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <random>
#include <string>

namespace quantera {
namespace {

// Overflow is expected to stop at this value, or at its negative, and not to become infinity.
constexpr double Largest = std::numeric_limits<double>::max();

struct EntryCase {
    const char* name;
    // An owning string, because some rows build their text at run time, up to 100000 characters
    // and more.
    std::string text;
    double expected;
};

void PrintTo(const EntryCase& row, std::ostream* out) {
    *out << '"' << row.text << "\" reads as " << row.expected;
}

class EntryNumberTest : public testing::TestWithParam<EntryCase> {};

TEST_P(EntryNumberTest, ReadsLeadingNumber) {
    // Compares exactly, with no tolerance, so a row such as 0.1 or 123.45 passes only if the
    // result is the same double the compiler makes of the literal.
    EXPECT_EQ(EntryNumber(GetParam().text), GetParam().expected);
}

// Blanks, tabs and line feeds are skipped even between digits, so " -\t1 2.\n5 E 1" is read as
// -12.5E1 = -125, whereas a carriage return ends the number. An exponent counts only if digits
// follow it: "2E-x" stays 2. A comma is no decimal separator, so "3,75" gives 3.
INSTANTIATE_TEST_SUITE_P(
    Decimal, EntryNumberTest,
    testing::Values(
        EntryCase{"Empty", "", 0}, EntryCase{"LeadingBlanksAndUnit", "  12.5 cm", 12.5},
        EntryCase{"CommaIsNoDecimalSeparator", "1,5", 1}, EntryCase{"CommaEndsNumber", "3,75", 3},
        EntryCase{"NegativeWithoutZero", "-.5", -0.5}, EntryCase{"PlusSign", "+7", 7},
        EntryCase{"LowerCaseExponent", "1e3", 1000}, EntryCase{"BlankInsideDigits", "1 2", 12},
        EntryCase{"BlanksTabsLineFeedsAnywhere", " -\t1 2.\n5 E 1", -125},
        EntryCase{"LettersEndNumber", "12abc", 12}, EntryCase{"SlashEndsNumber", "1/2", 1},
        EntryCase{"NoDigits", "abc", 0}, EntryCase{"LoneMinus", "-", 0},
        EntryCase{"LonePoint", ".", 0}, EntryCase{"PointWithExponentOnly", ".E5", 0},
        EntryCase{"SecondPointEndsNumber", "1.2.3", 1.2}, EntryCase{"TwoSigns", "+-5", 0},
        EntryCase{"Exponent", "2.5E3", 2500}, EntryCase{"ExponentLetterD", "1D2", 100},
        EntryCase{"NegativeExponentLowerD", "1d-2", 0.01},
        EntryCase{"ExponentWithPlus", "4E+2", 400},
        EntryCase{"ExponentWithoutDigitsIgnored", "2E", 2},
        EntryCase{"ExponentSignWithoutDigitsIgnored", "2E-x", 2},
        EntryCase{"ExponentEndsAtPoint", "1e3.5", 1000},
        EntryCase{"TenthIsNearestDouble", "0.1", 0.1},
        EntryCase{"LeadingZeros", "000123.4500", 123.45},
        EntryCase{"CarriageReturnEndsNumber", "4\r\n2", 4},
        EntryCase{"NegativeZeroIsZero", "-0", 0}),
    NameOf);

// &HFFFF must give 65535 and not the -1 of a signed 16-bit integer. Three hundred F digits stand
// for nearly 16^300, about 1E361, which is beyond double and ends at Largest.
INSTANTIATE_TEST_SUITE_P(
    HexAndOctal, EntryNumberTest,
    testing::Values(EntryCase{"Hex", "&H1F", 31}, EntryCase{"HexLowerCase", "&hff", 255},
                    EntryCase{"HexDoesNotWrap", "&HFFFF", 65535},
                    EntryCase{"HexEndsAtNonDigit", "&H1G", 1}, EntryCase{"HexIsWhole", "&H1.8", 1},
                    EntryCase{"NegativeHex", "-&H10", -16}, EntryCase{"Octal", "&O17", 15},
                    EntryCase{"OctalLowerCase", "&o777", 511},
                    EntryCase{"OctalEndsAtEight", "&O78", 7},
                    EntryCase{"PrefixWithoutDigits", "&H", 0},
                    EntryCase{"UnknownPrefix", "&X12", 0},
                    EntryCase{"HugeHexIsLargest", "&H" + std::string(300, 'F'), Largest}),
    NameOf);

// The exponent may have more digits than any integer type holds, so it must not wrap around.
// Digits and exponent also have to be weighed together: in LongZerosBeforeDigit the 1 stands at
// decimal place 100001, and 100010 - 100001 = 9 gives 1E9, although either part alone would
// underflow or overflow.
INSTANTIATE_TEST_SUITE_P(
    OutsideDoubleRange, EntryNumberTest,
    testing::Values(EntryCase{"OverflowIsLargest", "1E999", Largest},
                    EntryCase{"NegativeOverflowIsNegativeLargest", "-1E999", -Largest},
                    EntryCase{"JustAboveLargest", "1.8E308", Largest},
                    EntryCase{"LargestItself", "1.7976931348623157E308", Largest},
                    EntryCase{"UnderflowIsZero", "1E-999", 0},
                    EntryCase{"NegativeUnderflowIsZero", "-1E-400", 0},
                    EntryCase{"SubnormalKept", "4.9406564584124654E-324",
                              std::numeric_limits<double>::denorm_min()},
                    EntryCase{"HugeExponentDigits", "1E" + std::string(100000, '9'), Largest},
                    EntryCase{"HugeNegativeExponentDigits", "1E-" + std::string(100000, '9'), 0},
                    EntryCase{"HugeDigitString", std::string(100000, '9'), Largest},
                    EntryCase{"LongZerosBeforeDigit", "0." + std::string(100000, '0') + "1E100010",
                              1E9},
                    EntryCase{"LongDigitsAfterPoint", "2." + std::string(100000, '0') + "1", 2},
                    EntryCase{"LongLeadingBlanks", std::string(100000, ' ') + "42", 42}),
    NameOf);

// Shares its suite name with the fixture without a clash, because GoogleTest puts the
// instantiation prefix before the names of parameterised suites.
TEST(EntryNumberTest, AnyBytesGiveFiniteNumber) {
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) {
        everyByte += static_cast<char>(byte);
    }
    // The string begins with byte 0, which ends the reading before any of the later digits is
    // reached.
    EXPECT_EQ(EntryNumber(everyByte), 0);
    // The explicit length of 3 keeps the text behind the zero byte; built from the pointer alone,
    // the string would end after the 7. A result of 7 and not 78 shows that the zero byte ends the
    // number and is not skipped.
    EXPECT_EQ(EntryNumber(std::string("7\0"
                                      "8",
                                      3)),
              7);

    // A fixed seed makes a failure repeatable. The standard fixes the generator's sequence but not
    // how the distribution uses it, so another standard library may produce other bytes.
    std::mt19937 generator(20240601);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 2000; ++round) {
        // Lengths run from 0 to 63 over and over, so the empty string is among them.
        std::string garbage(static_cast<std::size_t>(round % 64), '\0');
        for (char& c : garbage) {
            c = static_cast<char>(byte(generator));
        }
        // Reports the round because the bytes themselves may not be printable.
        EXPECT_TRUE(std::isfinite(EntryNumber(garbage))) << "round " << round;
    }
}

// Random bytes seldom form a number, so this test draws only from characters that mean something
// to the reader: digits, signs, points, exponent letters, prefix letters and the blank.
TEST(EntryNumberTest, NumberCharactersInAnyOrderGiveFiniteNumber) {
    const std::string alphabet = "0123456789.+-eEdD&HhOo ";
    std::mt19937 generator(7);
    // Both bounds are inclusive, hence the size less one.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int round = 0; round < 5000; ++round) {
        std::string text(static_cast<std::size_t>(round % 40), ' ');
        for (char& c : text) {
            c = alphabet[pick(generator)];
        }
        EXPECT_TRUE(std::isfinite(EntryNumber(text))) << '"' << text << '"';
    }
}

} // namespace
} // namespace quantera
