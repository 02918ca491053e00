/*
 * Holds the wording of the help messages and ties each text to a menu caption and a message title.
 * The texts are private to this file; other code reaches them through the two exported tables at
 * the end.
 */
#include "algebra/help_texts.hpp"

namespace quantera::algebra {
namespace {

// Names the upper bound first, as the sum calculator's entries do.
constexpr std::string_view SumHelp =
    "Computes the sum of the first N numbers between any two bounds. "
    "For example to determine the sum of 12+13+14+15+...+98+99+100, "
    "enter 100 as the upper bound and 12 as the lower bound.";

constexpr std::string_view FactorialHelp = "Calculates the factorial value for the number N (N!). ";

// The example agrees with the calculation: N = 3 and R = 2 multiply 2 by 3 for six permutations,
// and dividing by 2! leaves three combinations.
constexpr std::string_view CountingHelp =
    "This module computes the permutations and combinations of "
    " N objects taken R at a time. For example--\r\n"
    "Given three dogs, (a red dog, a black dog, "
    "and a white dog), the number of PERMUTATIONS of three [N] dogs "
    "taken two [R] at a time is six;\r\n"
    "red + black,  black + red,  red + white,  white + red,  black + white,  white + black.\r\n"
    "The number of COMBINATIONS of three dogs taken two at a time is three;\r\n"
    "red + black,  red + white,  black + white";

// One text serves both progressions, which share a panel and a single menu item.
constexpr std::string_view ProgressionsHelp =
    "Computes the Nth term (last term) and also the sum of the "
    "terms between the first and the last, for either an arithmetic "
    "or a geometric progression.\r\n\r\n"
    "For the Arithmetic Progression  a, a+d, a+2d, a+3d,... \r\n"
    "If a=5 and d=2 then enter 5 as the FIRST TERM and 2 as the "
    "COMMON DIFFERENCE.\r\n\r\n"
    "For the Geometric Progression  a, ar, ar^2, ar^3,...\r\n"
    "(The notation r^2 means r to the second power)\r\n"
    "If a=5 and r=2 then enter 5 as the FIRST TERM and 2 as the "
    "COMMON RATIO.";

constexpr std::string_view QuadraticHelp =
    "Solves for the two roots (two X values) of the equation\r\n"
    "aX^2 + bX + c = 0      (the notation X^2 means X squared)\r\n";

// The equations are written by row but entered by column, which is why the example lists the
// values again per column. Its determinant is 28, so the example has a unique solution.
constexpr std::string_view DataEntryText =
    "1. Select the quantity of unknown independent variables in the option box at the top of "
    "the window.\r\n\r\n"
    "2. For each equation, enter the value of the dependent variable, Y, and the value of each "
    "of the constants, in the colored cyan boxes. "
    "For example, if you have 3 unknowns (X1,X2,X3), then you must have 3 equations and 3 "
    "constants per equation. "
    "Given that your 3 equations are:\r\n"
    "25 = 2*X1 + 6*X2 + 3*X3\r\n"
    "12 = 4*X1 + 8*X2 + 6*X3\r\n"
    "20 = 5*X1 + 2*X2 + 4*X3\r\n"
    "You would enter 25, 12, 20 in the Y column; 2, 4, 5 in the C1 column; 6, 8, 2 in the C2 "
    "column ;"
    "and 3, 6, 4 in the C3 column.\r\n\r\n";

} // namespace

// The order counts: the window gives F1 to the first item it adds from here. "Progressions" takes
// R as its menu letter because P already belongs to "Permutations".
const std::array<HelpText, 5> AlgebraHelp{{
    {"&Sum of Numbers", "Sum of Numbers", SumHelp},
    {"&N Factorial", "N Factorial", FactorialHelp},
    {"&Permutations, Combinations", "Help", CountingHelp},
    {"P&rogressions", "Progressions", ProgressionsHelp},
    {"&Quadratic Equations", "Quadratic Equation", QuadraticHelp},
}};

const HelpText DataEntryHelp{"&Data Entry", "Data Entry", DataEntryText};

} // namespace quantera::algebra
