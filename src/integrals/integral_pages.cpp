/*
 * Builds the two fixed descriptions from which the page window makes its pages, and finds one of
 * them by window name. The help texts are compile-time constants, except that each page's
 * instructions are joined at run time from its own first steps and a tail both share. Each
 * description is a function-local static, made on the first call and kept until the program ends,
 * so a window can hold a reference to it. The two refer to each other by object name only, so
 * building one does not build the other.
 */
#include "integrals/integral_pages.hpp"

#include <string>

namespace quantera::integrals {
namespace {

constexpr std::string_view InstructionsTitle = "Using the Integral Calculus Panel";

// Ends with a line break because the shared tail starts directly with step 4. The number 50 and
// the list (n,a,b,c) are plain text, tied by nothing to the page's entries or to hasConstantC, so
// a change to either must be repeated here.
constexpr std::string_view AlgebraicSteps =
    "1. Select one of the 50 functions to be integrated. \r\n"
    "2. Enter those constants (n,a,b,c) that are applicable to the selected function.\r\n"
    "3. Enter the upper and the lower bounds of integration to be used in computing the definite "
    "integral. \r\n";

// Differs from the algebraic steps in the number of functions, the missing c and the note on
// radians; the line breaks must still lead into step 4.
constexpr std::string_view TrigonometricSteps =
    "1. Select one of the 40 functions to be integrated. \r\n"
    "2. Enter those constants (n,a,b) that are applicable to the selected function.\r\n"
    "3. Enter the upper and the lower bounds of integration to be used in computing the definite "
    "integral. Note: all angles MUST be in RADIANS.\r\n";

// The rest of the instructions, the same on both pages.
constexpr std::string_view InstructionsTail =
    "4. Select COMPUTE INTEGRAL\r\n"
    "\r\n"
    "The value of the definite integral and the function representing the indefinite integral "
    "will then be displayed.\r\n"
    "\r\n"
    "A line graph or a table of the selected function and of the definite integral, between the "
    "upper and lower bounds, can be displayed by selecting the appropriate button.\r\n"
    "\r\n"
    "OR\r\n"
    "\r\n"
    "If you wish to integrate a data set containing X,Y points, select the YES button on the "
    "UNknown Function Panel. You can also use this option for a known function which does not "
    "appear in the integral tables; however, you must hand calculate the X,Y data from your "
    "known function before you use this option.";

// Both views are copied into strings because they are not adjacent in memory and a view cannot
// span them. The result owns its characters, so the caller has to store it before taking views of
// it.
std::string instructionsFrom(std::string_view steps) {
    return std::string(steps) + std::string(InstructionsTail);
}

constexpr std::string_view AlgebraicSymbols = "Meaning of Symbols\r\n"
                                              "\r\n"
                                              "*  means times\r\n"
                                              "/  means divided by\r\n"
                                              "e  means 2.718281828\r\n"
                                              "LN(X)  means natural logarithm of X\r\n"
                                              "SQR(X)  means square root of X\r\n"
                                              "X^n  means X to the nth power\r\n"
                                              "ATAN means ArcTangent or Inverse Tangent";

constexpr std::string_view TrigonometricSymbols = "Meaning of Symbols\r\n"
                                                  "\r\n"
                                                  "*  means times\r\n"
                                                  "/  means divided by\r\n"
                                                  "LN(X)  means natural logarithm of X\r\n"
                                                  "SQR(X)  means square root of X\r\n"
                                                  "X^n  means X to the nth power\r\n"
                                                  "SIN(X)  means sine of X\r\n"
                                                  "COS(X)  means cosine of X\r\n"
                                                  "TAN(X)  means tangent of X\r\n"
                                                  "SEC(X)  means secant of X\r\n"
                                                  "CSC(X)  means cosecant of X\r\n"
                                                  "COT(X)  means cotangent of X\r\n"
                                                  "SIN(X)^2 means square the quantity SIN(X)\r\n"
                                                  "\r\n"
                                                  "NOTE: All trigonometric angles MUST\r\n"
                                                  "be in RADIANS.";

} // namespace

const IntegralPage& algebraicPage() {
    // Declared before the page so that it is built first and destroyed last; a view of this text
    // held by the page therefore stays valid for the page's whole life.
    static const std::string instructions = instructionsFrom(AlgebraicSteps);
    // With 25 entries per column, places 0 to 24 fill the left column and the right one starts at
    // place 25.
    static const IntegralPage page{
        .objectName = AlgebraicPageName,
        .title = "Integral Calculus",
        .entries = algebraicIntegrals(),
        .entriesPerColumn = 25,
        .hasConstantC = true,
        .symbols = {page_captions::SymbolsItem, "Symbols", AlgebraicSymbols},
        .instructions = {page_captions::IntegralsItem, InstructionsTitle, instructions},
        .otherPageItem = "&Display Page 2",
        .otherPageObjectName = TrigonometricPageName,
    };
    return page;
}

const IntegralPage& trigonometricPage() {
    static const std::string instructions = instructionsFrom(TrigonometricSteps);
    // Here the right column starts at place 20. As hasConstantC is false, the window has no box
    // for c and its pointer to that box stays null.
    static const IntegralPage page{
        .objectName = TrigonometricPageName,
        .title = "Integral Calculus - Page 2",
        .entries = trigonometricIntegrals(),
        .entriesPerColumn = 20,
        .hasConstantC = false,
        .symbols = {page_captions::SymbolsItem, "Symbols", TrigonometricSymbols},
        .instructions = {page_captions::IntegralsItem, InstructionsTitle, instructions},
        .otherPageItem = "&Display Page 1",
        .otherPageObjectName = AlgebraicPageName,
    };
    return page;
}

// Taking both addresses builds any page not yet made, even when the first one matches. The pointer
// returned refers to a static, so it stays valid and must not be deleted.
const IntegralPage* findIntegralPage(WindowName objectName) {
    for (const IntegralPage* page : {&algebraicPage(), &trigonometricPage()}) {
        if (page->objectName == objectName) {
            return page;
        }
    }
    return nullptr;
}

} // namespace quantera::integrals
