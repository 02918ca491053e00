// Where the integrands are real: the shapes of the radicands, and the rule of every row whose
// integrand takes a root, a logarithm or a fractional power.

#include "integral_test_support.hpp"
#include "integrals/real_domain.hpp"

#include <cmath>
#include <numbers>
#include <set>
#include <string>

namespace quantera::integrals {
namespace {

constexpr double Pi = std::numbers::pi;

struct ShapeCase {
    std::string name;
    RealDomain domain;
    double bound1;
    double bound2;
    bool covers;
};

void PrintTo(const ShapeCase& row, std::ostream* out) {
    *out << row.name;
}

class RealDomainShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(RealDomainShapes, CoverTheBoundsWhereTheRadicandIsNotNegative) {
    const ShapeCase& row = GetParam();
    EXPECT_EQ(row.domain.Covers(row.bound1, row.bound2), row.covers);
}

const auto NameOf = [](const auto& info) { return info.param.name; };

RealDomain Polynomial(double c0, double c1, double c2) {
    return RealDomain::WherePolynomialNotNegative(c0, c1, c2);
}

INSTANTIATE_TEST_SUITE_P(
    Polynomials, RealDomainShapes,
    testing::Values(
        ShapeCase{"XFromZero", Polynomial(0, 1, 0), 0, 2, true},
        ShapeCase{"XBelowZero", Polynomial(0, 1, 0), -0.5, 2, false},
        ShapeCase{"XBoundsInEitherOrder", Polynomial(0, 1, 0), 2, 0, true},
        ShapeCase{"RisingLineZeroAtTheLowerBound", Polynomial(1, 2, 0), -0.5, 1, true},
        ShapeCase{"RisingLineBelowZeroAtTheLowerBound", Polynomial(1, 2, 0), -0.75, 1, false},
        ShapeCase{"FallingLineZeroAtTheUpperBound", Polynomial(1, -2, 0), -3, 0.5, true},
        ShapeCase{"FallingLineBelowZeroPastIt", Polynomial(1, -2, 0), 0, 0.75, false},
        ShapeCase{"ConstantBelowZero", Polynomial(-1, 0, 0), 0, 1, false},
        // 4 - X^2
        ShapeCase{"SquareDifferenceWithinItsRoots", Polynomial(4, 0, -1), -2, 2, true},
        ShapeCase{"SquareDifferenceBeyondItsRoot", Polynomial(4, 0, -1), 1, 3, false},
        ShapeCase{"SquareDifferenceBelowItsRoot", Polynomial(4, 0, -1), -2.5, 0, false},
        ShapeCase{"NegativeQuadraticOpeningDownwards", Polynomial(-1, 0, -1), -1, 1, false},
        // X^2 - 1 is 0.5625 at -1.25 and 2375.5625 at 48.75, but -1 at its vertex 0.
        ShapeCase{"QuadraticDipsBetweenTheBounds", Polynomial(-1, 0, 1), -1.25, 48.75, false},
        ShapeCase{"QuadraticRightOfItsDip", Polynomial(-1, 0, 1), 1.25, 48.75, true},
        ShapeCase{"QuadraticLeftOfItsDip", Polynomial(-1, 0, 1), -48.75, -1, true},
        ShapeCase{"QuadraticDipsAtABound", Polynomial(-1, 0, 1), 0, 3, false},
        // (X - 1)(X - 2) is 2 at 0 and at 3, -0.25 at its vertex 1.5.
        ShapeCase{"QuadraticDipsOffTheMiddle", Polynomial(2, -3, 1), 0, 3, false},
        ShapeCase{"QuadraticBesideAnOffCentreDip", Polynomial(2, -3, 1), 2, 5, true},
        ShapeCase{"QuadraticAboveZero", Polynomial(1, 0, 1), -5, 5, true},
        // (X - 1)^2 touches zero at its vertex, where its root is 0 and real.
        ShapeCase{"QuadraticTouchingZero", Polynomial(1, -2, 1), -5, 5, true}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(
    Periodic, RealDomainShapes,
    testing::Values(
        ShapeCase{"SineWithinHalfATurn", RealDomain::WhereSineNotNegative(), 0.5, 3, true},
        ShapeCase{"SineFromZeroToPi", RealDomain::WhereSineNotNegative(), 0, Pi, true},
        // SIN(0.5 + 2 pi) = SIN(0.5) > 0, but the bounds hold 3/2 pi, where SIN is -1.
        ShapeCase{"SineOverANegativeHalfTurn", RealDomain::WhereSineNotNegative(), 0.5,
                  0.5 + 2 * Pi, false},
        ShapeCase{"SinePastPi", RealDomain::WhereSineNotNegative(), 3, 3.3, false},
        // [6.3, 9.4] lies within [2 pi, 3 pi].
        ShapeCase{"SineWithinTheNextPositiveHalfTurn", RealDomain::WhereSineNotNegative(), 6.3, 9.4,
                  true},
        ShapeCase{"SineBelowZero", RealDomain::WhereSineNotNegative(), -3, -0.5, false},
        ShapeCase{"CosineWithinHalfATurn", RealDomain::WhereCosineNotNegative(), -1.5, 1.5, true},
        // COS(1) and COS(5.5) are positive, COS(pi) is -1.
        ShapeCase{"CosineOverANegativeHalfTurn", RealDomain::WhereCosineNotNegative(), 1, 5.5,
                  false},
        // [4.8, 7.7] lies within [3/2 pi, 5/2 pi].
        ShapeCase{"CosineWithinTheNextPositiveHalfTurn", RealDomain::WhereCosineNotNegative(), 4.8,
                  7.7, true},
        ShapeCase{"CosineBelowZero", RealDomain::WhereCosineNotNegative(), 2, 2.5, false}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(Whole, RealDomainShapes,
                         testing::Values(ShapeCase{"EverywhereCoversAnything",
                                                   RealDomain::Everywhere(), -1e308, 1e308, true},
                                         ShapeCase{"NowhereCoversNothing", RealDomain::Nowhere(), 0,
                                                   1, false}),
                         NameOf);

struct RowDomainCase {
    std::string name;
    Page page;
    std::string_view position;
    Constants constants;
    double lower;
    double upper;
    bool real;
};

void PrintTo(const RowDomainCase& row, std::ostream* out) {
    *out << row.name;
}

Constants WithN(double n) {
    return {n, 0, 0, 0};
}

Constants Linear(double a, double b, double n = 0) {
    return {n, a, b, 0};
}

class RowDomains : public testing::TestWithParam<RowDomainCase> {};

TEST_P(RowDomains, KnowWhereTheIntegrandIsReal) {
    const RowDomainCase& row = GetParam();
    const IntegralEntry& entry = Row(row.page, row.position);
    ASSERT_NE(entry.domain, nullptr);
    EXPECT_EQ(entry.domain(row.constants).Covers(row.lower, row.upper), row.real);
}

const Page A = Page::Algebraic;
const Page T = Page::Trigonometric;

const std::vector<RowDomainCase>& RowDomainCases() {
    static const std::vector<RowDomainCase> cases{
        {"L1_FractionalPowerOfNegativeX", A, "L1", WithN(0.5), -1, 1, false},
        {"L1_FractionalPowerOfPositiveX", A, "L1", WithN(0.5), 0, 1, true},
        {"L1_WholePowerOfNegativeX", A, "L1", WithN(3), -1, 1, true},
        // (-2)^X is real at whole X only.
        {"L7_NegativeBase", A, "L7", Linear(1, -2), 0, 20, false},
        {"L7_PositiveBase", A, "L7", Linear(1, 2), 0, 20, true},
        {"L7_NegativeBaseToThePowerZero", A, "L7", Linear(0, -2), 0, 20, true},
        {"L9_LogOfNegativeX", A, "L9", {}, -1, 1, false},
        {"L9_LogFromZero", A, "L9", {}, 0, 1, true},
        {"L10_LogSquaredOfNegativeX", A, "L10", {}, -2, -1, false},
        // LN(0.5) < 0 takes no power of one half.
        {"L11_FractionalPowerOfNegativeLog", A, "L11", WithN(0.5), 0.5, 2, false},
        {"L11_FractionalPowerOfLogFromOne", A, "L11", WithN(0.5), 1, 2, true},
        {"L11_WholePowerOfNegativeLog", A, "L11", WithN(2), 0.5, 2, true},
        {"L11_WholePowerOfLogOfNegativeX", A, "L11", WithN(2), -1, 2, false},
        {"L12_PowerTimesLogOfNegativeX", A, "L12", WithN(2), -1, 1, false},
        {"L13_LogOfNegativeA", A, "L13", Linear(-2, 0), 0, 1, false},
        {"L13_LogOfPositiveA", A, "L13", Linear(2, 0), 0, 1, true},
        {"L14_LogOfNegativeX", A, "L14", {}, -2, -1, false},
        {"L18_RootWithinA", A, "L18", Linear(2, 0), -2, 2, true},
        {"L18_RootBeyondA", A, "L18", Linear(2, 0), 1, 3, false},
        {"L19_RootBeyondA", A, "L19", Linear(2, 0), -3, 1, false},
        {"L20_RootBeyondA", A, "L20", Linear(-2, 0), 1, 3, false},
        // 1 + 2X >= 0 from X = -0.5.
        {"L21_FractionalPowerFromTheRoot", A, "L21", Linear(1, 2, 0.5), -0.5, 1, true},
        {"L21_FractionalPowerBelowTheRoot", A, "L21", Linear(1, 2, 0.5), -1, 1, false},
        {"L21_WholePowerBelowTheRoot", A, "L21", Linear(1, 2, 2), -1, 1, true},
        // 1 - X >= 0 up to X = 1.
        {"L22_FractionalPowerPastTheRoot", A, "L22", Linear(1, -1, 1.5), 0, 2, false},
        {"L23_FractionalPowerPastTheRoot", A, "L23", Linear(1, -1, 1.5), 0, 2, false},
        {"L24_RootPastTheRoot", A, "L24", Linear(1, -1), 0, 2, false},
        {"L25_RootPastTheRoot", A, "L25", Linear(1, -1), 0.5, 2, false},
        {"R10_RootUpToTheRoot", A, "R10", Linear(1, -1), 0, 1, true},
        {"R10_RootPastTheRoot", A, "R10", Linear(1, -1), 0, 2, false},
        {"R11_RootPastTheRoot", A, "R11", Linear(1, -1), 0, 2, false},
        {"R12_RootPastTheRoot", A, "R12", Linear(1, -1), 0, 2, false},
        {"R13_RootPastTheRoot", A, "R13", Linear(1, -1), 0, 2, false},
        {"R14_RootPastTheRoot", A, "R14", Linear(1, -1), 0, 2, false},
        {"R15_RootPastTheRoot", A, "R15", Linear(1, -1), 0.5, 2, false},
        {"R19_FractionalPowerOfNegativeX", A, "R19", Linear(1, 1, 0.5), -2, -1, false},
        {"R19_WholePowerOfNegativeX", A, "R19", Linear(1, 1, 2), -2, -1, true},
        // X^2 - 1 dips to -1 at 0, between the bounds.
        {"R22_RootOfQuadraticDipsBetweenTheBounds", A, "R22", {0, -1, 0, 1}, -1.25, 48.75, false},
        {"R22_RootOfQuadraticBesideItsDip", A, "R22", {0, -1, 0, 1}, 1.25, 48.75, true},
        // SIN(1) and SIN(7) are positive, SIN(3/2 pi) is -1.
        {"R13_FractionalPowerOfSineOverANegativeHalfTurn", T, "R13", WithN(0.5), 1, 7, false},
        {"R13_FractionalPowerOfSineWithinHalfATurn", T, "R13", WithN(0.5), 0.5, 3, true},
        {"R13_WholePowerOfSine", T, "R13", WithN(2), 1, 7, true},
        // COS(1) and COS(5.5) are positive, COS(pi) is -1.
        {"R14_FractionalPowerOfCosineOverANegativeHalfTurn", T, "R14", WithN(0.5), 1, 5.5, false},
        {"R14_FractionalPowerOfCosineWithinHalfATurn", T, "R14", WithN(0.5), -1.5, 1.5, true},
        {"R14_WholePowerOfCosine", T, "R14", WithN(3), 1, 5.5, true},
    };
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Rows, RowDomains, testing::ValuesIn(RowDomainCases()), NameOf);

std::set<std::string> PositionsWithADomain() {
    std::set<std::string> positions;
    for (const Page page : {A, T}) {
        for (const IntegralEntry& entry : RowsOf(page)) {
            if (entry.domain != nullptr) {
                positions.insert((page == A ? "A " : "T ") + std::string(entry.position));
            }
        }
    }
    return positions;
}

std::set<std::string> PositionsTested() {
    std::set<std::string> positions;
    for (const RowDomainCase& row : RowDomainCases()) {
        positions.insert((row.page == A ? "A " : "T ") + std::string(row.position));
    }
    return positions;
}

// Every row with a root, a logarithm of X or a power that a negative base can meet.
TEST(RowDomains, AreThoseOfTheRowsWithRootsLogarithmsAndFractionalPowers) {
    const std::set<std::string> expected{
        "A L1",  "A L7",  "A L9",  "A L10", "A L11", "A L12", "A L13", "A L14", "A L18",
        "A L19", "A L20", "A L21", "A L22", "A L23", "A L24", "A L25", "A R10", "A R11",
        "A R12", "A R13", "A R14", "A R15", "A R19", "A R22", "T R13", "T R14"};
    EXPECT_EQ(PositionsWithADomain(), expected);
    EXPECT_EQ(PositionsTested(), expected);
}

} // namespace
} // namespace quantera::integrals
