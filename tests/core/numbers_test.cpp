/*
 * Shows that the unit circle's area comes out as 3.142.
 */
#include "core/numbers.hpp"

#include <gtest/gtest.h>

namespace quantera {
namespace {

TEST(PatternText, CircleAreaOfRadiusOne) {
    EXPECT_EQ(PatternText(PI * 1 * 1, patterns::CircleArea), "3.142");
}

} // namespace
} // namespace quantera
