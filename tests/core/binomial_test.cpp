/*
 * Checks the expansion of (a + b)^n both as text and as numbers. The two tables feed a, b and n to
 * binomialExpansionText, whose result is a variant holding either the finished listing or a
 * Refusal. One parameterised test expects the listing and compares it character for character, the
 * other expects a particular Refusal, and a plain test asks binomialTerms for the bare values at
 * exponent 170. Each test establishes which alternative is held before it relies on it, because
 * std::get throws on the wrong one.
 */
#include "core/binomial.hpp"
#include "named_rows.hpp"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace quantera {
namespace {

// Prepended to the lines of each ListCase, so the rows hold the terms alone. Line ends are CR LF,
// and an empty line stands between the rule and the first term.
const std::string Heading = "TERM   VALUE\r\n=====  ======\r\n\r\n";

// Expected when n is not a whole number of at least 1, as with 2.5, 0, -3 and 0.5 in the table of
// refusals.
const Refusal NotPositiveInteger{"N must be a positive integer", "Sorry", MessageIcon::None};
// Expected when n is a positive whole number but a step of the calculation leaves the range of
// double, which ends near 1.8E308.
const Refusal TooLarge{"You must reduce the value of N to avoid generating numbers that are too "
                       "large for this computer.",
                       "Sorry", MessageIcon::Exclamation};

struct ListCase {
    const char* name;
    double a, b, n;
    std::string lines;
};

// GoogleTest prints the row of a failing case through this operator; without it the report would
// show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ListCase& c) {
    return out << c.name;
}

class BinomialListTest : public testing::TestWithParam<ListCase> {};

TEST_P(BinomialListTest, ListsTermsInTwoColumns) {
    const ListCase& c = GetParam();
    const auto list = binomialExpansionText(c.a, c.b, c.n);
    // The streamed std::get<Refusal> is evaluated only when the assertion fails, which is exactly
    // when a Refusal is held. ASSERT then leaves the test, so the comparison below never asks for
    // a missing string.
    ASSERT_TRUE(std::holds_alternative<std::string>(list)) << std::get<Refusal>(list);
    EXPECT_EQ(std::get<std::string>(list), Heading + c.lines);
}

// For 2, 3, 4 the terms are 1x16, 4x8x3 = 96, 6x4x9 = 216, 4x2x27 = 216 and 81. The tenth
// character of a line is the sign position, blank or minus, so a two-digit term number takes one
// padding blank fewer. With a = 0 the last term is 8, which needs 0 to the power 0 to count as 1.
INSTANTIATE_TEST_SUITE_P(Examples, BinomialListTest,
                         testing::Values(ListCase{"TwoPlusThreeToTheFourth", 2, 3, 4,
                                                  " 1        16\r\n"
                                                  " 2        96\r\n"
                                                  " 3        216\r\n"
                                                  " 4        216\r\n"
                                                  " 5        81\r\n"},
                                         ListCase{"NegativeValueTakesTheSignBlank", 1, -1, 3,
                                                  " 1        1\r\n"
                                                  " 2       -3\r\n"
                                                  " 3        3\r\n"
                                                  " 4       -1\r\n"},
                                         ListCase{"TwoDigitTermNumbers", 1, 1, 10,
                                                  " 1        1\r\n"
                                                  " 2        10\r\n"
                                                  " 3        45\r\n"
                                                  " 4        120\r\n"
                                                  " 5        210\r\n"
                                                  " 6        252\r\n"
                                                  " 7        210\r\n"
                                                  " 8        120\r\n"
                                                  " 9        45\r\n"
                                                  " 10       10\r\n"
                                                  " 11       1\r\n"},
                                         ListCase{"FirstPowerListsAThenB", 7, -2.5, 1,
                                                  " 1        7\r\n"
                                                  " 2       -2.5\r\n"},
                                         ListCase{"ZeroAKeepsOnlyTheLastTerm", 0, 2, 3,
                                                  " 1        0\r\n"
                                                  " 2        0\r\n"
                                                  " 3        0\r\n"
                                                  " 4        8\r\n"}),
                         NameOf);

struct RefusalCase {
    const char* name;
    double a, b, n;
    Refusal refusal;
};

std::ostream& operator<<(std::ostream& out, const RefusalCase& c) {
    return out << c.name;
}

class BinomialRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(BinomialRefusalTest, RefusesTheWholeList) {
    const RefusalCase& c = GetParam();
    const auto list = binomialExpansionText(c.a, c.b, c.n);
    // A listing cut short at the term that fails would be a string and stop the test here; no
    // partial result is accepted.
    ASSERT_TRUE(std::holds_alternative<Refusal>(list));
    EXPECT_EQ(std::get<Refusal>(list), c.refusal);
}

// 1e300 is a whole number, so it passes the first check and must be refused for size. With n = 171
// and ones, every term would fit, but 171! is about 1.24E309 and does not.
INSTANTIATE_TEST_SUITE_P(
    Refusals, BinomialRefusalTest,
    testing::Values(RefusalCase{"FractionalExponent", 1, 1, 2.5, NotPositiveInteger},
                    RefusalCase{"ZeroOrEmptyExponent", 1, 1, 0, NotPositiveInteger},
                    RefusalCase{"NegativeExponent", 1, 1, -3, NotPositiveInteger},
                    RefusalCase{"FractionBelowOne", 1, 1, 0.5, NotPositiveInteger},
                    RefusalCase{"PowerOfABeyondRange", 10, 1, 400, TooLarge},
                    RefusalCase{"FactorialBeyondRange", 1, 1, 171, TooLarge},
                    RefusalCase{"HugeExponent", 1, 1, 1e300, TooLarge},
                    // 170 x 64.8^169 leaves the range before B's tiny power could bring the
                    // second term back into it.
                    RefusalCase{"ProductBeforeTheLastFactor", 64.8, 1e-10, 170, TooLarge}),
    NameOf);

// 170! is about 7.3E306 and still fits in a double, while 171! does not; the refusal table holds
// the other side of this limit.
TEST(BinomialTerms, OneHundredSeventyIsTheLargestListedExponentOfOnes) {
    const auto terms = binomialTerms(1, 1, 170);
    ASSERT_TRUE(std::holds_alternative<std::vector<double>>(terms));
    const auto& values = std::get<std::vector<double>>(terms);
    // An exponent of n gives n + 1 terms. The size is asserted first because the indexed reads
    // below are unchecked.
    ASSERT_EQ(values.size(), 171U);
    EXPECT_EQ(values.front(), 1);
    EXPECT_EQ(values[1], 170);
    // 170 x 169 / 2 = 14365, small enough to be compared exactly as a double.
    EXPECT_EQ(values[2], 14365);
    EXPECT_EQ(values.back(), 1);
}

} // namespace
} // namespace quantera
