#pragma once
// The unit catalogue of the two conversion pages and the conversion that turns one quantity
// into a text block for every unit of its group.
//
// Flow: selected unit + entry text -> EntryNumber -> the group's base unit (by the selected
// unit's rule) -> every unit of the group (by its own rule) -> PatternText lines. The factors
// are fixed decimal constants, several of them shortened on purpose: results must show the
// digits these factors give, not those of exact unit ratios.

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace quantera::conversions {

// How a quantity in a unit reaches the group's base unit: base = q * factor (Times),
// base = q / factor (DividedBy) or base = q (Base). Values return the opposite way.
enum class UnitRule { Base, Times, DividedBy };

struct Unit {
    std::string_view caption;
    UnitRule rule;
    double factor;
    std::string_view outputLabel;
};

// A contiguous range of units meeting in one base unit. Its U.S. units come first and fill
// the left column of the page; the metric ones from firstMetric on fill the right column.
struct UnitGroup {
    std::string_view heading;
    int first;
    int firstMetric;
    int last;

    friend bool operator==(const UnitGroup&, const UnitGroup&) = default;
    friend std::ostream& operator<<(std::ostream& out, const UnitGroup& group) {
        return out << "UnitGroup{\"" << group.heading << "\", " << group.first << ", "
                   << group.firstMetric << ", " << group.last << "}";
    }
};

struct UnitTable {
    std::span<const Unit> units;
    std::span<const UnitGroup> groups;
};

// Length, weight, area and volume.
const UnitTable& conversionPage1();
// Power, work and speed.
const UnitTable& conversionPage2();

// The group holding the unit at index; an index outside the table counts as unit 0, the unit
// a page converts when nothing is selected.
const UnitGroup& groupOfUnit(const UnitTable& table, int index);

// The result block: the entry text as typed, the selected unit's caption and " =", an empty
// line, then one line per unit of the group. Every line ends with "\r\n".
std::string ConvertQuantity(const UnitTable& table, int selectedIndex, std::string_view entryText);

} // namespace quantera::conversions
