/*
 * Binds each calculator's captions and box names to the function that computes it. A small wrapper
 * per calculator picks the entry texts by index, calls the algebra function and passes the outcome
 * to `listed`, which flattens a result struct into a plain list of texts or lets a refusal
 * through. The index order in a wrapper, the order of a row's `entries`, the order in its `listed`
 * overload and the order of its `results` depend on each other by position alone, so a change to
 * one needs the same change in its partner.
 */
#include "algebra/calculator_table.hpp"

#include "algebra/counting.hpp"
#include "algebra/progressions.hpp"
#include "algebra/quadratic.hpp"

#include <variant>

namespace quantera::algebra {
namespace {

using Texts = std::vector<std::string>;

// A single text becomes a list of one, so that the sum and the factorial fit the same result type
// as calculators with several fields.
Texts listed(const std::string& text) {
    return {text};
}
Texts listed(const CountingTexts& texts) {
    return {texts.permutations, texts.combinations};
}
Texts listed(const ProgressionTexts& texts) {
    return {texts.lastTerm, texts.sum};
}
// The order must match the `results` of the quadratic row: `FirstRoot`, `SecondRoot`, then
// `RootKind`. A swap would still compile, as all three are strings, and would put the texts in the
// wrong fields.
Texts listed(const QuadraticTexts& texts) {
    return {texts.firstRoot, texts.secondRoot, texts.kind};
}

// Overload resolution on `Result` picks the flattening function above. Those overloads must stay
// above this template: `std::string` belongs to namespace std, so an overload for it declared
// further down would not be found.
template <class Result> CalculatorTexts listed(const Outcome<Result>& outcome) {
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        // The refusal is passed on unchanged, so its message, title and icon reach the caller as
        // the algebra function chose them.
        return *refusal;
    }
    return listed(std::get<Result>(outcome));
}

// `e[0]` is the upper value and `e[1]` the lower, as in the row's entries. The wrappers index
// without a bounds check, so the caller must pass one text for each entry of the row, empty boxes
// included.
CalculatorTexts sum(const Texts& e) {
    return listed(sumOfNumbersText(e[0], e[1]));
}
CalculatorTexts factorial(const Texts& e) {
    return listed(factorialText(e[0]));
}
CalculatorTexts counting(const Texts& e) {
    return listed(permutationCombinationTexts(e[0], e[1]));
}
CalculatorTexts arithmetic(const Texts& e) {
    // The three texts go on in entry order: first term, common difference, number of terms.
    return listed(arithmeticProgressionTexts({e[0], e[1], e[2]}));
}
CalculatorTexts geometric(const Texts& e) {
    return listed(geometricProgressionTexts({e[0], e[1], e[2]}));
}
CalculatorTexts quadratic(const Texts& e) {
    return listed(quadraticRootTexts({e[0], e[1], e[2]}));
}

} // namespace

std::span<const Calculator> calculators() {
    // Built on the first call and kept until the program ends, which is what keeps the returned
    // span valid. The ampersand moves one letter along "Process" from row to row, giving the
    // mnemonics P, R, O, C, E and S, so no two Process buttons share a key. Both progression rows
    // name the same cell, spans and panel, and so stand side by side. Designated initialisers must
    // follow the member order of the structs.
    static const std::vector<Calculator> calculators{
        {.caption = "Sum of First N Numbers",
         .entries = {{.caption = "Upper Value", .objectName = "SumUpper"},
                     {.caption = "Lower Value", .objectName = "SumLower", .initialText = "1"}},
         .button = "&Process",
         .buttonName = "SumProcess",
         .results = {{.caption = "SUM =", .accessibleName = "SUM =", .objectName = "SumResult"}},
         .compute = &sum,
         .place = {.row = 0, .column = 0}},
        {.caption = "N Factorial",
         .entries = {{.caption = "Value of N", .objectName = "FactorialN"}},
         .button = "P&rocess",
         .buttonName = "FactorialProcess",
         .results =
             {{.caption = "N! =", .accessibleName = "N! =", .objectName = "FactorialResult"}},
         .compute = &factorial,
         .place = {.row = 0, .column = 1}},
        {.caption = "Permutations/Combinations",
         .entries = {{.caption = "Total Number of Objects (N)", .objectName = "CountingN"},
                     {.caption = "No. of Objects in Subgroup (R)", .objectName = "CountingR"}},
         .button = "Pr&ocess",
         .buttonName = "CountingProcess",
         .results = {{.caption = "Permutations =",
                      .accessibleName = "Permutations =",
                      .objectName = "Permutations"},
                     {.caption = "Combinations =",
                      .accessibleName = "Combinations =",
                      .objectName = "Combinations"}},
         .compute = &counting,
         .place = {.row = 0, .column = 2, .columnSpan = 2},
         .resultCharacters = 22}, // " 8.68331761881189E+36"
        {.caption = "Arithmetic",
         .entries = {{.caption = "First Term", .objectName = "ArithmeticFirst"},
                     {.caption = "Common Difference", .objectName = "ArithmeticDifference"},
                     {.caption = "Number of Terms", .objectName = "ArithmeticCount"}},
         .button = "Pro&cess",
         .buttonName = "ArithmeticProcess",
         .results =
             {{.caption = "Last Term=",
               .accessibleName = "Last Term=",
               .objectName = "ArithmeticLast"},
              {.caption = "SUM =", .accessibleName = "SUM =", .objectName = "ArithmeticSum"}},
         .compute = &arithmetic,
         .place = {.row = 1, .column = 0, .rowSpan = 2, .columnSpan = 2, .panel = "Progressions"}},
        {.caption = "Geometric",
         .entries = {{.caption = "First Term", .objectName = "GeometricFirst"},
                     {.caption = "Common Ratio", .objectName = "GeometricRatio"},
                     {.caption = "Number of Terms", .objectName = "GeometricCount"}},
         .button = "Proc&ess",
         .buttonName = "GeometricProcess",
         .results = {{.caption = "Last Term=",
                      .accessibleName = "Last Term=",
                      .objectName = "GeometricLast"},
                     {.caption = "SUM =", .accessibleName = "SUM =", .objectName = "GeometricSum"}},
         .compute = &geometric,
         .place = {.row = 1, .column = 0, .rowSpan = 2, .columnSpan = 2, .panel = "Progressions"}},
        {.caption = "Quadratic Equations",
         .heading = "Coefficients:",
         .entries = {{.caption = "A =", .objectName = "QuadraticA"},
                     {.caption = "B =", .objectName = "QuadraticB"},
                     {.caption = "C =", .objectName = "QuadraticC"}},
         .button = "Proce&ss",
         .buttonName = "QuadraticProcess",
         .results = {{.caption = "Roots:", .accessibleName = "Roots:", .objectName = "FirstRoot"},
                     {.accessibleName = "Second root", .objectName = "SecondRoot"},
                     {.accessibleName = "Kind of roots",
                      .objectName = "RootKind",
                      .look = ResultLook::KindOfRoots}},
         .compute = &quadratic,
         .place = {.row = 1, .column = 2, .rowSpan = 2}},
    };
    // The vector converts to a span over its own elements, so callers share this one table and
    // nothing is copied.
    return calculators;
}

} // namespace quantera::algebra
