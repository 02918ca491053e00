/*
 * Checks the two unit tables themselves: their sizes, the index ranges of their groups, and the
 * rules that conversion and group lookup rely on. The first tests compare the groups with literal
 * lists, and the later ones walk both tables or probe the edges of the ranges. Inserting or moving
 * a unit shifts the indexes after it, so the expected ranges here must change with it.
 */
#include "conversions/units.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quantera::conversions {
namespace {

// Copies the groups into a vector so that EXPECT_EQ can compare them with the expected list in one
// step.
std::vector<UnitGroup> groupsOf(const UnitTable& table) {
    return {table.groups.begin(), table.groups.end()};
}

TEST(UnitTables, PageOneHoldsLengthWeightAreaAndVolume) {
    EXPECT_EQ(conversionPage1().units.size(), 37u);
    // The ranges are inclusive and leave no gaps, from 0 to 36. The middle index marks the first
    // metric unit, such as 7 for Kilometers.
    const std::vector<UnitGroup> expected{
        {"L E N G T H", 0, 7, 10},
        {"W E  I G H T", 11, 15, 18},
        {"A R E A", 19, 24, 26},
        {"V O L U M E", 27, 34, 36},
    };
    EXPECT_EQ(groupsOf(conversionPage1()), expected);
}

TEST(UnitTables, PageTwoHoldsPowerWorkAndSpeed) {
    EXPECT_EQ(conversionPage2().units.size(), 20u);
    const std::vector<UnitGroup> expected{
        {"P O W E R", 0, 3, 6},
        {"W O R K", 7, 9, 12},
        {"S P E E D", 13, 17, 19},
    };
    EXPECT_EQ(groupsOf(conversionPage2()), expected);
}

TEST(UnitTables, EveryGroupHasExactlyOneBaseUnit) {
    // The list holds pointers because an initializer list cannot hold references.
    for (const UnitTable* table : {&conversionPage1(), &conversionPage2()}) {
        for (const UnitGroup& group : table->groups) {
            int baseUnits = 0;
            for (int index = group.first; index <= group.last; ++index) {
                baseUnits += table->units[index].rule == UnitRule::Base ? 1 : 0;
            }
            EXPECT_EQ(baseUnits, 1) << group;
        }
    }
}

TEST(UnitTables, EveryUnitConvertsOneOfItselfToOne) {
    for (const UnitTable* table : {&conversionPage1(), &conversionPage2()}) {
        for (int index = 0; index < static_cast<int>(table->units.size()); ++index) {
            const Unit& unit = table->units[index];
            // No blank is added after "1." because the output label brings its own.
            const std::string line = "1." + std::string{unit.outputLabel} + "\r\n";
            EXPECT_NE(ConvertQuantity(*table, index, "1").find(line), std::string::npos)
                << unit.caption;
        }
    }
}

TEST(UnitTables, GroupOfUnitFollowsTheRanges) {
    const UnitTable& page1 = conversionPage1();
    EXPECT_EQ(groupOfUnit(page1, 10).heading, "L E N G T H");
    EXPECT_EQ(groupOfUnit(page1, 11).heading, "W E  I G H T");
    EXPECT_EQ(groupOfUnit(page1, 26).heading, "A R E A");
    EXPECT_EQ(groupOfUnit(page1, 27).heading, "V O L U M E");
    const UnitTable& page2 = conversionPage2();
    EXPECT_EQ(groupOfUnit(page2, 6).heading, "P O W E R");
    EXPECT_EQ(groupOfUnit(page2, 7).heading, "W O R K");
    EXPECT_EQ(groupOfUnit(page2, 19).heading, "S P E E D");
    // An index outside the table yields the first group, matching the fallback in ConvertQuantity.
    EXPECT_EQ(groupOfUnit(page2, 99).heading, "P O W E R");
}

} // namespace
} // namespace quantera::conversions
