// Where the integrands have poles, and when a pole lies between two bounds.

#include "integrals/poles.hpp"

#include <gtest/gtest.h>
#include <numbers>

namespace quantera::integrals {
namespace {

using Points = std::vector<double>;

// The arguments are a, b, the power of X and the power of a + bX, so 1 + 2X has its root at -0.5.
// A power of -0.5 names no pole, since the integral up to the root still converges. Zero is listed
// before the root, and the comparison depends on that order.
TEST(PowerProductPoles, NameZeroAndTheLinearRootWherePowersReachMinusOne) {
    EXPECT_EQ(powerProductPoles(1, 2, 0, -1).points, Points{-0.5});
    EXPECT_EQ(powerProductPoles(1, 2, -1, -1).points, (Points{0, -0.5}));
    EXPECT_EQ(powerProductPoles(1, 2, -1, -0.5).points, Points{0});
    EXPECT_EQ(powerProductPoles(1, 2, 0, -0.5).points, Points{});
    EXPECT_EQ(powerProductPoles(1, 2, 2, 1.5).points, Points{});
}

// With a = 0 both factors meet at X = 0 and their powers add up.
TEST(PowerProductPoles, AddThePowersWhereTheRootIsZero) {
    // The sums are 1 - 1 = 0, which leaves no pole, 1 - 2 = -1, and -1 - 0.5 = -1.5, whose pole is
    // listed once.
    EXPECT_EQ(powerProductPoles(0, 2, 1, -1).points, Points{});
    EXPECT_EQ(powerProductPoles(0, 2, 1, -2).points, Points{0});
    EXPECT_EQ(powerProductPoles(0, 2, -1, -0.5).points, Points{0});
}

// With b = 0 the second factor is the constant 3, so its power of -5 adds no pole.
TEST(PowerProductPoles, WithoutBOnlyThePowerOfX) {
    EXPECT_EQ(powerProductPoles(3, 0, -1, -5).points, Points{0});
    EXPECT_EQ(powerProductPoles(3, 0, 1, -5).points, Points{});
}

// Coefficients run from the constant term upwards: (1, 2, 0) is 1 + 2X. A double root is listed
// twice.
TEST(QuadraticZeros, AreTheRealRoots) {
    EXPECT_EQ(quadraticZeros(-1, 0, 1), (Points{-1, 1}));
    EXPECT_EQ(quadraticZeros(1, 2, 1), (Points{-1, -1}));
    EXPECT_EQ(quadraticZeros(2, 1, 1), Points{});
    EXPECT_EQ(quadraticZeros(1, 2, 0), Points{-0.5});
    EXPECT_EQ(quadraticZeros(1, 0, 0), Points{});
}

TEST(PolesBetween, IncludeBothBoundsInEitherOrder) {
    const Poles poles{{1}};
    EXPECT_TRUE(poles.anyBetween(0, 2));
    EXPECT_TRUE(poles.anyBetween(2, 0));
    EXPECT_TRUE(poles.anyBetween(1, 3));
    EXPECT_TRUE(poles.anyBetween(0, 1));
    EXPECT_FALSE(poles.anyBetween(1.5, 3));
    EXPECT_FALSE(Poles{}.anyBetween(-1e308, 1e308));
}

// The poles lie at pi/2 + k pi. Any span wider than pi holds one, as 1000 to 1003.2 does.
TEST(PolesBetween, FindAPeriodicPoleAnywhere) {
    const Poles halfTurns = periodicPoles(std::numbers::pi / 2, std::numbers::pi);
    EXPECT_TRUE(halfTurns.anyBetween(1, 2));
    EXPECT_FALSE(halfTurns.anyBetween(-1, 1.5));
    EXPECT_TRUE(halfTurns.anyBetween(-2, -1.5));
    EXPECT_TRUE(halfTurns.anyBetween(1000, 1003.2));
    EXPECT_FALSE(halfTurns.anyBetween(2, 3));
    EXPECT_TRUE(halfTurns.anyBetween(3, 2 + std::numbers::pi));
}

} // namespace
} // namespace quantera::integrals
