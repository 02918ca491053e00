/*
 * Converts a typed quantity into a text block covering the selected unit's whole group, by way of
 * the group's base unit. With 10 Kilometers, toBase gives 10 * 3280 = 32800 feet, and fromBase
 * then gives 32800 / 5280 = 6.21 miles and 32800 * 12 = 393600 inches.
 */
#include "conversions/units.hpp"
#include "core/numbers.hpp"

namespace quantera::conversions {
namespace {

constexpr std::string_view LineBreak = "\r\n";

double toBase(const Unit& unit, double quantity) {
    switch (unit.rule) {
    case UnitRule::Times:
        return quantity * unit.factor;
    case UnitRule::DividedBy:
        return quantity / unit.factor;
    case UnitRule::Base:
        break;
    }
    return quantity;
}

// Must stay the exact inverse of toBase, rule by rule. Times divides here, so its factor must not
// be zero.
double fromBase(const Unit& unit, double base) {
    switch (unit.rule) {
    case UnitRule::Times:
        return base / unit.factor;
    case UnitRule::DividedBy:
        return base * unit.factor;
    case UnitRule::Base:
        break;
    }
    return base;
}

bool inTable(const UnitTable& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < table.units.size();
}

} // namespace

const UnitGroup& groupOfUnit(const UnitTable& table, int index) {
    if (!inTable(table, index)) {
        index = 0;
    }
    for (const UnitGroup& group : table.groups) {
        if (index >= group.first && index <= group.last) {
            return group;
        }
    }
    // Reached only if the groups leave a gap between their ranges; the table needs at least one
    // group.
    return table.groups.front();
}

std::string ConvertQuantity(const UnitTable& table, int selectedIndex, std::string_view entryText) {
    if (!inTable(table, selectedIndex)) {
        selectedIndex = 0;
    }
    const Unit& selected = table.units[selectedIndex];
    const double base = toBase(selected, EntryNumber(entryText));

    std::string block{entryText};
    block.append(" ").append(selected.caption).append(" =");
    block.append(LineBreak).append(LineBreak);

    const UnitGroup& group = groupOfUnit(table, selectedIndex);
    // The selected unit is listed too, its value having gone to the base and back.
    for (int index = group.first; index <= group.last; ++index) {
        const Unit& unit = table.units[index];
        block.append(PatternText(fromBase(unit, base), patterns::Conversion));
        block.append(unit.outputLabel).append(LineBreak);
    }
    return block;
}

} // namespace quantera::conversions
