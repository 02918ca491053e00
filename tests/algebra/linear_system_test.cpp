/*
 * Tests the solving of linear equations at three depths: from box texts to result texts, on plain
 * numbers in the Gauss-Jordan step, and in the printed listing. gridOf builds the grid of boxes
 * for the first and the last of these, while the numeric tests hand their rows straight to
 * solveByGaussJordan. Numbers are compared exactly there, so those tests fix the order of the
 * arithmetic as well as its outcome.
 */
#include "algebra/linear_system.hpp"
#include "named_rows.hpp"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace quantera::algebra {
namespace {

using named_rows::PrintTo;

// Stands in a table row in place of the result texts when the equations do not settle each
// unknown.
const Refusal NoUniqueSolution{"There is no unique solution.", "Sorry", MessageIcon::None};

// One row of boxes as typed: y is the left side and constants[0] the factor of X1. A short list of
// constants leaves the later boxes as a new grid has them.
struct Equation {
    std::string y;
    std::vector<std::string> constants;
};

// Nothing checks the sizes here, so a table row must not give more equations or constants than the
// grid holds.
EquationGrid gridOf(const std::vector<Equation>& equations) {
    EquationGrid grid;
    for (std::size_t r = 0; r < equations.size(); ++r) {
        grid[r].y = equations[r].y;
        for (std::size_t k = 0; k < equations[r].constants.size(); ++k) {
            grid[r].constants[k] = equations[r].constants[k];
        }
    }
    return grid;
}

// The first equation checks by hand: 2 x 18.714286 + 6 x 9.5 - 3 x 23.142857 = 25. The solving
// table and the printout test share these rows.
const std::vector<Equation> HelpExample{
    {"25", {"2", "6", "3"}}, {"12", {"4", "8", "6"}}, {"20", {"5", "2", "4"}}};

// The count of unknowns is kept apart from the equations, so a row can also fill boxes outside the
// part that is solved.
struct SolveCase {
    std::string name;
    std::vector<Equation> equations;
    int unknowns;
    Outcome<std::vector<std::string>> expected;
};

class LinearSystem : public testing::TestWithParam<SolveCase> {};

TEST_P(LinearSystem, SolvesOrFindsNoUniqueSolution) {
    const auto& row = GetParam();
    EXPECT_EQ(linearSolutionTexts(gridOf(row.equations), row.unknowns), row.expected);
}

using Texts = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Table, LinearSystem,
    testing::Values(
        SolveCase{"HelpExample", HelpExample, 3, Texts{"18.714286", "9.5", "-23.142857"}},
        SolveCase{"ZeroFirstPivotNeedsRowExchange",
                  {{"5", {"0", "1"}}, {"7", {"1", "0"}}},
                  2,
                  Texts{"7.", "5."}},
        SolveCase{"ProportionalRows", {{"3", {"1", "1"}}, {"6", {"2", "2"}}}, 2, NoUniqueSolution},
        // By hand: Y of 3 minus Y of 1 gives X2 = X1 + 1.1, then 6.3 X1 = 8.634.
        SolveCase{
            "RoundingResidueIsNoPivot",
            {{"0", {"1.1", "1", "1"}}, {"11.934", {"3.3", "3", "0"}}, {"1.1", {"0.1", "2", "1"}}},
            3,
            Texts{"1.370476", "2.470476", "-3.978"}},
        SolveCase{"ProportionalInDecimalsOnly",
                  {{"0", {"1.1", "1"}}, {"1", {"3.3", "3"}}},
                  2,
                  NoUniqueSolution},
        SolveCase{"AllBoxesEmpty", {}, 7, NoUniqueSolution},
        SolveCase{"BoxesBeyondTheCountTakeNoPart",
                  {{"5", {"1", "0", "99"}}, {"7", {"0", "1", "99"}}, {"99", {"99", "99", "99"}}},
                  2,
                  Texts{"5.", "7."}},
        SolveCase{"SevenUnknowns",
                  {{"1", {"1"}},
                   {"2", {"0", "1"}},
                   {"3", {"0", "0", "1"}},
                   {"4", {"0", "0", "0", "1"}},
                   {"5", {"0", "0", "0", "0", "1"}},
                   {"6", {"0", "0", "0", "0", "0", "1"}},
                   {"7", {"1", "0", "0", "0", "0", "0", "2"}}},
                  7,
                  Texts{"1.", "2.", "3.", "4.", "5.", "6.", "3."}}),
    NameOf);

