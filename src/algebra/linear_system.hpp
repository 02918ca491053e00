#pragma once
// N linear equations Y = C1*X1 + ... + CN*XN in N unknowns (N = 2 to 7), solved by
// Gauss-Jordan elimination with partial pivoting. The grid of entry texts always has seven
// equations; only the first N rows and constants take part in a solve, all seven print.

#include "core/refusal.hpp"

#include <array>
#include <string>
#include <vector>

namespace quantera::algebra {

inline constexpr int MinUnknowns = 2;
inline constexpr int MaxUnknowns = 7;

struct EquationTexts {
    std::string y;
    std::array<std::string, MaxUnknowns> constants; // C1 ... C7
};

using EquationGrid = std::array<EquationTexts, MaxUnknowns>;

// Whether a box of the grid takes part in a system of `unknowns` equations. `equation` counts
// from 1; `column` is 0 for Y and k for Ck.
bool isActiveBox(int unknowns, int equation, int column);

// N rows of N + 1 columns: the constants C1 ... CN, then Y.
using AugmentedMatrix = std::vector<std::vector<double>>;

// X1 ... XN, or the refusal when some column has no pivot that is more than rounding residue.
Outcome<std::vector<double>> solveByGaussJordan(AugmentedMatrix matrix);

// The texts of X1 ... XN for the first `unknowns` equations of the grid.
Outcome<std::vector<std::string>> linearSolutionTexts(const EquationGrid& grid, int unknowns);

// The printed lines: all seven equations as read, then the seven result texts as shown.
std::vector<std::string>
linearSystemPrintout(const EquationGrid& grid,
                     const std::array<std::string, MaxUnknowns>& resultTexts);

} // namespace quantera::algebra
