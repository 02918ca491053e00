#include "algebra/linear_system.hpp"

#include "core/numbers.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

namespace quantera::algebra {
namespace {

const Refusal NoUniqueSolution{"There is no unique solution.", "Sorry", MessageIcon::None};

// A pivot at or below this share of the largest magnitude in its column of the entered system
// is taken as zero. Elimination leaves of an exactly dependent equation only rounding residue,
// far below it; a regular system with a pivot that small would keep too few correct digits for
// the six decimals shown.
constexpr double NegligiblePivotShare = 1e-10;

// The largest magnitude in each of the N constant columns.
std::vector<double> columnScales(const AugmentedMatrix& matrix) {
    std::vector<double> scales(matrix.size());
    for (const auto& row : matrix) {
        for (std::size_t k = 0; k < scales.size(); ++k) {
            scales[k] = std::max(scales[k], std::fabs(row[k]));
        }
    }
    return scales;
}

// The row from `column` down whose element in that column has the largest magnitude; none when
// even that one is negligible against the column's scale.
std::optional<std::size_t> pivotRow(const AugmentedMatrix& matrix, std::size_t column,
                                    double scale) {
    std::size_t largest = column;
    for (std::size_t row = column + 1; row < matrix.size(); ++row) {
        if (std::fabs(matrix[row][column]) > std::fabs(matrix[largest][column])) {
            largest = row;
        }
    }
    if (!(std::fabs(matrix[largest][column]) > NegligiblePivotShare * scale)) {
        return std::nullopt;
    }
    return largest;
}

void normalise(std::vector<double>& row, std::size_t column) {
    const double d = 1 / row[column];
    for (double& element : row) {
        element = element * d;
    }
}

void eliminate(AugmentedMatrix& matrix, std::size_t pivot) {
    for (std::size_t row = 0; row < matrix.size(); ++row) {
        if (row == pivot) {
            continue;
        }
        const double d = -matrix[row][pivot];
        for (std::size_t k = 0; k < matrix[row].size(); ++k) {
            matrix[row][k] = matrix[row][k] + d * matrix[pivot][k];
        }
    }
}

AugmentedMatrix readMatrix(const EquationGrid& grid, int unknowns) {
    const auto n = static_cast<std::size_t>(unknowns);
    AugmentedMatrix matrix(n, std::vector<double>(n + 1));
    for (std::size_t r = 0; r < n; ++r) {
        for (std::size_t k = 0; k < n; ++k) {
            matrix[r][k] = EntryNumber(grid[r].constants[k]);
        }
        matrix[r][n] = EntryNumber(grid[r].y);
    }
    return matrix;
}

// A number in the printout: its plain text, sign position included, and one blank.
std::string printed(const std::string& text) {
    return PlainNumberText(EntryNumber(text)) + " ";
}

void appendEquationLines(std::vector<std::string>& lines, const EquationTexts& equation) {
    const auto& c = equation.constants;
    lines.push_back(printed(equation.y) + " = " + printed(c[0]) + "*X1 +" + printed(c[1]) +
                    "*X2 +");
    lines.push_back(printed(c[2]) + "*X3 +" + printed(c[3]) + "*X4 +" + printed(c[4]) + "*X5 +");
    lines.push_back(printed(c[5]) + "*X6 +" + printed(c[6]) + "*X7");
}

} // namespace

// Y of equations 1 and 2 is always active, as every system has at least two equations.
bool isActiveBox(int unknowns, int equation, int column) {
    return equation <= unknowns && column <= unknowns;
}

Outcome<std::vector<double>> solveByGaussJordan(AugmentedMatrix matrix) {
    const std::vector<double> scales = columnScales(matrix);
    for (std::size_t i = 0; i < matrix.size(); ++i) {
        const auto pivot = pivotRow(matrix, i, scales[i]);
        if (!pivot) {
            return NoUniqueSolution;
        }
        std::swap(matrix[i], matrix[*pivot]);
        normalise(matrix[i], i);
        eliminate(matrix, i);
    }
    std::vector<double> solution;
    for (const auto& row : matrix) {
        solution.push_back(row.back());
    }
    return solution;
}

Outcome<std::vector<std::string>> linearSolutionTexts(const EquationGrid& grid, int unknowns) {
    auto solved = solveByGaussJordan(readMatrix(grid, unknowns));
    if (const auto* refusal = std::get_if<Refusal>(&solved)) {
        return *refusal;
    }
    std::vector<std::string> texts;
    for (double x : std::get<std::vector<double>>(solved)) {
        texts.push_back(PatternText(x, patterns::LinearSolution));
    }
    return texts;
}

std::vector<std::string>
linearSystemPrintout(const EquationGrid& grid,
                     const std::array<std::string, MaxUnknowns>& resultTexts) {
    std::vector<std::string> lines{"", "The Equations are:", ""};
    for (const auto& equation : grid) {
        appendEquationLines(lines, equation);
    }
    lines.insert(lines.end(), {"", "", "     The Calculated Values of the",
                               "     Independent Variables are:", ""});
    for (std::size_t r = 0; r < resultTexts.size(); ++r) {
        lines.push_back("     X" + std::to_string(r + 1) + " = " + resultTexts[r]);
    }
    lines.push_back("");
    return lines;
}

} // namespace quantera::algebra
