#include "algebra/calculator_table.hpp"

#include "algebra/counting.hpp"
#include "algebra/progressions.hpp"
#include "algebra/quadratic.hpp"

#include <variant>

namespace quantera::algebra {
namespace {

using Texts = std::vector<std::string>;

Texts Listed(const std::string& text) {
    return {text};
}
Texts Listed(const CountingTexts& texts) {
    return {texts.permutations, texts.combinations};
}
Texts Listed(const ProgressionTexts& texts) {
    return {texts.lastTerm, texts.sum};
}
Texts Listed(const QuadraticTexts& texts) {
    return {texts.firstRoot, texts.secondRoot, texts.kind};
}

template <class Result> CalculatorTexts Listed(const Outcome<Result>& outcome) {
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        return *refusal;
    }
    return Listed(std::get<Result>(outcome));
}

CalculatorTexts Sum(const Texts& e) {
    return Listed(SumOfNumbersText(e[0], e[1]));
}
CalculatorTexts Factorial(const Texts& e) {
    return Listed(FactorialText(e[0]));
}
CalculatorTexts Counting(const Texts& e) {
    return Listed(PermutationCombinationTexts(e[0], e[1]));
}
CalculatorTexts Arithmetic(const Texts& e) {
    return Listed(ArithmeticProgressionTexts({e[0], e[1], e[2]}));
}
CalculatorTexts Geometric(const Texts& e) {
    return Listed(GeometricProgressionTexts({e[0], e[1], e[2]}));
}
CalculatorTexts Quadratic(const Texts& e) {
    return Listed(QuadraticRootTexts({e[0], e[1], e[2]}));
}

} // namespace

std::span<const Calculator> Calculators() {
    static const std::vector<Calculator> calculators{
        {"Sum of First N Numbers",
         {},
         {{"Upper Value", "SumUpper"}, {"Lower Value", "SumLower", "1"}},
         "&Process",
         "SumProcess",
         {{"SUM =", "SUM =", "SumResult"}},
         &Sum,
         {0, 0}},
        {"N Factorial",
         {},
         {{"Value of N", "FactorialN"}},
         "P&rocess",
         "FactorialProcess",
         {{"N! =", "N! =", "FactorialResult"}},
         &Factorial,
         {0, 1}},
        {"Permutations/Combinations",
         {},
         {{"Total Number of Objects (N)", "CountingN"},
          {"No. of Objects in Subgroup (R)", "CountingR"}},
         "Pr&ocess",
         "CountingProcess",
         {{"Permutations =", "Permutations =", "Permutations"},
          {"Combinations =", "Combinations =", "Combinations"}},
         &Counting,
         {0, 2, 1, 2},
         22}, // " 8.68331761881189E+36"
        {"Arithmetic",
         {},
         {{"First Term", "ArithmeticFirst"},
          {"Common Difference", "ArithmeticDifference"},
          {"Number of Terms", "ArithmeticCount"}},
         "Pro&cess",
         "ArithmeticProcess",
         {{"Last Term=", "Last Term=", "ArithmeticLast"}, {"SUM =", "SUM =", "ArithmeticSum"}},
         &Arithmetic,
         {1, 0, 2, 2, "Progressions"}},
        {"Geometric",
         {},
         {{"First Term", "GeometricFirst"},
          {"Common Ratio", "GeometricRatio"},
          {"Number of Terms", "GeometricCount"}},
         "Proc&ess",
         "GeometricProcess",
         {{"Last Term=", "Last Term=", "GeometricLast"}, {"SUM =", "SUM =", "GeometricSum"}},
         &Geometric,
         {1, 0, 2, 2, "Progressions"}},
        {"Quadratic Equations",
         "Coefficients:",
         {{"A =", "QuadraticA"}, {"B =", "QuadraticB"}, {"C =", "QuadraticC"}},
         "Proce&ss",
         "QuadraticProcess",
         {{"Roots:", "Roots:", "FirstRoot"},
          {{}, "Second root", "SecondRoot"},
          {{}, "Kind of roots", "RootKind", ResultLook::KindOfRoots}},
         &Quadratic,
         {1, 2, 2, 1}},
    };
    return calculators;
}

} // namespace quantera::algebra
