/*
 * Holds the wording of the summary help and of the About message, with CR LF line breaks. The
 * counts and limits in the summary are plain text, so a change to a calculator has to be carried
 * over here by hand.
 */
#include "shell/shell_texts.hpp"

#include "shell/program_identity.hpp"

namespace quantera {

// A const object at namespace scope is local to its source file by default; the extern declaration
// in the included header is what lets other files link to it.
const HelpText SummaryHelp{
    "&Summary of Options", "Summary",
    "INTEGRAL CALCULUS: Calculates the definite integral from one of 90 "
    "selectable functions. The user chooses the upper and lower bounds. "
    "Also displays the indefinite integral. Line graphs of the function "
    "and of the definite integral can be displayed.\r\n"
    "Integrals from Data Points: Determines the approximate definite integral from X,Y "
    "data, supplied by the user, using trapezoidal integration. Line graphs "
    "of the data and of the definite integral can be displayed.\r\n"
    "ADVANCED ALGEBRA: "
    "(1) Sum of the First N Numbers, (2) N Factorial, (3) Permutations & Combinations, "
    "(4) Progressions, (5) Quadratic Equations, (6) Linear Equations, (7) Binomial "
    "Expansion.\r\n"
    "GEOMETRY/TRIGONOMETRY: Determines areas of 9 plane figures, volumes and "
    "surface areas of 7 solid figures, area of an irregular polygon, "
    "and parts of a triangle.\r\n"
    "RANDOM NUMBERS: Generates tables of up to 2000 random numbers between any desired "
    "bounds. Either integer or decimal values may be displayed/printed.\r\n"
    "U.S. and METRIC CONVERSIONS: Converts 11 units of length, 8 of weight, 8 of area, "
    "10 of volume, 7 of power, 6 of work, and 7 of speed to the other units in the "
    "applicable group."};

std::string aboutText() {
    // The adjacent literals join into one character array; turning ProgramRelease into a
    // std::string is what lets + append it.
    return "Quantera+ for Windows\r\n"
           "Version 1.3\r\n"
           "\r\n"
           "A mathematics workbook of calculators for\r\n"
           "integrals, algebra, geometry, random numbers\r\n"
           "and unit conversions.\r\n"
           "\r\n"
           "Program release " +
           std::string(ProgramRelease);
}

} // namespace quantera
