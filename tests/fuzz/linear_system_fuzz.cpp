// The linear system, 2 to 7 unknowns. Any grid of texts: N solution texts or the refusal, never
// "nan" or "inf". A well-conditioned system (strictly diagonally dominant): solved, and the
// solution satisfies every equation. A system of small whole numbers that is singular in exact
// arithmetic: refused, not solved with a rounding residue as its pivot.

#include "algebra/linear_system.hpp"
#include "core/numbers.hpp"
#include "fuzz_checks.hpp"
#include "fuzz_input.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using namespace quantera;
using namespace quantera::algebra;
using quantera::fuzz::require;

std::string describe(const AugmentedMatrix& matrix) {
    std::string text;
    for (const auto& row : matrix) {
        text += "\n   ";
        for (const double element : row) {
            text += ' ';
            text += GeneralNumberText(element);
        }
    }
    return text;
}

void checkGridTexts(quantera::fuzz::FuzzInput& input, int n) {
    EquationGrid grid;
    for (auto& equation : grid) {
        equation.y = input.byte() % 2 == 0 ? GeneralNumberText(input.number()) : input.text(12);
        for (auto& constant : equation.constants) {
            constant = input.byte() % 2 == 0 ? GeneralNumberText(input.number()) : input.text(12);
        }
    }
    const auto outcome = linearSolutionTexts(grid, n);
    if (const auto* texts = std::get_if<std::vector<std::string>>(&outcome)) {
        require(texts->size() == static_cast<std::size_t>(n), "one text per unknown", n);
        for (const std::string& text : *texts) {
            quantera::fuzz::requireNoNanOrInf(text, "solution");
        }
    }
}

// Each diagonal element outweighs the rest of its row by at least a quarter of the row.
AugmentedMatrix diagonallyDominant(quantera::fuzz::FuzzInput& input, int n) {
    const auto size = static_cast<std::size_t>(n);
    AugmentedMatrix matrix(size, std::vector<double>(size + 1));
    for (std::size_t r = 0; r < size; ++r) {
        double others = 0;
        for (std::size_t k = 0; k <= size; ++k) {
            matrix[r][k] = input.bits<std::int16_t>() / 1000.0;
            if (k != r && k < size) {
                others += std::fabs(matrix[r][k]);
            }
        }
        const double sign = matrix[r][r] < 0 ? -1 : 1;
        matrix[r][r] = sign * (1.25 * others + 1 + std::fabs(matrix[r][r]));
    }
    return matrix;
}

void checkWellConditioned(quantera::fuzz::FuzzInput& input, int n) {
    const AugmentedMatrix matrix = diagonallyDominant(input, n);
    const auto outcome = solveByGaussJordan(matrix);
    const auto* x = std::get_if<std::vector<double>>(&outcome);
    require(x != nullptr, "a diagonally dominant system is solved", describe(matrix));
    // Elimination is stable norm-wise, not row by row: a row whose terms all but cancel may keep a
    // residue far above its own size, while staying tiny beside the system's.
    double scale = 0;
    for (std::size_t r = 0; r < matrix.size(); ++r) {
        double row = std::fabs(matrix[r].back());
        for (std::size_t k = 0; k < matrix.size(); ++k) {
            row += std::fabs(matrix[r][k] * (*x)[k]);
        }
        scale = std::max(scale, row);
    }
    for (std::size_t r = 0; r < matrix.size(); ++r) {
        double sum = 0;
        for (std::size_t k = 0; k < matrix.size(); ++k) {
            sum += matrix[r][k] * (*x)[k];
        }
        require(std::fabs(sum - matrix[r].back()) <= 1e-12 * scale,
                "the solution satisfies every equation", "row ", r, " gives ", sum, " for ",
                matrix[r].back(), describe(matrix));
    }
}

// The determinant by fraction-free elimination, exact for entries of a few units.
long long exactDeterminant(std::vector<std::vector<long long>> m) {
    const std::size_t n = m.size();
    long long previous = 1;
    int sign = 1;
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t pivot = i;
        while (pivot < n && m[pivot][i] == 0) {
            ++pivot;
        }
        if (pivot == n) {
            return 0;
        }
        if (pivot != i) {
            std::swap(m[pivot], m[i]);
            sign = -sign;
        }
        for (std::size_t r = i + 1; r < n; ++r) {
            for (std::size_t k = i + 1; k < n; ++k) {
                m[r][k] = (m[r][k] * m[i][i] - m[r][i] * m[i][k]) / previous;
            }
            m[r][i] = 0;
        }
        previous = m[i][i];
    }
    return sign * m[n - 1][n - 1];
}

void checkSingularWholeNumbers(quantera::fuzz::FuzzInput& input, int n) {
    const auto size = static_cast<std::size_t>(n);
    std::vector<std::vector<long long>> whole(size, std::vector<long long>(size));
    AugmentedMatrix matrix(size, std::vector<double>(size + 1));
    for (std::size_t r = 0; r < size; ++r) {
        for (std::size_t k = 0; k <= size; ++k) {
            const int value = static_cast<int>(input.byte() % 7) - 3;
            matrix[r][k] = value;
            if (k < size) {
                whole[r][k] = value;
            }
        }
    }
    // One row the sum of two others, so that singular systems come often.
    if (n >= 3 && input.byte() % 2 == 0) {
        for (std::size_t k = 0; k <= size; ++k) {
            matrix[2][k] = matrix[0][k] + matrix[1][k];
            if (k < size) {
                whole[2][k] = whole[0][k] + whole[1][k];
            }
        }
    }
    if (exactDeterminant(whole) != 0) {
        return;
    }
    const auto outcome = solveByGaussJordan(matrix);
    require(std::holds_alternative<Refusal>(outcome), "a singular system has no unique solution",
            describe(matrix));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quantera::fuzz::FuzzInput input(data, size);
    const int mode = input.byte() % 3;
    const int n = MinUnknowns + input.byte() % (MaxUnknowns - MinUnknowns + 1);
    if (mode == 0) {
        checkGridTexts(input, n);
    } else if (mode == 1) {
        checkWellConditioned(input, n);
    } else {
        checkSingularWholeNumbers(input, n);
    }
    return 0;
}
