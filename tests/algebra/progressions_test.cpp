/*
 * Tests the sum of a run of whole numbers and the last term and sum of arithmetic and geometric
 * progressions, each from box texts to shown texts. Each table row holds its inputs as typed and
 * either the texts expected or the Refusal that replaces them. Several rows lie at the edge of the
 * double range or of a number format, so they also fix the order of the multiplications and
 * divisions.
 */
#include "algebra/progressions.hpp"
#include "named_rows.hpp"

#include <gtest/gtest.h>
#include <string>

namespace quantera::algebra {
namespace {

using named_rows::PrintTo;

// Refusals are kept apart from "Out of range", which the tables expect as an ordinary result text.
const Refusal BoundsReversed{"Your lower value is greater than your upper value.", "Check Inputs",
                             MessageIcon::None};

// The upper bound comes before the lower one, in the order in which sumOfNumbersText takes them.
struct SumCase {
    std::string name;
    std::string upper;
    std::string lower;
    Outcome<std::string> expected;
};

class SumOfNumbers : public testing::TestWithParam<SumCase> {};

TEST_P(SumOfNumbers, ShowsThePatternedSumOrRefuses) {
    EXPECT_EQ(sumOfNumbersText(GetParam().upper, GetParam().lower), GetParam().expected);
}

// The sums agree with U(U + 1)/2 - L(L - 1)/2: for 100 and 12 that is 5050 - 66 = 4984, and for -1
// and -5 it is 0 - 15 = -15. The format changes between 4471 x 4472 / 2 = 9997156 and 4472 x 4473
// / 2 = 10001628. In ProductBeforeHalving the product is about 2.25E308, above the double limit of
// about 1.8E308, though half of it would fit.
INSTANTIATE_TEST_SUITE_P(
    Table, SumOfNumbers,
    testing::Values(SumCase{"HelpExample", "100", "12", std::string("4984.0")},
                    SumCase{"FromOne", "100", "1", std::string("5050.0")},
                    SumCase{"EqualBounds", "5", "5", std::string("5.0")},
                    SumCase{"LastFixed", "4471", "1", std::string("9997156.0")},
                    SumCase{"FirstScientific", "4472", "1", std::string("1.00E+7")},
                    SumCase{"LargeUpper", "10000", "1", std::string("5.00E+7")},
                    SumCase{"NegativeBounds", "-1", "-5", std::string("-15.0")},
                    SumCase{"UpperBelowLower", "4.5", "5", BoundsReversed},
                    SumCase{"BeyondTheDoubleRange", "1E200", "1", std::string("Out of range")},
                    // U x (U + 1) leaves the range before the halving could bring it back.
                    SumCase{"ProductBeforeHalving", "1.5E154", "1", std::string("Out of range")}),
    NameOf);

// Both progressions share this row; step is the common difference in the arithmetic table and the
// common ratio in the geometric one.
struct ProgressionCase {
    std::string name;
    std::string first;
    std::string step;
    std::string count;
    Outcome<ProgressionTexts> expected;
};

class Arithmetic : public testing::TestWithParam<ProgressionCase> {};

TEST_P(Arithmetic, ShowsLastTermAndSum) {
    const auto& row = GetParam();
    const Outcome<ProgressionTexts> got =
        arithmeticProgressionTexts({row.first, row.step, row.count});
    EXPECT_EQ(got, row.expected);
}

// The last term is a + (n - 1)d, even for n = 0: 5 - 2 = 3, with a sum of 0. Each result chooses
// its format by itself, so 99 x 1000 stays fixed while its sum 50 x 99000 turns scientific. Large
// negative results stay fixed.
INSTANTIATE_TEST_SUITE_P(
    Table, Arithmetic,
    testing::Values(ProgressionCase{"FiveStepTwoTenTerms", "5", "2", "10",
                                    ProgressionTexts{"23.0", "140.0"}},
                    ProgressionCase{"EmptyBoxes", "", "", "", ProgressionTexts{"0.0", "0.0"}},
                    ProgressionCase{"NoTerms", "5", "2", "0", ProgressionTexts{"3.0", "0.0"}},
                    ProgressionCase{"NegativeLastTermKeepsFixed", "0", "-1000000", "3",
                                    ProgressionTexts{"-2000000.0", "-3000000.0"}},
                    ProgressionCase{"ThresholdPerResult", "1", "999999", "2",
                                    ProgressionTexts{"1.00E+6", "1.00E+6"}},
                    ProgressionCase{"SumOnlyAboveThreshold", "0", "1000", "100",
                                    ProgressionTexts{"99000.0", "4.95E+6"}},
                    // (n / 2) x 2E8 is 1E308; n x 2E8 would leave the range first.
                    ProgressionCase{"HalvesTheCountFirst", "1E8", "0", "1E300",
                                    ProgressionTexts{"1.00E+8", "1.00E+308"}}),
    NameOf);

const Refusal RatioOne{"The common ratio must not be 1: the sum formula divides by 1 - r.",
                       "Check Inputs", MessageIcon::Exclamation};
// A negative number raised to a fractional power has no real value, so 2.5 terms with a ratio of
// -2 cannot be worked out.
const Refusal NegativeRatioFraction{
    "With a negative common ratio the number of terms must be a whole number.", "Check Inputs",
    MessageIcon::Exclamation};
// With fewer terms than 1 the exponent n - 1 is negative, and 0 to a negative power would divide
// by zero.
const Refusal ZeroRatioNoTerm{"With a common ratio of 0 the number of terms must be at least 1.",
                              "Check Inputs", MessageIcon::Exclamation};

class Geometric : public testing::TestWithParam<ProgressionCase> {};

TEST_P(Geometric, ShowsLastTermAndSumOrRefuses) {
    const auto& row = GetParam();
    EXPECT_EQ(geometricProgressionTexts({row.first, row.step, row.count}), row.expected);
}

// For 5, 2 and 10 the last term is 5 x 2^9 = 2560 and the sum 5 x (1 - 1024) / (1 - 2) = 5115.
// ZeroRatioOneTerm needs 0^0 to count as 1, which leaves the first term 4. The empty ratio box in
// ZeroRatioHalfTerm is read as 0 and so meets the same refusal as a typed 0.
INSTANTIATE_TEST_SUITE_P(
    Table, Geometric,
    testing::Values(
        ProgressionCase{"FiveRatioTwoTenTerms", "5", "2", "10",
                        ProgressionTexts{"2560.0", "5115.0"}},
        ProgressionCase{"HalvingRoundsToThreeDecimals", "3", "0.5", "5",
                        ProgressionTexts{"0.188", "5.813"}},
        ProgressionCase{"BothScientific", "1", "10", "8", ProgressionTexts{"1.00E+7", "1.11E+7"}},
        ProgressionCase{"ZeroRatioOneTerm", "4", "0", "1", ProgressionTexts{"4.0", "4.0"}},
        ProgressionCase{"NegativeRatioWholeTerms", "1", "-2", "3", ProgressionTexts{"4.0", "3.0"}},
        ProgressionCase{"PowerBeyondTheDoubleRange", "1", "10", "400",
                        ProgressionTexts{"Out of range", "Out of range"}},
        // a x (1 - r^n) = 1.5E308 x 2 leaves the range before the division by 1 - r.
        ProgressionCase{"MultipliesBeforeDividing", "1.5E308", "-1", "1",
                        ProgressionTexts{"1.50E+308", "Out of range"}},
        ProgressionCase{"RatioOne", "5", "1", "10", RatioOne},
        ProgressionCase{"NegativeRatioFractionalTerms", "5", "-2", "2.5", NegativeRatioFraction},
        ProgressionCase{"ZeroRatioNoTerms", "5", "0", "0", ZeroRatioNoTerm},
        ProgressionCase{"ZeroRatioHalfTerm", "5", "", "0.5", ZeroRatioNoTerm}),
    NameOf);

} // namespace
} // namespace quantera::algebra
