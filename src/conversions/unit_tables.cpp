/*
 * Defines the units and groups of both conversion pages as constant arrays and hands them out as
 * two UnitTables. A unit's position in its array is its identity: the groups refer to units by
 * index ranges, and the page uses the same index for button ids and object names. Inserting or
 * moving a unit therefore means adjusting the ranges of its own group and of those after it.
 * Within a group the factors all lead to the unit marked Base: 2 Acres are 2 * 43560 = 87120
 * square feet, which is 87120 / 9 = 9680 square yards.
 */
#include "conversions/units.hpp"

#include <array>

namespace quantera::conversions {
namespace {

using enum UnitRule;

// Some output labels differ from their captions ("Tons(Metric)", "KNOTS"); both are kept
// exactly as the printed results have always shown them.
constexpr std::array<Unit, 37> page1Units{{
    {"Miles", Times, 5280, " Miles"},
    {"Chains", Times, 66, " Chains"},
    {"Rods", Times, 16.5, " Rods"},
    {"Fathoms", Times, 6, " Fathoms"},
    {"Yards", Times, 3, " Yards"},
    {"Feet", Base, 1, " Feet"},
    {"Inches", DividedBy, 12, " Inches"},
    {"Kilometers", Times, 3280, " Kilometers"},
    {"Meters", Times, 3.28, " Meters"},
    {"Centimeters", Times, 0.0328, " Centimeters"},
    {"Millimeters", Times, 0.00328, " Millimeters"},
    {"Tons", Times, 2000, " Tons"},
    {"Pounds", Base, 1, " Pounds"},
    {"Ounces", DividedBy, 16, " Ounces"},
    {"Grains", Times, 0.0001429, " Grains"},
    {"Tons (Metric)", Times, 2205, " Tons(Metric)"},
    {"Kilograms", Times, 2.205, " Kilograms"},
    {"Grams", Times, 0.002205, " Grams"},
    {"Milligrams", Times, 0.000002205, " Milligrams"},
    {"Square Miles", Times, 27878400, " Square Miles"},
    {"Acres", Times, 43560, " Acres"},
    {"Square Yards", Times, 9, " Square Yards"},
    {"Square Feet", Base, 1, " Square Feet"},
    {"Square Inches", DividedBy, 144, " Square Inches"},
    {"Square Kilometers", Times, 10758400, " Square Kilometers"},
    {"Square Meters", Times, 10.7584, " Square Meters"},
    {"Square Centimeters", Times, 0.00107584, " Square Centimeters"},
    {"Cubic Yards", Times, 27, " Cubic Yards"},
    {"Cubic Feet", Base, 1, " Cubic Feet"},
    {"Gallons", Times, 0.1337, " Gallons"},
    {"Quarts", Times, 0.033425, " Quarts"},
    {"Pints", Times, 0.0167125, " Pints"},
    {"Ounces (Fluid)", Times, 0.0010445, " Ounces(Fluid)"},
    {"Cubic Inches", Times, 0.0005787, " Cubic Inches"},
    {"Cubic Meters", Times, 35.28755, " Cubic Meters"},
    {"Liters", Times, 0.03528755, " Liters"},
    {"Cubic Centimeters", Times, 0.00003528755, " Cubic Centimeters"},
}};

// The weight heading has always had two blanks between E and I.
constexpr std::array<UnitGroup, 4> page1Groups{{
    {"L E N G T H", 0, 7, 10},
    {"W E  I G H T", 11, 15, 18},
    {"A R E A", 19, 24, 26},
    {"V O L U M E", 27, 34, 36},
}};

// The base units are Horsepower, BTU's and Feet per Minute; a base may stand anywhere in its
// group. 10 Knots are 1013.3333 feet per minute, and divided by 88 that is about 11.52 miles per
// hour. The array size must match the list: too small a size does not compile, but too large a one
// quietly leaves blank units with factor 0 at the end.
constexpr std::array<Unit, 20> page2Units{{
    {"Horsepower", Base, 1, " Horsepower"},
    {"BTU's per Minute", Times, 0.023579344, " BTU's/Minute"},
    {"Foot-LBS per Sec.", Times, 0.001818181818, " Foot-LBS/Sec."},
    {"Kilowatts", Times, 1.3422819, " Kilowatts"},
    {"Horsepower (Metric)", Times, 0.986363636, " Horsepower(Metric)"},
    {"Kilogram-Cal. per Min.", Times, 0.093582887, " KG-CAL/Minute"},
    {"Joules per Second", Times, 0.0013422819, " Joules/Sec."},
    {"BTU's", Base, 1, " BTU's"},
    {"Foot-LBS.", Times, 0.00128485, " Foot-LBS."},
    {"Kilowatt-Hours", Times, 3412.97, " Kilowatt-Hours"},
    {"Kilogram-Calories", Times, 3.969, " KG-Calories"},
    {"Kilogram-Meters", Times, 0.009297259, " KG-Meters"},
    {"Joules", Times, 0.000948047, " Joules"},
    {"Knots", Times, 101.33333, " KNOTS"},
    {"Miles per Hour", Times, 88, " Miles/Hour"},
    {"Feet per Minute", Base, 1, " Feet/Minute"},
    {"Feet per Second", Times, 60, " Feet/Second"},
    {"Kilometers per Hour", Times, 54.666667, " Kilometers/Hour"},
    {"Meters per Minute", Times, 3.28, " Meters/Minute"},
    {"Meters per Second", Times, 196.8, " Meters/Second"},
}};

// Horsepower, BTU and foot-pound units stand left, the metric and electrical ones right.
constexpr std::array<UnitGroup, 3> page2Groups{{
    {"P O W E R", 0, 3, 6},
    {"W O R K", 7, 9, 12},
    {"S P E E D", 13, 17, 19},
}};

// A UnitTable only points at the arrays, which is sound because they last as long as the program.
// The groups must cover every unit without gaps or overlaps, here 0 to 36.
constexpr UnitTable page1{page1Units, page1Groups};
// The same holds here for units 0 to 19.
constexpr UnitTable page2{page2Units, page2Groups};

} // namespace

// A function, so that a page's row can store its address and the arrays stay private to these
// definitions.
const UnitTable& conversionPage1() {
    return page1;
}

const UnitTable& conversionPage2() {
    return page2;
}

} // namespace quantera::conversions
