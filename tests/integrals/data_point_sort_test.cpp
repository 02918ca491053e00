/*
 * Runs sortByX on short lists whose whole result is fixed and on long lists checked for rising X.
 * The table rows compare complete pairs, so Y and the order of pairs with the same X count too:
 * the sort is not stable, and {1, 5}, {1, 7} comes back as {1, 7}, {1, 5}. The long lists pin down
 * less, namely order, length and the first pair.
 */
#include "integrals/data_point_sort.hpp"
#include "named_rows.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quantera::integrals {
namespace {

using named_rows::PrintTo;

struct SortCase {
    std::string name;
    std::vector<DataPoint> given;
    std::vector<DataPoint> sorted;
};

class SortByXTable : public testing::TestWithParam<SortCase> {};

TEST_P(SortByXTable, LeavesThePairsInTheProceduresOrder) {
    // The sort works in place and the parameter is const, so it gets a copy.
    std::vector<DataPoint> points = GetParam().given;
    sortByX(points);
    EXPECT_EQ(points, GetParam().sorted);
}

// The orders of equal X were traced by hand through the procedure; they are part of the result.
INSTANTIATE_TEST_SUITE_P(
    Table, SortByXTable,
    testing::Values(
        SortCase{"Empty", {}, {}}, SortCase{"SinglePair", {{5, 1}}, {{5, 1}}},
        SortCase{"Shuffled", {{3, 9}, {1, 1}, {0, 0}, {2, 4}}, {{0, 0}, {1, 1}, {2, 4}, {3, 9}}},
        SortCase{"Decreasing", {{3, 9}, {2, 4}, {1, 1}, {0, 0}}, {{0, 0}, {1, 1}, {2, 4}, {3, 9}}},
        SortCase{"AlreadySorted", {{0, 0}, {1, 1}, {2, 4}}, {{0, 0}, {1, 1}, {2, 4}}},
        SortCase{"NegativeAndFractionalX",
                 {{0.5, 1}, {-2, 2}, {-0.25, 3}, {1E6, 4}, {-1E6, 5}},
                 {{-1E6, 5}, {-2, 2}, {-0.25, 3}, {0.5, 1}, {1E6, 4}}},
        SortCase{"ThreeEqualXAmongOthers",
                 {{1, 10}, {1, 11}, {1, 12}, {0, 13}, {2, 14}},
                 {{0, 13}, {1, 12}, {1, 10}, {1, 11}, {2, 14}}},
        SortCase{"TwoPairsSameX", {{1, 5}, {1, 7}}, {{1, 7}, {1, 5}}},
        SortCase{"ThreeAllEqualX", {{0, 1}, {0, 2}, {0, 3}}, {{0, 3}, {0, 1}, {0, 2}}},
        SortCase{
            "FourAllEqualX", {{0, 1}, {0, 2}, {0, 3}, {0, 4}}, {{0, 3}, {0, 4}, {0, 1}, {0, 2}}}),
    NameOf);

// Ranges of every size up to the limit, in the orders that make a quicksort work hardest.
class SortByXLongLists : public testing::TestWithParam<int> {};

// Equal neighbours pass, since just a fall in X fails; a list of none or one has no neighbours and
// passes.
bool ascendingInX(const std::vector<DataPoint>& points) {
    for (std::size_t k = 1; k < points.size(); ++k) {
        if (points[k - 1].x > points[k].x) {
            return false;
        }
    }
    return true;
}

// For n = 7 the zigzag X values are 0, 6, 2, 4, 4, 2, 6, so it brings duplicates as well as turns.
TEST_P(SortByXLongLists, SortsDecreasingAndZigzagLists) {
    const int n = GetParam();
    std::vector<DataPoint> decreasing;
    std::vector<DataPoint> zigzag;
    for (int k = 0; k < n; ++k) {
        decreasing.push_back({static_cast<double>(n - k), static_cast<double>(k)});
        zigzag.push_back({static_cast<double>(k % 2 == 0 ? k : n - k), static_cast<double>(k)});
    }
    sortByX(decreasing);
    sortByX(zigzag);
    EXPECT_TRUE(ascendingInX(decreasing));
    EXPECT_TRUE(ascendingInX(zigzag));
    ASSERT_EQ(decreasing.size(), static_cast<std::size_t>(n));
    // X = 1 was pushed last, with Y = n - 1, so this shows that Y travelled with its X.
    EXPECT_EQ(decreasing.front(), (DataPoint{1, static_cast<double>(n - 1)}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, SortByXLongLists, testing::Values(2, 3, 7, 64, 499, 500));

} // namespace
} // namespace quantera::integrals
