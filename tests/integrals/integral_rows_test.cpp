// Every row of both tables against the tests' own numerical integral of the integrand, written
// here again from the caption in plain double arithmetic, with constants inside the row's
// domain. The F(X) column is checked against the same integrand at every table point.

#include "integral_test_support.hpp"
#include "quadrature.hpp"

#include <cmath>
#include <set>
#include <string>

namespace quantera::integrals {
namespace {

using Integrand = double (*)(const IntegralInputs& k, double X);

struct RowCase {
    std::string name;
    Page page;
    std::string_view position;
    IntegralInputs inputs;
    Integrand integrand;
};

void PrintTo(const RowCase& row, std::ostream* out) {
    *out << row.name;
}

IntegralInputs Bounds(double lower, double upper) {
    return {.upper = upper, .lower = lower};
}

IntegralInputs Linear(double a, double b, double lower, double upper, double n = 0) {
    return {.n = n, .a = a, .b = b, .upper = upper, .lower = lower};
}

IntegralInputs Quadratic(double a, double b, double c, double lower, double upper) {
    return {.a = a, .b = b, .c = c, .upper = upper, .lower = lower};
}

double Sec(double x) {
    return 1 / std::cos(x);
}

double Csc(double x) {
    return 1 / std::sin(x);
}

double Cot(double x) {
    return std::cos(x) / std::sin(x);
}

double Squared(double x) {
    return x * x;
}

const std::vector<RowCase>& AlgebraicCases() {
    using P = IntegralInputs;
    static const std::vector<RowCase> cases{
        {"L1_XPowerN", Page::Algebraic, "L1", Linear(0, 0, 0.5, 2, 2.5),
         [](const P& k, double X) { return std::pow(X, k.n); }},
        {"L2_Reciprocal", Page::Algebraic, "L2", Bounds(1, 3),
         [](const P&, double X) { return 1 / X; }},
        {"L2_ReciprocalNegativeBounds", Page::Algebraic, "L2", Bounds(-3, -0.5),
         [](const P&, double X) { return 1 / X; }},
        {"L3_Exp", Page::Algebraic, "L3", Bounds(-1, 2),
         [](const P&, double X) { return std::exp(X); }},
        {"L4_ExpMinus", Page::Algebraic, "L4", Bounds(-1, 2),
         [](const P&, double X) { return std::exp(-X); }},
        {"L5_ExpAX", Page::Algebraic, "L5", Linear(0.7, 0, -1, 2),
         [](const P& k, double X) { return std::exp(k.a * X); }},
        {"L6_XExpAX", Page::Algebraic, "L6", Linear(1.3, 0, -1, 2),
         [](const P& k, double X) { return X * std::exp(k.a * X); }},
        {"L7_BPowerAX", Page::Algebraic, "L7", Linear(0.8, 2.5, -1, 2),
         [](const P& k, double X) { return std::pow(k.b, k.a * X); }},
        {"L8_ReciprocalOfExpSum", Page::Algebraic, "L8", Linear(2, 3, -1, 2),
         [](const P& k, double X) { return 1 / (k.a + k.b * std::exp(X)); }},
        {"L9_Log", Page::Algebraic, "L9", Bounds(0.5, 3),
         [](const P&, double X) { return std::log(X); }},
        {"L10_LogSquared", Page::Algebraic, "L10", Bounds(0.5, 3),
         [](const P&, double X) { return Squared(std::log(X)); }},
        {"L11_LogPowerOverX", Page::Algebraic, "L11", Linear(0, 0, 0.5, 3, 3),
         [](const P& k, double X) { return std::pow(std::log(X), k.n) / X; }},
        {"L12_XPowerTimesLog", Page::Algebraic, "L12", Linear(0, 0, 0.5, 3, 1.5),
         [](const P& k, double X) { return std::pow(X, k.n) * std::log(X); }},
        {"L13_APowerXTimesLogA", Page::Algebraic, "L13", Linear(3, 0, -1, 2),
         [](const P& k, double X) { return std::pow(k.a, X) * std::log(k.a); }},
        {"L14_ReciprocalOfXLogX", Page::Algebraic, "L14", Bounds(1.5, 4),
         [](const P&, double X) { return 1 / (X * std::log(X)); }},
        {"L15_ReciprocalOfSquareSum", Page::Algebraic, "L15", Linear(2, 0, -1, 3),
         [](const P& k, double X) { return 1 / (k.a * k.a + X * X); }},
        {"L16_ReciprocalOfASquaredMinusXSquared", Page::Algebraic, "L16", Linear(2, 0, -1, 1.5),
         [](const P& k, double X) { return 1 / (k.a * k.a - X * X); }},
        {"L17_ReciprocalOfXSquaredMinusASquared", Page::Algebraic, "L17", Linear(1, 0, 1.5, 4),
         [](const P& k, double X) { return 1 / (X * X - k.a * k.a); }},
        {"L18_XTimesRoot", Page::Algebraic, "L18", Linear(2, 0, -1, 1.5),
         [](const P& k, double X) { return X * std::sqrt(k.a * k.a - X * X); }},
        {"L19_XOverRoot", Page::Algebraic, "L19", Linear(2, 0, -1, 1.5),
         [](const P& k, double X) { return X / std::sqrt(k.a * k.a - X * X); }},
        {"L20_ReciprocalOfXSquaredTimesRoot", Page::Algebraic, "L20", Linear(2, 0, 0.5, 1.5),
         [](const P& k, double X) { return 1 / (X * X * std::sqrt(k.a * k.a - X * X)); }},
        {"L21_LinearPower", Page::Algebraic, "L21", Linear(1, 2, 0, 2, 1.5),
         [](const P& k, double X) { return std::pow(k.a + k.b * X, k.n); }},
        {"L21_LinearPowerMinusOne", Page::Algebraic, "L21", Linear(1, 2, 0, 2, -1),
         [](const P& k, double X) { return 1 / (k.a + k.b * X); }},
        {"L21_LinearPowerMinusThree", Page::Algebraic, "L21", Linear(1, 2, 0, 2, -3),
         [](const P& k, double X) { return std::pow(k.a + k.b * X, -3); }},
        {"L22_XTimesLinearPower", Page::Algebraic, "L22", Linear(1, 2, 0, 2, 1.5),
         [](const P& k, double X) { return X * std::pow(k.a + k.b * X, k.n); }},
        {"L22_XTimesLinearPowerMinusOne", Page::Algebraic, "L22", Linear(1, 2, 0, 2, -1),
         [](const P& k, double X) { return X / (k.a + k.b * X); }},
        {"L22_XTimesLinearPowerMinusTwo", Page::Algebraic, "L22", Linear(1, 2, 0, 2, -2),
         [](const P& k, double X) { return X / Squared(k.a + k.b * X); }},
        {"L22_XTimesLinearPowerMinusThree", Page::Algebraic, "L22", Linear(1, 2, 0, 2, -3),
         [](const P& k, double X) { return X * std::pow(k.a + k.b * X, -3); }},
        {"L23_XSquaredTimesLinearPower", Page::Algebraic, "L23", Linear(1, 2, 0, 2, 1.5),
         [](const P& k, double X) { return X * X * std::pow(k.a + k.b * X, k.n); }},
        {"L24_XSquaredTimesRoot", Page::Algebraic, "L24", Linear(1, 2, 0, 2),
         [](const P& k, double X) { return X * X * std::sqrt(k.a + k.b * X); }},
        {"L25_RootOverXPositiveA", Page::Algebraic, "L25", Linear(1, 2, 0.5, 2),
         [](const P& k, double X) { return std::sqrt(k.a + k.b * X) / X; }},
        {"L25_RootOverXNegativeA", Page::Algebraic, "L25", Linear(-1, 2, 1, 3),
         [](const P& k, double X) { return std::sqrt(k.a + k.b * X) / X; }},
        {"R1_ReciprocalOfLinear", Page::Algebraic, "R1", Linear(1, 2, 0, 2),
         [](const P& k, double X) { return 1 / (k.a + k.b * X); }},
        {"R1_ReciprocalOfLinearBelowPole", Page::Algebraic, "R1", Linear(1, 2, -3, -1),
         [](const P& k, double X) { return 1 / (k.a + k.b * X); }},
        {"R2_ReciprocalOfLinearSquared", Page::Algebraic, "R2", Linear(1, 2, 0, 2),
         [](const P& k, double X) { return 1 / Squared(k.a + k.b * X); }},
        {"R3_ReciprocalOfXTimesLinear", Page::Algebraic, "R3", Linear(1, 2, 0.5, 2),
         [](const P& k, double X) { return 1 / (X * (k.a + k.b * X)); }},
        {"R4_ReciprocalOfXTimesLinearSquared", Page::Algebraic, "R4", Linear(1, 2, 0.5, 2),
         [](const P& k, double X) { return 1 / (X * Squared(k.a + k.b * X)); }},
        {"R5_ReciprocalOfXSquaredTimesLinear", Page::Algebraic, "R5", Linear(1, 2, 0.5, 2),
         [](const P& k, double X) { return 1 / (X * X * (k.a + k.b * X)); }},
        {"R6_ReciprocalOfXSquaredTimesLinearSquared", Page::Algebraic, "R6", Linear(1, 2, 0.5, 2),
         [](const P& k, double X) { return 1 / (X * X * Squared(k.a + k.b * X)); }},
        {"R7_XOverLinear", Page::Algebraic, "R7", Linear(1, 2, 0, 2),
         [](const P& k, double X) { return X / (k.a + k.b * X); }},
        {"R8_XSquaredOverLinear", Page::Algebraic, "R8", Linear(1, 2, 0, 2),
         [](const P& k, double X) { return X * X / (k.a + k.b * X); }},
        {"R9_XSquaredOverLinearSquared", Page::Algebraic, "R9", Linear(1, 2, 0, 2),
         [](const P& k, double X) { return X * X / Squared(k.a + k.b * X); }},
        {"R10_RootOfLinear", Page::Algebraic, "R10", Linear(1, 2, 0, 2),
         [](const P& k, double X) { return std::sqrt(k.a + k.b * X); }},
        {"R11_XTimesRootOfLinear", Page::Algebraic, "R11", Linear(1, 2, 0, 2),
         [](const P& k, double X) { return X * std::sqrt(k.a + k.b * X); }},
        {"R12_ReciprocalOfRootOfLinear", Page::Algebraic, "R12", Linear(1, 2, 0, 2),
         [](const P& k, double X) { return 1 / std::sqrt(k.a + k.b * X); }},
        {"R13_XOverRootOfLinear", Page::Algebraic, "R13", Linear(1, 2, 0, 2),
         [](const P& k, double X) { return X / std::sqrt(k.a + k.b * X); }},
        {"R14_XSquaredOverRootOfLinear", Page::Algebraic, "R14", Linear(1, 2, 0, 2),
         [](const P& k, double X) { return X * X / std::sqrt(k.a + k.b * X); }},
        {"R15_ReciprocalOfXTimesRootOfLinear", Page::Algebraic, "R15", Linear(1, 2, 0.5, 2),
         [](const P& k, double X) { return 1 / (X * std::sqrt(k.a + k.b * X)); }},
        {"R16_ReciprocalOfEvenQuadratic", Page::Algebraic, "R16", Linear(1, 2, -1, 2),
         [](const P& k, double X) { return 1 / (k.a + k.b * X * X); }},
        {"R17_XOverEvenQuadratic", Page::Algebraic, "R17", Linear(1, 2, -1, 2),
         [](const P& k, double X) { return X / (k.a + k.b * X * X); }},
        {"R18_ReciprocalOfEvenQuadraticSquared", Page::Algebraic, "R18", Linear(1, 2, -1, 2),
         [](const P& k, double X) { return 1 / Squared(k.a + k.b * X * X); }},
        {"R19_ReciprocalOfXTimesPowerSum", Page::Algebraic, "R19", Linear(1, 2, 0.5, 2, 2.5),
         [](const P& k, double X) { return 1 / (X * (k.a + k.b * std::pow(X, k.n))); }},
        {"R20_ReciprocalOfQuadratic", Page::Algebraic, "R20", Quadratic(2, 1, 1, -1, 2),
         [](const P& k, double X) { return 1 / (k.a + k.b * X + k.c * X * X); }},
        {"R21_ReciprocalOfQuadraticSquared", Page::Algebraic, "R21", Quadratic(2, 1, 1, -1, 2),
         [](const P& k, double X) { return 1 / Squared(k.a + k.b * X + k.c * X * X); }},
        {"R22_ReciprocalOfRootOfQuadratic", Page::Algebraic, "R22", Quadratic(2, 1, 1, -1, 2),
         [](const P& k, double X) { return 1 / std::sqrt(k.a + k.b * X + k.c * X * X); }},
        {"R23_XOverQuadratic", Page::Algebraic, "R23", Quadratic(2, 1, 1, -1, 2),
         [](const P& k, double X) { return X / (k.a + k.b * X + k.c * X * X); }},
        {"R24_XOverQuadraticSquared", Page::Algebraic, "R24", Quadratic(2, 1, 1, -1, 2),
         [](const P& k, double X) { return X / Squared(k.a + k.b * X + k.c * X * X); }},
        {"R25_ReciprocalOfXTimesQuadratic", Page::Algebraic, "R25", Quadratic(2, 1, 1, 0.5, 2),
         [](const P& k, double X) { return 1 / (X * (k.a + k.b * X + k.c * X * X)); }},
    };
    return cases;
}

const std::vector<RowCase>& TrigonometricCases() {
    using P = IntegralInputs;
    const Page T = Page::Trigonometric;
    static const std::vector<RowCase> cases{
        {"L1_Sin", T, "L1", Bounds(0, 2), [](const P&, double X) { return std::sin(X); }},
        {"L2_Cos", T, "L2", Bounds(0, 2), [](const P&, double X) { return std::cos(X); }},
        {"L3_Tan", T, "L3", Bounds(-1, 1.2), [](const P&, double X) { return std::tan(X); }},
        {"L4_Cot", T, "L4", Bounds(0.3, 2.5), [](const P&, double X) { return Cot(X); }},
        {"L5_Sec", T, "L5", Bounds(-1, 1.2), [](const P&, double X) { return Sec(X); }},
        {"L6_Csc", T, "L6", Bounds(0.3, 2.5), [](const P&, double X) { return Csc(X); }},
        {"L7_SinSquared", T, "L7", Bounds(-1, 2),
         [](const P&, double X) { return Squared(std::sin(X)); }},
        {"L8_CosSquared", T, "L8", Bounds(-1, 2),
         [](const P&, double X) { return Squared(std::cos(X)); }},
        {"L9_TanSquared", T, "L9", Bounds(-1, 1.2),
         [](const P&, double X) { return Squared(std::tan(X)); }},
        {"L10_CotSquared", T, "L10", Bounds(0.3, 2.5),
         [](const P&, double X) { return Squared(Cot(X)); }},
        {"L11_SecSquared", T, "L11", Bounds(-1, 1.2),
         [](const P&, double X) { return Squared(Sec(X)); }},
        {"L12_CscSquared", T, "L12", Bounds(0.3, 2.5),
         [](const P&, double X) { return Squared(Csc(X)); }},
        {"L13_ReciprocalOfSin", T, "L13", Bounds(0.3, 2.5),
         [](const P&, double X) { return Csc(X); }},
        {"L13_ReciprocalOfSinNegativeHalfTangent", T, "L13", Bounds(3.5, 5),
         [](const P&, double X) { return Csc(X); }},
        {"L14_ReciprocalOfCos", T, "L14", Bounds(-1, 1.2),
         [](const P&, double X) { return Sec(X); }},
        {"L14_ReciprocalOfCosNegativeTangent", T, "L14", Bounds(2, 3),
         [](const P&, double X) { return Sec(X); }},
        {"L15_SinOfLog", T, "L15", Bounds(0.5, 3),
         [](const P&, double X) { return std::sin(std::log(X)); }},
        {"L15_SinOfLogNegativeBounds", T, "L15", Bounds(-3, -0.5),
         [](const P&, double X) { return std::sin(std::log(-X)); }},
        {"L16_CosOfLog", T, "L16", Bounds(0.5, 3),
         [](const P&, double X) { return std::cos(std::log(X)); }},
        {"L17_RootOfOnePlusCos", T, "L17", Bounds(-2, 2),
         [](const P&, double X) { return std::sqrt(1 + std::cos(X)); }},
        {"L17_RootOfOnePlusCosBeyondPi", T, "L17", Bounds(4, 6),
         [](const P&, double X) { return std::sqrt(1 + std::cos(X)); }},
        {"L17_RootOfOnePlusCosAcrossTurns", T, "L17", Bounds(-9, 14),
         [](const P&, double X) { return std::sqrt(1 + std::cos(X)); }},
        {"L18_RootOfOneMinusCos", T, "L18", Bounds(1, 5),
         [](const P&, double X) { return std::sqrt(1 - std::cos(X)); }},
        {"L18_RootOfOneMinusCosBelowZero", T, "L18", Bounds(-3, -1),
         [](const P&, double X) { return std::sqrt(1 - std::cos(X)); }},
        {"L18_RootOfOneMinusCosAcrossTurns", T, "L18", Bounds(-8, 15),
         [](const P&, double X) { return std::sqrt(1 - std::cos(X)); }},
        {"L19_SinOfXOverA", T, "L19", Linear(2, 0, -1, 3),
         [](const P& k, double X) { return std::sin(X / k.a); }},
        {"L20_CosOfXOverA", T, "L20", Linear(2, 0, -1, 3),
         [](const P& k, double X) { return std::cos(X / k.a); }},
        {"R1_SinOfLinear", T, "R1", Linear(0.5, 2, -1, 2),
         [](const P& k, double X) { return std::sin(k.a + k.b * X); }},
        {"R2_CosOfLinear", T, "R2", Linear(0.5, 2, -1, 2),
         [](const P& k, double X) { return std::cos(k.a + k.b * X); }},
        {"R3_XSin", T, "R3", Bounds(-1, 2), [](const P&, double X) { return X * std::sin(X); }},
        {"R4_XCos", T, "R4", Bounds(-1, 2), [](const P&, double X) { return X * std::cos(X); }},
        {"R5_XSquaredSin", T, "R5", Bounds(-1, 2),
         [](const P&, double X) { return X * X * std::sin(X); }},
        {"R6_XSquaredCos", T, "R6", Bounds(-1, 2),
         [](const P&, double X) { return X * X * std::cos(X); }},
        {"R7_XSinSquared", T, "R7", Bounds(-1, 2),
         [](const P&, double X) { return X * Squared(std::sin(X)); }},
        {"R8_XCosSquared", T, "R8", Bounds(-1, 2),
         [](const P&, double X) { return X * Squared(std::cos(X)); }},
        {"R9_XSquaredSinSquared", T, "R9", Bounds(-1, 2),
         [](const P&, double X) { return X * X * Squared(std::sin(X)); }},
        {"R10_XSquaredCosSquared", T, "R10", Bounds(-1, 2),
         [](const P&, double X) { return X * X * Squared(std::cos(X)); }},
        {"R11_SinCos", T, "R11", Bounds(-1, 2),
         [](const P&, double X) { return std::sin(X) * std::cos(X); }},
        {"R12_SinSquaredCosSquared", T, "R12", Bounds(-1, 2),
         [](const P&, double X) { return Squared(std::sin(X) * std::cos(X)); }},
        {"R13_SinPowerTimesCos", T, "R13", Linear(0, 0, -1, 2, 3),
         [](const P& k, double X) { return std::pow(std::sin(X), k.n) * std::cos(X); }},
        {"R14_SinTimesCosPower", T, "R14", Linear(0, 0, -1, 2, 3),
         [](const P& k, double X) { return std::sin(X) * std::pow(std::cos(X), k.n); }},
        {"R15_ReciprocalOfSinCos", T, "R15", Bounds(0.2, 1.3),
         [](const P&, double X) { return 1 / (std::sin(X) * std::cos(X)); }},
        {"R16_ReciprocalOfSinSquaredCosSquared", T, "R16", Bounds(0.2, 1.3),
         [](const P&, double X) { return 1 / Squared(std::sin(X) * std::cos(X)); }},
        {"R17_SinOverCosSquared", T, "R17", Bounds(-1, 1.2),
         [](const P&, double X) { return std::sin(X) * Squared(Sec(X)); }},
        {"R18_SinSquaredOverCos", T, "R18", Bounds(-1, 1.2),
         [](const P&, double X) { return Squared(std::sin(X)) * Sec(X); }},
        {"R19_CosOverSinSquared", T, "R19", Bounds(0.3, 2.5),
         [](const P&, double X) { return std::cos(X) * Squared(Csc(X)); }},
        {"R20_ReciprocalOfCosSquared", T, "R20", Bounds(-1, 1.2),
         [](const P&, double X) { return Squared(Sec(X)); }},
    };
    return cases;
}

class IntegralRows : public testing::TestWithParam<RowCase> {};

TEST_P(IntegralRows, AgreeWithANumericalIntegral) {
    const RowCase& row = GetParam();
    GraphData graph;
    const IntegralRun run = ComputeIntegral(&Row(row.page, row.position), row.inputs, graph);
    ASSERT_FALSE(run.message) << testing::PrintToString(run);
    ASSERT_FALSE(run.valueText.empty());

    const auto f = [&row](double X) { return row.integrand(row.inputs, X); };
    const double expected = AdaptiveSimpson(f).Integral(row.inputs.lower, row.inputs.upper);
    const double value = std::stod(run.valueText);
    EXPECT_NEAR(value, expected, 1e-9 * std::fabs(expected)) << run.valueText;

    ASSERT_EQ(TableRowCount(run.tableText), 21);
    for (std::size_t k = 0; k < 21; ++k) {
        const double x = graph.graphXValues[k];
        EXPECT_NEAR(graph.graphFunctionValues[k], f(x), 1e-12 * std::max(1.0, std::fabs(f(x))))
            << "F(X) at row " << k + 1 << ", X = " << x;
    }
}

const auto NameOf = [](const auto& info) { return info.param.name; };

INSTANTIATE_TEST_SUITE_P(Algebraic, IntegralRows, testing::ValuesIn(AlgebraicCases()), NameOf);
INSTANTIATE_TEST_SUITE_P(Trigonometric, IntegralRows, testing::ValuesIn(TrigonometricCases()),
                         NameOf);

std::set<std::string_view> PositionsCovered(const std::vector<RowCase>& cases) {
    std::set<std::string_view> positions;
    for (const RowCase& row : cases) {
        positions.insert(row.position);
    }
    return positions;
}

std::set<std::string_view> PositionsOf(Page page) {
    std::set<std::string_view> positions;
    for (const IntegralEntry& entry : RowsOf(page)) {
        positions.insert(entry.position);
    }
    return positions;
}

TEST(IntegralRows, CoverEveryRowOfBothTables) {
    EXPECT_EQ(PositionsCovered(AlgebraicCases()), PositionsOf(Page::Algebraic));
    EXPECT_EQ(PositionsCovered(TrigonometricCases()), PositionsOf(Page::Trigonometric));
    EXPECT_EQ(PositionsOf(Page::Algebraic).size(), 50U);
    EXPECT_EQ(PositionsOf(Page::Trigonometric).size(), 40U);
}

} // namespace
} // namespace quantera::integrals