// The pivot is the element of largest magnitude in its column. With the tiny element 2^-60 on
// top, row 2 is exchanged up; then 1 - 2^-60 and 1 - 2^-59 both round to 1 (by hand), so
// X1 = X2 = 1, where dividing by the tiny element first would give X1 = 0.
TEST(GaussJordan, TakesTheLargestPivotOfItsColumn) {
    // In these numeric rows the right side stands last, unlike in Equation, where y comes first:
    // the second row reads X1 + X2 = 2.
    const auto solved = solveByGaussJordan({{0x1p-60, 1, 1}, {1, 1, 2}});
    EXPECT_EQ(solved, (Outcome<std::vector<double>>{std::vector<double>{1, 1}}));
}

// Residue is measured against the column's scale: 2^-30 of it is a real pivot (every step exact).
TEST(GaussJordan, KeepsASmallPivotThatIsNoResidue) {
    // Taking row 1 from row 2 leaves 2^-30 X2 = 2^-30, so X2 = 1 and X1 = 2 - 1 = 1.
    const auto solved = solveByGaussJordan({{1, 1, 2}, {1, 1 + 0x1p-30, 2 + 0x1p-30}});
    EXPECT_EQ(solved, (Outcome<std::vector<double>>{std::vector<double>{1, 1}}));
}

// A row is normalised by multiplying with the reciprocal of its pivot: 7 x (1/3) rounds to
// 0x1.2aaaaaaaaaaaap+1, where the quotient 7 / 3 would round to 0x1.2aaaaaaaaaaabp+1.
TEST(GaussJordan, NormalisesByTheReciprocalOfThePivot) {
    // The two rows do not touch each other, so the single rounding in 7 x (1/3) reaches the result
    // unchanged. An approximate comparison would hide the difference in the last digit.
    const auto solved = solveByGaussJordan({{3, 0, 7}, {0, 1, 5}});
    EXPECT_EQ(solved, (Outcome<std::vector<double>>{std::vector<double>{0x1.2aaaaaaaaaaaap+1, 5}}));
}

TEST(LinearSystemPrintout, PrintsAllSevenEquationsAndResults) {
    auto grid = gridOf(HelpExample);
    // A negative constant far from the example shows that boxes outside the solved part are
    // printed too, and that the minus sign takes the place of the space after "+".
    grid[4].constants[6] = "-1.5";
    // The four results not given are empty strings; their lines still appear, with nothing after
    // the equals sign.
    const std::array<std::string, MaxUnknowns> results{"18.714286", "9.5", "-23.142857"};
    // Empty boxes are printed as 0, and one equation takes three lines.
    const std::vector<std::string> zeroEquation{" 0  =  0 *X1 + 0 *X2 +",
                                                " 0 *X3 + 0 *X4 + 0 *X5 +", " 0 *X6 + 0 *X7"};

    const auto lines = linearSystemPrintout(grid, results);

    std::vector<std::string> expected{"",
                                      "The Equations are:",
                                      "",
                                      " 25  =  2 *X1 + 6 *X2 +",
                                      " 3 *X3 + 0 *X4 + 0 *X5 +",
                                      " 0 *X6 + 0 *X7",
                                      " 12  =  4 *X1 + 8 *X2 +",
                                      " 6 *X3 + 0 *X4 + 0 *X5 +",
                                      " 0 *X6 + 0 *X7",
                                      " 20  =  5 *X1 + 2 *X2 +",
                                      " 4 *X3 + 0 *X4 + 0 *X5 +",
                                      " 0 *X6 + 0 *X7"};
    expected.insert(expected.end(), zeroEquation.begin(), zeroEquation.end());
    // This is the fifth equation, so one zero equation goes before it and two after it; the order
    // of these inserts is the order on paper.
    expected.insert(expected.end(),
                    {" 0  =  0 *X1 + 0 *X2 +", " 0 *X3 + 0 *X4 + 0 *X5 +", " 0 *X6 +-1.5 *X7"});
    expected.insert(expected.end(), zeroEquation.begin(), zeroEquation.end());
    expected.insert(expected.end(), zeroEquation.begin(), zeroEquation.end());
    expected.insert(expected.end(), {"", "", "     The Calculated Values of the",
                                     "     Independent Variables are:", "", "     X1 = 18.714286",
                                     "     X2 = 9.5", "     X3 = -23.142857",
                                     "     X4 = ", "     X5 = ", "     X6 = ", "     X7 = ", ""});
    EXPECT_EQ(lines, expected);
}

} // namespace
} // namespace quantera::algebra
