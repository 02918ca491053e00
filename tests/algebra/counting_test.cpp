/*
 * Checks the factorial and the permutation and combination functions from typed input to shown
 * text. Two tables pair the strings a user could enter with either the exact text expected or the
 * refusal expected. Separate tests after them look at long results, where the number of digits and
 * the exponent form matter.
 */
#include "algebra/counting.hpp"
#include "named_rows.hpp"

#include <gtest/gtest.h>
#include <string>

namespace quantera::algebra {
namespace {

using named_rows::PrintTo;

// A refusal is expected as a whole, so a row fails on a different title or icon as well as on a
// different text.
const Refusal NotPositiveInteger{"N must be a positive integer", "Sorry", MessageIcon::None};
const Refusal FactorialOutOfRange{"Please reduce N.", "N! is out of Range",
                                  MessageIcon::Exclamation};
const Refusal InputError{"Please check your inputs.", "Data Input Error", MessageIcon::Exclamation};
const Refusal Overflow{"There are more than 10^38 permutations. Please reduce your inputs.",
                       "Overflow", MessageIcon::Exclamation};

struct FactorialCase {
    std::string name;
    std::string n;
    // Holds either the shown text or a refusal, so one comparison serves both kinds of row.
    Outcome<std::string> expected;
};

class Factorial : public testing::TestWithParam<FactorialCase> {};

TEST_P(Factorial, ShowsThePatternedProductOrRefuses) {
    EXPECT_EQ(factorialText(GetParam().n), GetParam().expected);
}

// The rows sit on the edges of each form. An empty box and 0 give "1" without a decimal, 1 to 10
// give one decimal, and 11! = 39916800 turns into "3.99E+7". 170! still fits a double, while 171!
// does not. Row names become test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, Factorial,
    testing::Values(FactorialCase{"EmptyBoxIsZero", "", std::string("1")},
                    FactorialCase{"ZeroShowsTheDigitAlone", "0", std::string("1")},
                    FactorialCase{"One", "1", std::string("1.0")},
                    FactorialCase{"Five", "5", std::string("120.0")},
                    FactorialCase{"TenIsTheLastFixed", "10", std::string("3628800.0")},
                    FactorialCase{"ElevenIsTheFirstScientific", "11", std::string("3.99E+7")},
                    FactorialCase{"Twelve", "12", std::string("4.79E+8")},
                    FactorialCase{"Twenty", "20", std::string("2.43E+18")},
                    FactorialCase{"LargestInRange", "170", std::string("7.26E+306")},
                    FactorialCase{"FirstOutOfRange", "171", FactorialOutOfRange},
                    FactorialCase{"Thousand", "1000", FactorialOutOfRange},
                    FactorialCase{"HugeWholeNumberStopsAtTheRange", "1E300", FactorialOutOfRange},
                    FactorialCase{"Fraction", "2.5", NotPositiveInteger},
                    FactorialCase{"Negative", "-3", NotPositiveInteger}),
    NameOf);

struct CountingCase {
    std::string name;
    std::string n;
    std::string r;
    Outcome<CountingTexts> expected;
};

class PermutationsCombinations : public testing::TestWithParam<CountingCase> {};

TEST_P(PermutationsCombinations, ShowsPlainCountsOrRefuses) {
    EXPECT_EQ(permutationCombinationTexts(GetParam().n, GetParam().r), GetParam().expected);
}

// The permutations are a product of R factors falling from N: 5.5 * 4.5 = 24.75, and divided by 2!
// that is 12.375. R = -1 leaves no factor and gives 1, yet an empty or blank R counts as zero and
// is refused. N must be above R and above zero, so N = 0 with R = -1 is refused too. 34 taken 33
// is 34!, about 2.95E+38, past the cap of 10^38.
INSTANTIATE_TEST_SUITE_P(
    Table, PermutationsCombinations,
    testing::Values(CountingCase{"ThreeDogsTakenTwo", "3", "2", CountingTexts{" 6", " 3"}},
                    CountingCase{"TenTakenThree", "10", "3", CountingTexts{" 720", " 120"}},
                    CountingCase{"TakenOne", "35", "1", CountingTexts{" 35", " 35"}},
                    CountingCase{"FractionalN", "5.5", "2", CountingTexts{" 24.75", " 12.375"}},
                    CountingCase{"NegativeRRunsNoLoop", "5", "-1", CountingTexts{" 1", " 1"}},
                    CountingCase{"RequalToN", "5", "5", InputError},
                    CountingCase{"RAboveN", "3", "4", InputError},
                    CountingCase{"EmptyR", "5", "", InputError},
                    CountingCase{"EmptyN", "", "-2", InputError},
                    CountingCase{"BlankRReadsAsZero", "5", " ", InputError},
                    CountingCase{"ZeroN", "0", "-1", InputError},
                    CountingCase{"ProductWouldPassTheCapAtK34", "34", "33", Overflow},
                    CountingCase{"HundredTakenTwentyPassesTheCap", "100", "20", Overflow}),
    NameOf);

// The double quotient 40225345055.99999 is written to fifteen significant digits.
TEST(Combinations, QuotientIsShownToFifteenDigits) {
    // If the outcome is a refusal, std::get throws and the test fails here.
    const auto texts = std::get<CountingTexts>(permutationCombinationTexts("40", "25"));
    EXPECT_EQ(texts.combinations, " 40225345056");
}

// 33! is about 8.68E+36, below the cap; 100!/81! is about 1.61E+37.
TEST(PermutationCap, CountsJustBelowTheCapAreShownInExponentForm) {
    const auto nearCap = std::get<CountingTexts>(permutationCombinationTexts("33", "32"));
    // Twelve characters are the leading blank, the point and ten significant digits; the digits
    // after them are left open.
    EXPECT_EQ(nearCap.permutations.substr(0, 12), " 8.683317618");
    EXPECT_TRUE(nearCap.permutations.ends_with("E+36")) << nearCap;

    const auto hundred = std::get<CountingTexts>(permutationCombinationTexts("100", "19"));
    EXPECT_EQ(hundred.permutations.substr(0, 12), " 1.609870392");
    EXPECT_TRUE(hundred.permutations.ends_with("E+37")) << hundred;
}

} // namespace
} // namespace quantera::algebra
