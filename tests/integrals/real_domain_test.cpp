// Where the integrands are real: the shapes of the radicands, and the rule of every row whose
// integrand takes a root, a logarithm or a fractional power.

#include "integral_test_support.hpp"
#include "integrals/real_domain.hpp"
#include "named_rows.hpp"

#include <cmath>
#include <numbers>
#include <set>
#include <string>

namespace quantera::integrals {
namespace {

using named_rows::PrintTo;

// The nearest double lies slightly below the true pi, so SIN of it is about 1.2e-16 and not
// negative. The case that runs from 0 to Pi relies on being on that side.
constexpr double Pi = std::numbers::pi;

// A domain, an interval and the expected answer. The domain is stored ready-made, so these cases
// test its geometry apart from the rows of the tables.
struct ShapeCase {
    std::string name;
    RealDomain domain;
    // Neither bound is called lower, because the two may come in either order: the line X is tried
    // from 0 to 2 and from 2 to 0 with the same answer.
    double bound1;
    double bound2;
    bool covers;
};

class RealDomainShapes : public testing::TestWithParam<ShapeCase> {};

// Compares with the expected answer instead of asserting true, so a domain that is too wide fails
// as surely as one that is too narrow.
TEST_P(RealDomainShapes, CoverTheBoundsWhereTheRadicandIsNotNegative) {
    const ShapeCase& row = GetParam();
    EXPECT_EQ(row.domain.covers(row.bound1, row.bound2), row.covers);
}

// Coefficients come in rising powers, c0 + c1 X + c2 X^2. So polynomial(1, 2, 0) is 1 + 2X, with
// its root at -0.5, and polynomial(4, 0, -1) opens downwards between -2 and 2.
RealDomain polynomial(double c0, double c1, double c2) {
    return RealDomain::wherePolynomialNotNegative(c0, c1, c2);
}

// Zero counts as covered, since its root is real. The roots of the lines, -0.5 and 0.5, are exact
// in binary, so the radicand there is exactly 0; at -0.75 the first line is already -0.5. Checking
// both ends is enough for a line or a downward parabola, but an upward one can be positive at both
// ends and negative between them, which is why so many cases move the interval around the vertex.
INSTANTIATE_TEST_SUITE_P(
    Polynomials, RealDomainShapes,
    testing::Values(
        ShapeCase{"XFromZero", polynomial(0, 1, 0), 0, 2, true},
        ShapeCase{"XBelowZero", polynomial(0, 1, 0), -0.5, 2, false},
        ShapeCase{"XBoundsInEitherOrder", polynomial(0, 1, 0), 2, 0, true},
        ShapeCase{"RisingLineZeroAtTheLowerBound", polynomial(1, 2, 0), -0.5, 1, true},
        ShapeCase{"RisingLineBelowZeroAtTheLowerBound", polynomial(1, 2, 0), -0.75, 1, false},
        ShapeCase{"FallingLineZeroAtTheUpperBound", polynomial(1, -2, 0), -3, 0.5, true},
        ShapeCase{"FallingLineBelowZeroPastIt", polynomial(1, -2, 0), 0, 0.75, false},
        ShapeCase{"ConstantBelowZero", polynomial(-1, 0, 0), 0, 1, false},
        // 4 - X^2
        ShapeCase{"SquareDifferenceWithinItsRoots", polynomial(4, 0, -1), -2, 2, true},
        ShapeCase{"SquareDifferenceBeyondItsRoot", polynomial(4, 0, -1), 1, 3, false},
        ShapeCase{"SquareDifferenceBelowItsRoot", polynomial(4, 0, -1), -2.5, 0, false},
        ShapeCase{"NegativeQuadraticOpeningDownwards", polynomial(-1, 0, -1), -1, 1, false},
        // X^2 - 1 is 0.5625 at -1.25 and 2375.5625 at 48.75, but -1 at its vertex 0.
        ShapeCase{"QuadraticDipsBetweenTheBounds", polynomial(-1, 0, 1), -1.25, 48.75, false},
        ShapeCase{"QuadraticRightOfItsDip", polynomial(-1, 0, 1), 1.25, 48.75, true},
        ShapeCase{"QuadraticLeftOfItsDip", polynomial(-1, 0, 1), -48.75, -1, true},
        ShapeCase{"QuadraticDipsAtABound", polynomial(-1, 0, 1), 0, 3, false},
        // (X - 1)(X - 2) is 2 at 0 and at 3, -0.25 at its vertex 1.5.
        ShapeCase{"QuadraticDipsOffTheMiddle", polynomial(2, -3, 1), 0, 3, false},
        ShapeCase{"QuadraticBesideAnOffCentreDip", polynomial(2, -3, 1), 2, 5, true},
        ShapeCase{"QuadraticAboveZero", polynomial(1, 0, 1), -5, 5, true},
        // (X - 1)^2 touches zero at its vertex, where its root is 0 and real.
        ShapeCase{"QuadraticTouchingZero", polynomial(1, -2, 1), -5, 5, true}),
    NameOf);

// The sign at the two ends does not settle these cases, because a negative half turn can lie
// between two positive ends. The interval has to fit into a single positive half turn, which may
// be a later one than the first. From 3 to 3.3 the sine goes from 0.14 to -0.16, so that interval
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Periodic, RealDomainShapes,
    testing::Values(
        ShapeCase{"SineWithinHalfATurn", RealDomain::whereSineNotNegative(), 0.5, 3, true},
        ShapeCase{"SineFromZeroToPi", RealDomain::whereSineNotNegative(), 0, Pi, true},
        // SIN(0.5 + 2 pi) = SIN(0.5) > 0, but the bounds hold 3/2 pi, where SIN is -1.
        ShapeCase{"SineOverANegativeHalfTurn", RealDomain::whereSineNotNegative(), 0.5,
                  0.5 + 2 * Pi, false},
        ShapeCase{"SinePastPi", RealDomain::whereSineNotNegative(), 3, 3.3, false},
        // [6.3, 9.4] lies within [2 pi, 3 pi].
        ShapeCase{"SineWithinTheNextPositiveHalfTurn", RealDomain::whereSineNotNegative(), 6.3, 9.4,
                  true},
        ShapeCase{"SineBelowZero", RealDomain::whereSineNotNegative(), -3, -0.5, false},
        ShapeCase{"CosineWithinHalfATurn", RealDomain::whereCosineNotNegative(), -1.5, 1.5, true},
        // COS(1) and COS(5.5) are positive, COS(pi) is -1.
        ShapeCase{"CosineOverANegativeHalfTurn", RealDomain::whereCosineNotNegative(), 1, 5.5,
                  false},
        // [4.8, 7.7] lies within [3/2 pi, 5/2 pi].
        ShapeCase{"CosineWithinTheNextPositiveHalfTurn", RealDomain::whereCosineNotNegative(), 4.8,
                  7.7, true},
        ShapeCase{"CosineBelowZero", RealDomain::whereCosineNotNegative(), 2, 2.5, false}),
    NameOf);

// The distance between the first two bounds is 2e308, beyond the largest double of about 1.8e308,
// so the answer must not depend on a finite width.
INSTANTIATE_TEST_SUITE_P(Whole, RealDomainShapes,
                         testing::Values(ShapeCase{"EverywhereCoversAnything",
                                                   RealDomain::everywhere(), -1e308, 1e308, true},
                                         ShapeCase{"NowhereCoversNothing", RealDomain::nowhere(), 0,
                                                   1, false}),
                         NameOf);

// A row of a table with constants and bounds, and whether its integrand is real all the way
// between them. Unlike the shapes above, these cases reach the domain through the rule stored in
// the table entry.
struct RowDomainCase {
    std::string name;
    Page page;
    std::string_view position;
    Constants constants;
    double lower;
    double upper;
    bool real;
};

// The members are filled by position, in the order n, a, b, c, so the exponent goes first.
Constants withN(double n) {
    return {n, 0, 0, 0};
}

// The exponent is the last argument but the first member, so linear(1, 2, 0.5) becomes n = 0.5, a
// = 1, b = 2. No bounds go in here; the case holds them separately.
Constants linear(double a, double b, double n = 0) {
    return {n, a, b, 0};
}

class RowDomains : public testing::TestWithParam<RowDomainCase> {};

// Works in two steps, as the entry does: the constants produce a domain, and the domain is then
// asked about the bounds. For L21 with n = 0.5, a = 1 and b = 2 that domain starts at X = -0.5, so
// -0.5 to 1 is real and -1 to 1 is not.
TEST_P(RowDomains, KnowWhereTheIntegrandIsReal) {
    const RowDomainCase& row = GetParam();
    const IntegralEntry& entry = entryAt(row.page, row.position);
    // Rows without a rule hold a null pointer here, and calling through it would be undefined, so
    // the test has to stop before the next line.
    ASSERT_NE(entry.domain, nullptr);
    EXPECT_EQ(entry.domain(row.constants).covers(row.lower, row.upper), row.real);
}

const Page A = Page::Algebraic;
const Page T = Page::Trigonometric;

// Rows with an exponent appear with a fractional and a whole n where that changes the answer:
// X^0.5 is not real from -1 to 0, while X^3 is. Domains include their end points, so L9 may start
// at 0 although LN(0) is not finite. L13 depends on the sign of a and not on the bounds. L20 uses
// a = -2 because the radicand holds a^2, which makes the limits -2 and 2 all the same.
const std::vector<RowDomainCase>& rowDomainCases() {
    static const std::vector<RowDomainCase> cases{
        {"L1_FractionalPowerOfNegativeX", A, "L1", withN(0.5), -1, 1, false},
        {"L1_FractionalPowerOfPositiveX", A, "L1", withN(0.5), 0, 1, true},
        {"L1_WholePowerOfNegativeX", A, "L1", withN(3), -1, 1, true},
        // (-2)^X is real at whole X only.
        {"L7_NegativeBase", A, "L7", linear(1, -2), 0, 20, false},
        {"L7_PositiveBase", A, "L7", linear(1, 2), 0, 20, true},
        {"L7_NegativeBaseToThePowerZero", A, "L7", linear(0, -2), 0, 20, true},
        {"L9_LogOfNegativeX", A, "L9", {}, -1, 1, false},
        {"L9_LogFromZero", A, "L9", {}, 0, 1, true},
        {"L10_LogSquaredOfNegativeX", A, "L10", {}, -2, -1, false},
        // LN(0.5) < 0 takes no power of one half.
        {"L11_FractionalPowerOfNegativeLog", A, "L11", withN(0.5), 0.5, 2, false},
        {"L11_FractionalPowerOfLogFromOne", A, "L11", withN(0.5), 1, 2, true},
        {"L11_WholePowerOfNegativeLog", A, "L11", withN(2), 0.5, 2, true},
        {"L11_WholePowerOfLogOfNegativeX", A, "L11", withN(2), -1, 2, false},
        {"L12_PowerTimesLogOfNegativeX", A, "L12", withN(2), -1, 1, false},
        {"L13_LogOfNegativeA", A, "L13", linear(-2, 0), 0, 1, false},
        {"L13_LogOfPositiveA", A, "L13", linear(2, 0), 0, 1, true},
        {"L14_LogOfNegativeX", A, "L14", {}, -2, -1, false},
        {"L18_RootWithinA", A, "L18", linear(2, 0), -2, 2, true},
        {"L18_RootBeyondA", A, "L18", linear(2, 0), 1, 3, false},
        {"L19_RootBeyondA", A, "L19", linear(2, 0), -3, 1, false},
        {"L20_RootBeyondA", A, "L20", linear(-2, 0), 1, 3, false},
        // 1 + 2X >= 0 from X = -0.5.
        {"L21_FractionalPowerFromTheRoot", A, "L21", linear(1, 2, 0.5), -0.5, 1, true},
        {"L21_FractionalPowerBelowTheRoot", A, "L21", linear(1, 2, 0.5), -1, 1, false},
        {"L21_WholePowerBelowTheRoot", A, "L21", linear(1, 2, 2), -1, 1, true},
        // 1 - X >= 0 up to X = 1.
        {"L22_FractionalPowerPastTheRoot", A, "L22", linear(1, -1, 1.5), 0, 2, false},
        {"L23_FractionalPowerPastTheRoot", A, "L23", linear(1, -1, 1.5), 0, 2, false},
        {"L24_RootPastTheRoot", A, "L24", linear(1, -1), 0, 2, false},
        {"L25_RootPastTheRoot", A, "L25", linear(1, -1), 0.5, 2, false},
        {"R10_RootUpToTheRoot", A, "R10", linear(1, -1), 0, 1, true},
        {"R10_RootPastTheRoot", A, "R10", linear(1, -1), 0, 2, false},
        {"R11_RootPastTheRoot", A, "R11", linear(1, -1), 0, 2, false},
        {"R12_RootPastTheRoot", A, "R12", linear(1, -1), 0, 2, false},
        {"R13_RootPastTheRoot", A, "R13", linear(1, -1), 0, 2, false},
        {"R14_RootPastTheRoot", A, "R14", linear(1, -1), 0, 2, false},
        {"R15_RootPastTheRoot", A, "R15", linear(1, -1), 0.5, 2, false},
        {"R19_FractionalPowerOfNegativeX", A, "R19", linear(1, 1, 0.5), -2, -1, false},
        {"R19_WholePowerOfNegativeX", A, "R19", linear(1, 1, 2), -2, -1, true},
        // X^2 - 1 dips to -1 at 0, between the bounds.
        {"R22_RootOfQuadraticDipsBetweenTheBounds", A, "R22", {0, -1, 0, 1}, -1.25, 48.75, false},
        {"R22_RootOfQuadraticBesideItsDip", A, "R22", {0, -1, 0, 1}, 1.25, 48.75, true},
        // SIN(1) and SIN(7) are positive, SIN(3/2 pi) is -1.
        {"R13_FractionalPowerOfSineOverANegativeHalfTurn", T, "R13", withN(0.5), 1, 7, false},
        {"R13_FractionalPowerOfSineWithinHalfATurn", T, "R13", withN(0.5), 0.5, 3, true},
        {"R13_WholePowerOfSine", T, "R13", withN(2), 1, 7, true},
        // COS(1) and COS(5.5) are positive, COS(pi) is -1.
        {"R14_FractionalPowerOfCosineOverANegativeHalfTurn", T, "R14", withN(0.5), 1, 5.5, false},
        {"R14_FractionalPowerOfCosineWithinHalfATurn", T, "R14", withN(0.5), -1.5, 1.5, true},
        {"R14_WholePowerOfCosine", T, "R14", withN(3), 1, 5.5, true},
    };
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Rows, RowDomains, testing::ValuesIn(rowDomainCases()), NameOf);

// Lists the entries that carry a rule. The page letter goes in front because both tables have
// positions such as R13, which would otherwise merge in the set.
std::set<std::string> positionsWithADomain() {
    std::set<std::string> positions;
    for (const Page page : {A, T}) {
        for (const IntegralEntry& entry : rowsOf(page)) {
            if (entry.domain != nullptr) {
                // The position is turned into a std::string before it is joined to the prefix, and
                // the set then owns its text.
                positions.insert((page == A ? "A " : "T ") + std::string(entry.position));
            }
        }
    }
    return positions;
}

// Builds its strings with the same prefixes as the function above, so the results can be compared.
// Several cases for one position leave a single element.
std::set<std::string> positionsTested() {
    std::set<std::string> positions;
    for (const RowDomainCase& row : rowDomainCases()) {
        positions.insert((row.page == A ? "A " : "T ") + std::string(row.position));
    }
    return positions;
}

// Every row with a root, a logarithm of X or a power that a negative base can meet.
TEST(RowDomains, AreThoseOfTheRowsWithRootsLogarithmsAndFractionalPowers) {
    // Written out by hand as a third list, 24 positions of one page and 2 of the other. Comparing
    // the table with the cases alone would not notice a rule and its cases disappearing together.
    const std::set<std::string> expected{
        "A L1",  "A L7",  "A L9",  "A L10", "A L11", "A L12", "A L13", "A L14", "A L18",
        "A L19", "A L20", "A L21", "A L22", "A L23", "A L24", "A L25", "A R10", "A R11",
        "A R12", "A R13", "A R14", "A R15", "A R19", "A R22", "T R13", "T R14"};
    // Fails when a listed row has lost its rule or an unlisted row has gained one. The next line
    // asks the same of the cases, so a new rule needs both an entry in this list and at least one
    // case.
    EXPECT_EQ(positionsWithADomain(), expected);
    EXPECT_EQ(positionsTested(), expected);
}

} // namespace
} // namespace quantera::integrals
