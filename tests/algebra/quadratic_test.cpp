/*
 * Tests the roots of a quadratic equation from three box texts to the two root texts and the word
 * for their kind. The helpers real and complex fill in that word, so a table row names only its
 * roots. Further rows cover overflow, where the root texts give way to "Out of range", and a
 * leading coefficient of 0, which is refused.
 */
#include "algebra/quadratic.hpp"
#include "named_rows.hpp"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>

namespace quantera::algebra {
namespace {

using named_rows::PrintTo;

// An empty A box ends here as well, because it is read as 0.
const Refusal NotQuadratic{
    "The coefficient A must not be 0: without an X^2 term the equation is not quadratic.",
    "Check Inputs", MessageIcon::Exclamation};

struct QuadraticCase {
    std::string name;
    std::string a;
    std::string b;
    std::string c;
    Outcome<QuadraticTexts> expected;
};

class Quadratic : public testing::TestWithParam<QuadraticCase> {};

TEST_P(Quadratic, ShowsBothRootsAndTheirKind) {
    const auto& row = GetParam();
    EXPECT_EQ(quadraticRootTexts({row.a, row.b, row.c}), row.expected);
}

// In the rows that use it, the root with the minus sign before the square root comes first, so the
// smaller one leads.
QuadraticTexts real(std::string first, std::string second) {
    return {std::move(first), std::move(second), "REAL"};
}

// The root with the positive imaginary part comes first, also when A is negative and the division
// by 2A turns the signs round.
QuadraticTexts complex(std::string first, std::string second) {
    return {std::move(first), std::move(second), "Imaginary"};
}

// DiscriminantBelowOneIsReal has 1 - 0.5 = 0.5, which is positive and must not be cut down to 0.
// In LargeImaginaryPart both parts have the size 10000, but only the positive one turns
// scientific. DiscriminantUndefined takes infinity from infinity, which is no number, so even the
// kind is out of range; with B = 0 the discriminant is minus infinity and the kind is still known.
INSTANTIATE_TEST_SUITE_P(
    Table, Quadratic,
    testing::Values(
        QuadraticCase{"WholeRoots", "1", "-3", "2", real("1.0", "2.0")},
        QuadraticCase{"NegativeRoot", "2", "-4", "-6", real("-1.0", "3.0")},
        QuadraticCase{"RootTwo", "1", "0", "-2", real("-1.414", "1.414")},
        QuadraticCase{"DiscriminantBelowOneIsReal", "1", "1", "0.125", real("-0.854", "-0.146")},
        QuadraticCase{"DoubleRoot", "1", "2", "1", real("-1.0", "-1.0")},
        QuadraticCase{"LargeRootScientific", "1", "-20000000", "0", real("0.0", "2.00E+7")},
        QuadraticCase{"LargeNegativeRootFixed", "1", "20000000", "0", real("-20000000.0", "0.0")},
        QuadraticCase{"ComplexPair", "1", "1", "1", complex("-.5+.866 i", "-.5-.866 i")},
        QuadraticCase{"NegativeLeadingCoefficient", "-1", "-1", "-1",
                      complex("-.5+.866 i", "-.5-.866 i")},
        QuadraticCase{"WholeParts", "1", "2", "5", complex("-1.+2. i", "-1.-2. i")},
        QuadraticCase{"LargeImaginaryPart", "1", "2", "100000001",
                      complex("-1.+1.0E+4 i", "-1.-10000. i")},
        // An imaginary part of about 0.0003 rounds to zero; both roots keep their own sign.
        QuadraticCase{"TinyImaginaryPartKeepsItsSign", "1", "2", "1.0000001",
                      complex("-1.+. i", "-1.-. i")},
        QuadraticCase{"TinyImaginaryPartOfAZeroRealPart", "1", "0", "0.0000001",
                      complex(".+. i", ".-. i")},
        QuadraticCase{"DiscriminantOverflowsNegative", "1E200", "0", "1E200",
                      complex("Out of range", "Out of range")},
        // 4 x a = 2E308 leaves the range before the product with c could bring it back.
        QuadraticCase{"FourTimesAOverflowsFirst", "5E307", "0", "0.1",
                      complex("Out of range", "Out of range")},
        QuadraticCase{"DiscriminantUndefined", "1E200", "1E200", "1E200",
                      QuadraticTexts{"Out of range", "Out of range", "Out of range"}},
        QuadraticCase{"ZeroA", "0", "2", "1", NotQuadratic},
        QuadraticCase{"AllEmpty", "", "", "", NotQuadratic}),
    NameOf);

} // namespace
} // namespace quantera::algebra
