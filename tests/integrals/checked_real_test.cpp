// Every operation of the checked arithmetic: a real result passes, anything else fails at once.

#include "integrals/checked_real.hpp"
#include "named_rows.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace quantera::integrals {
namespace {

using named_rows::PrintTo;

// Runs a table of arithmetic operations through one parameterized test and checks comparisons in a
// second, plain one. Each row carries a callable and the value expected from it, or no value when
// it must throw ArithmeticFailure. The callable does not run while the table is built but inside
// the assertion, so that a throw is caught and counted there.
struct OperationCase {
    std::string name;
    std::function<Real()> operation;
    // nullopt: the operation fails.
    std::optional<double> result;
};

class CheckedOperations : public testing::TestWithParam<OperationCase> {};

TEST_P(CheckedOperations, GiveTheirRealResultOrFail) {
    const OperationCase& row = GetParam();
    if (row.result) {
        // EXPECT_DOUBLE_EQ accepts a difference of up to four units in the last place, so a row
        // such as Atn does not depend on the last bit.
        EXPECT_DOUBLE_EQ(row.operation().value(), *row.result);
    } else {
        EXPECT_THROW(row.operation(), ArithmeticFailure);
    }
}

// No finite double is greater, so adding it to itself must overflow.
constexpr double Largest = std::numeric_limits<double>::max();

// Overflow fails but underflow passes: 1e-200 times 1e-200 is 1e-400, below the smallest double,
// and gives 0. In plain doubles 1 / (1 / 0) is 1 / infinity, which is 0 and looks like a real
// result; that row passes only if the inner division fails at once, before the outer one can hide
// it.
INSTANTIATE_TEST_SUITE_P(
    Operations, CheckedOperations,
    testing::Values(
        OperationCase{"Sum", [] { return Real(1.5) + 2; }, 3.5},
        OperationCase{"SumOverflows", [] { return Real(Largest) + Largest; }, std::nullopt},
        OperationCase{"DifferenceOverflows", [] { return Real(-Largest) - Largest; }, std::nullopt},
        OperationCase{"ProductOverflows", [] { return Real(1e200) * 1e200; }, std::nullopt},
        OperationCase{"ProductUnderflowsToZero", [] { return Real(1e-200) * 1e-200; }, 0.0},
        OperationCase{"Quotient", [] { return 1 / Real(4); }, 0.25},
        OperationCase{"DivisionByZero", [] { return 1 / Real(0); }, std::nullopt},
        OperationCase{"ZeroByZero", [] { return Real(0) / 0; }, std::nullopt},
        OperationCase{"ReciprocalOfReciprocalOfZero", [] { return 1 / (1 / Real(0)); },
                      std::nullopt},
        OperationCase{"QuotientOverflows", [] { return Real(1e300) / 1e-300; }, std::nullopt},
        OperationCase{"Negation", [] { return -Real(2); }, -2.0},
        OperationCase{"PowerWholeExponentOfNegative", [] { return pow(-2, 3); }, -8.0},
        OperationCase{"PowerHalfOfNegative", [] { return pow(-4, 0.5); }, std::nullopt},
        OperationCase{"PowerNegativeOfZero", [] { return pow(0, -1); }, std::nullopt},
        OperationCase{"PowerZeroOfZero", [] { return pow(0, 0); }, 1.0},
        OperationCase{"PowerOverflows", [] { return pow(10, 400); }, std::nullopt},
        OperationCase{"PowerHalf", [] { return pow(9, 0.5); }, 3.0},
        OperationCase{"Exp", [] { return exp(0); }, 1.0},
        OperationCase{"ExpOverflows", [] { return exp(1000); }, std::nullopt},
        OperationCase{"ExpUnderflowsToZero", [] { return exp(-1000); }, 0.0},
        OperationCase{"LogOfOne", [] { return ln(1); }, 0.0},
        OperationCase{"LogOfZero", [] { return ln(0); }, std::nullopt},
        OperationCase{"LogOfNegative", [] { return ln(-1); }, std::nullopt},
        OperationCase{"RootOfFour", [] { return sqr(4); }, 2.0},
        OperationCase{"RootOfZero", [] { return sqr(0); }, 0.0},
        OperationCase{"RootOfNegative", [] { return sqr(-1e-300); }, std::nullopt},
        OperationCase{"Abs", [] { return abs(-3); }, 3.0},
        OperationCase{"Atn", [] { return atn(1); }, 0.78539816339744828},
        OperationCase{"Sin", [] { return sin(0); }, 0.0},
        OperationCase{"Cos", [] { return cos(0); }, 1.0},
        OperationCase{"Tan", [] { return tan(0); }, 0.0},
        OperationCase{"Floor", [] { return floor(-1.5); }, -2.0},
        OperationCase{"InfinityIsNoReal",
                      [] { return Real(std::numeric_limits<double>::infinity()); }, std::nullopt},
        OperationCase{"NanIsNoReal", [] { return Real(std::numeric_limits<double>::quiet_NaN()); },
                      std::nullopt}),
    NameOf);

// A Real compares directly with a plain number on its right. Negative zero equals zero, as in IEEE
// arithmetic, so it is not less than 0.
TEST(CheckedReal, ComparesByValue) {
    EXPECT_TRUE(Real(-1) == -1);
    EXPECT_TRUE(Real(0.5) < 1);
    EXPECT_TRUE(Real(2) >= 2);
    EXPECT_FALSE(Real(-0.0) < 0);
}

} // namespace
} // namespace quantera::integrals
