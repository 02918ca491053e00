// Every row of both tables against the tests' own numerical integral of the integrand, written
// here again from the caption in plain double arithmetic, with constants inside the row's
// domain. The F(X) column is checked against the same integrand at every table point.

#include "integral_test_support.hpp"
#include "named_rows.hpp"
#include "quadrature.hpp"

#include <cmath>
#include <set>
#include <string>

namespace quantera::integrals {
namespace {

using named_rows::PrintTo;

using Integrand = double (*)(const IntegralInputs& k, double X);

// One row of a table together with what its test needs: where to find it, what to feed it, and the
// integrand to compare with. The rows are built once as static data and handed to the test as
// parameters, so a case must stay copyable and hold no state that a test changes.
struct RowCase {
    // Tells apart cases that share a position: L21 has three, for the exponents 1.5, -1 and -3.
    // Google Test needs test names that are unique within an instantiation and made of letters,
    // digits and underscores.
    std::string name;
    Page page;
    // A view that owns nothing. The tables below fill it from string literals, which live as long
    // as the program; a view of a temporary string would dangle.
    std::string_view position;
    IntegralInputs inputs;
    // A plain function pointer, so the lambdas in the tables can capture nothing and must take n,
    // a, b and c from their first argument. That way the constants exist once, in inputs, and the
    // engine and the integrand cannot be given different ones.
    Integrand integrand;
};

// For rows without constants. The arguments run lower, upper, but the initializer names upper
// first because C++ wants designated members in the order of their declaration. Members left out
// take their defaults.
IntegralInputs bounds(double lower, double upper) {
    return {.upper = upper, .lower = lower};
}

// Sets n, a and b, whether or not the integrand is linear. The exponent comes last because many
// rows have none, so a row with nothing but an exponent passes zeros first: linear(0, 0, 0.5, 2,
// 2.5) means n = 2.5 from 0.5 to 2.
IntegralInputs linear(double a, double b, double lower, double upper, double n = 0) {
    return {.n = n, .a = a, .b = b, .upper = upper, .lower = lower};
}

// For a + bX + cX^2, with the constants in rising powers of X. The exponent is left at its
// default.
IntegralInputs quadratic(double a, double b, double c, double lower, double upper) {
    return {.a = a, .b = b, .c = c, .upper = upper, .lower = lower};
}

double sec(double x) {
    return 1 / std::cos(x);
}

// Infinite at multiples of pi. The bounds 0.3 to 2.5 stay between 0 and pi, and 3.5 to 5 between
// pi and 2 pi, where the value is negative.
double csc(double x) {
    return 1 / std::sin(x);
}

// The quotient passes smoothly through zero at pi/2, which lies inside the bounds 0.3 to 2.5,
// without going through a huge tangent there.
double cot(double x) {
    return std::cos(x) / std::sin(x);
}

// Takes its argument by value, so a longer expression such as k.a + k.b * X is worked out once and
// needs no repeating.
double squared(double x) {
    return x * x;
}

// Bounds and constants are chosen together so that each integrand is finite and real over its
// whole interval. With a = 2, L16 runs from -1 to 1.5, inside the poles at -2 and 2; with a = 1,
// L17 starts at 1.5, right of its pole. L14 starts at 1.5 because LN(X) is zero at 1. L11 takes
// the whole exponent 3 since LN(0.5) is negative and a fractional power of it would be NaN.
const std::vector<RowCase>& algebraicCases() {
    using P = IntegralInputs;
    // Some positions come back with constants that need another closed form. For L21 the power
    // rule divides by n + 1, so n = -1 needs a logarithm: 1/(1 + 2X) from 0 to 2 gives LN(5)/2 =
    // 0.8047. L22 meets the same at n = -1 and n = -2. L25 has a logarithm for positive a and an
    // arctangent for negative a. R1 from -3 to -1 lies left of the pole at -0.5, where 1 + 2X runs
    // from -5 to -1 and the integral is -0.8047.
    static const std::vector<RowCase> cases{
        {"L1_XPowerN", Page::Algebraic, "L1", linear(0, 0, 0.5, 2, 2.5),
         [](const P& k, double X) { return std::pow(X, k.n); }},
        {"L2_Reciprocal", Page::Algebraic, "L2", bounds(1, 3),
         [](const P&, double X) { return 1 / X; }},
        {"L2_ReciprocalNegativeBounds", Page::Algebraic, "L2", bounds(-3, -0.5),
         [](const P&, double X) { return 1 / X; }},
        {"L3_Exp", Page::Algebraic, "L3", bounds(-1, 2),
         [](const P&, double X) { return std::exp(X); }},
        {"L4_ExpMinus", Page::Algebraic, "L4", bounds(-1, 2),
         [](const P&, double X) { return std::exp(-X); }},
        {"L5_ExpAX", Page::Algebraic, "L5", linear(0.7, 0, -1, 2),
         [](const P& k, double X) { return std::exp(k.a * X); }},
        {"L6_XExpAX", Page::Algebraic, "L6", linear(1.3, 0, -1, 2),
         [](const P& k, double X) { return X * std::exp(k.a * X); }},
        {"L7_BPowerAX", Page::Algebraic, "L7", linear(0.8, 2.5, -1, 2),
         [](const P& k, double X) { return std::pow(k.b, k.a * X); }},
        {"L8_ReciprocalOfExpSum", Page::Algebraic, "L8", linear(2, 3, -1, 2),
         [](const P& k, double X) { return 1 / (k.a + k.b * std::exp(X)); }},
        {"L9_Log", Page::Algebraic, "L9", bounds(0.5, 3),
         [](const P&, double X) { return std::log(X); }},
        {"L10_LogSquared", Page::Algebraic, "L10", bounds(0.5, 3),
         [](const P&, double X) { return squared(std::log(X)); }},
        {"L11_LogPowerOverX", Page::Algebraic, "L11", linear(0, 0, 0.5, 3, 3),
         [](const P& k, double X) { return std::pow(std::log(X), k.n) / X; }},
        {"L12_XPowerTimesLog", Page::Algebraic, "L12", linear(0, 0, 0.5, 3, 1.5),
         [](const P& k, double X) { return std::pow(X, k.n) * std::log(X); }},
        {"L13_APowerXTimesLogA", Page::Algebraic, "L13", linear(3, 0, -1, 2),
         [](const P& k, double X) { return std::pow(k.a, X) * std::log(k.a); }},
        {"L14_ReciprocalOfXLogX", Page::Algebraic, "L14", bounds(1.5, 4),
         [](const P&, double X) { return 1 / (X * std::log(X)); }},
        {"L15_ReciprocalOfSquareSum", Page::Algebraic, "L15", linear(2, 0, -1, 3),
         [](const P& k, double X) { return 1 / (k.a * k.a + X * X); }},
        {"L16_ReciprocalOfASquaredMinusXSquared", Page::Algebraic, "L16", linear(2, 0, -1, 1.5),
         [](const P& k, double X) { return 1 / (k.a * k.a - X * X); }},
        {"L17_ReciprocalOfXSquaredMinusASquared", Page::Algebraic, "L17", linear(1, 0, 1.5, 4),
         [](const P& k, double X) { return 1 / (X * X - k.a * k.a); }},
        {"L18_XTimesRoot", Page::Algebraic, "L18", linear(2, 0, -1, 1.5),
         [](const P& k, double X) { return X * std::sqrt(k.a * k.a - X * X); }},
        {"L19_XOverRoot", Page::Algebraic, "L19", linear(2, 0, -1, 1.5),
         [](const P& k, double X) { return X / std::sqrt(k.a * k.a - X * X); }},
        {"L20_ReciprocalOfXSquaredTimesRoot", Page::Algebraic, "L20", linear(2, 0, 0.5, 1.5),
         [](const P& k, double X) { return 1 / (X * X * std::sqrt(k.a * k.a - X * X)); }},
        {"L21_LinearPower", Page::Algebraic, "L21", linear(1, 2, 0, 2, 1.5),
         [](const P& k, double X) { return std::pow(k.a + k.b * X, k.n); }},
        {"L21_LinearPowerMinusOne", Page::Algebraic, "L21", linear(1, 2, 0, 2, -1),
         [](const P& k, double X) { return 1 / (k.a + k.b * X); }},
        {"L21_LinearPowerMinusThree", Page::Algebraic, "L21", linear(1, 2, 0, 2, -3),
         [](const P& k, double X) { return std::pow(k.a + k.b * X, -3); }},
        {"L22_XTimesLinearPower", Page::Algebraic, "L22", linear(1, 2, 0, 2, 1.5),
         [](const P& k, double X) { return X * std::pow(k.a + k.b * X, k.n); }},
        {"L22_XTimesLinearPowerMinusOne", Page::Algebraic, "L22", linear(1, 2, 0, 2, -1),
         [](const P& k, double X) { return X / (k.a + k.b * X); }},
        {"L22_XTimesLinearPowerMinusTwo", Page::Algebraic, "L22", linear(1, 2, 0, 2, -2),
         [](const P& k, double X) { return X / squared(k.a + k.b * X); }},
        {"L22_XTimesLinearPowerMinusThree", Page::Algebraic, "L22", linear(1, 2, 0, 2, -3),
         [](const P& k, double X) { return X * std::pow(k.a + k.b * X, -3); }},
        {"L23_XSquaredTimesLinearPower", Page::Algebraic, "L23", linear(1, 2, 0, 2, 1.5),
         [](const P& k, double X) { return X * X * std::pow(k.a + k.b * X, k.n); }},
        {"L24_XSquaredTimesRoot", Page::Algebraic, "L24", linear(1, 2, 0, 2),
         [](const P& k, double X) { return X * X * std::sqrt(k.a + k.b * X); }},
        {"L25_RootOverXPositiveA", Page::Algebraic, "L25", linear(1, 2, 0.5, 2),
         [](const P& k, double X) { return std::sqrt(k.a + k.b * X) / X; }},
        {"L25_RootOverXNegativeA", Page::Algebraic, "L25", linear(-1, 2, 1, 3),
         [](const P& k, double X) { return std::sqrt(k.a + k.b * X) / X; }},
        {"R1_ReciprocalOfLinear", Page::Algebraic, "R1", linear(1, 2, 0, 2),
         [](const P& k, double X) { return 1 / (k.a + k.b * X); }},
        {"R1_ReciprocalOfLinearBelowPole", Page::Algebraic, "R1", linear(1, 2, -3, -1),
         [](const P& k, double X) { return 1 / (k.a + k.b * X); }},
        {"R2_ReciprocalOfLinearSquared", Page::Algebraic, "R2", linear(1, 2, 0, 2),
         [](const P& k, double X) { return 1 / squared(k.a + k.b * X); }},
        {"R3_ReciprocalOfXTimesLinear", Page::Algebraic, "R3", linear(1, 2, 0.5, 2),
         [](const P& k, double X) { return 1 / (X * (k.a + k.b * X)); }},
        {"R4_ReciprocalOfXTimesLinearSquared", Page::Algebraic, "R4", linear(1, 2, 0.5, 2),
         [](const P& k, double X) { return 1 / (X * squared(k.a + k.b * X)); }},
        {"R5_ReciprocalOfXSquaredTimesLinear", Page::Algebraic, "R5", linear(1, 2, 0.5, 2),
         [](const P& k, double X) { return 1 / (X * X * (k.a + k.b * X)); }},
        {"R6_ReciprocalOfXSquaredTimesLinearSquared", Page::Algebraic, "R6", linear(1, 2, 0.5, 2),
         [](const P& k, double X) { return 1 / (X * X * squared(k.a + k.b * X)); }},
        {"R7_XOverLinear", Page::Algebraic, "R7", linear(1, 2, 0, 2),
         [](const P& k, double X) { return X / (k.a + k.b * X); }},
        {"R8_XSquaredOverLinear", Page::Algebraic, "R8", linear(1, 2, 0, 2),
         [](const P& k, double X) { return X * X / (k.a + k.b * X); }},
        {"R9_XSquaredOverLinearSquared", Page::Algebraic, "R9", linear(1, 2, 0, 2),
         [](const P& k, double X) { return X * X / squared(k.a + k.b * X); }},
        {"R10_RootOfLinear", Page::Algebraic, "R10", linear(1, 2, 0, 2),
         [](const P& k, double X) { return std::sqrt(k.a + k.b * X); }},
        {"R11_XTimesRootOfLinear", Page::Algebraic, "R11", linear(1, 2, 0, 2),
         [](const P& k, double X) { return X * std::sqrt(k.a + k.b * X); }},
        {"R12_ReciprocalOfRootOfLinear", Page::Algebraic, "R12", linear(1, 2, 0, 2),
         [](const P& k, double X) { return 1 / std::sqrt(k.a + k.b * X); }},
        {"R13_XOverRootOfLinear", Page::Algebraic, "R13", linear(1, 2, 0, 2),
         [](const P& k, double X) { return X / std::sqrt(k.a + k.b * X); }},
        {"R14_XSquaredOverRootOfLinear", Page::Algebraic, "R14", linear(1, 2, 0, 2),
         [](const P& k, double X) { return X * X / std::sqrt(k.a + k.b * X); }},
        {"R15_ReciprocalOfXTimesRootOfLinear", Page::Algebraic, "R15", linear(1, 2, 0.5, 2),
         [](const P& k, double X) { return 1 / (X * std::sqrt(k.a + k.b * X)); }},
        {"R16_ReciprocalOfEvenQuadratic", Page::Algebraic, "R16", linear(1, 2, -1, 2),
         [](const P& k, double X) { return 1 / (k.a + k.b * X * X); }},
        {"R17_XOverEvenQuadratic", Page::Algebraic, "R17", linear(1, 2, -1, 2),
         [](const P& k, double X) { return X / (k.a + k.b * X * X); }},
        {"R18_ReciprocalOfEvenQuadraticSquared", Page::Algebraic, "R18", linear(1, 2, -1, 2),
         [](const P& k, double X) { return 1 / squared(k.a + k.b * X * X); }},
        {"R19_ReciprocalOfXTimesPowerSum", Page::Algebraic, "R19", linear(1, 2, 0.5, 2, 2.5),
         [](const P& k, double X) { return 1 / (X * (k.a + k.b * std::pow(X, k.n))); }},
        {"R20_ReciprocalOfQuadratic", Page::Algebraic, "R20", quadratic(2, 1, 1, -1, 2),
         [](const P& k, double X) { return 1 / (k.a + k.b * X + k.c * X * X); }},
        {"R21_ReciprocalOfQuadraticSquared", Page::Algebraic, "R21", quadratic(2, 1, 1, -1, 2),
         [](const P& k, double X) { return 1 / squared(k.a + k.b * X + k.c * X * X); }},
        {"R22_ReciprocalOfRootOfQuadratic", Page::Algebraic, "R22", quadratic(2, 1, 1, -1, 2),
         [](const P& k, double X) { return 1 / std::sqrt(k.a + k.b * X + k.c * X * X); }},
        {"R23_XOverQuadratic", Page::Algebraic, "R23", quadratic(2, 1, 1, -1, 2),
         [](const P& k, double X) { return X / (k.a + k.b * X + k.c * X * X); }},
        {"R24_XOverQuadraticSquared", Page::Algebraic, "R24", quadratic(2, 1, 1, -1, 2),
         [](const P& k, double X) { return X / squared(k.a + k.b * X + k.c * X * X); }},
        {"R25_ReciprocalOfXTimesQuadratic", Page::Algebraic, "R25", quadratic(2, 1, 1, 0.5, 2),
         [](const P& k, double X) { return 1 / (X * (k.a + k.b * X + k.c * X * X)); }},
    };
    // The reference stays valid until the program ends because the list is static, and later calls
    // return the same list. The coverage test can therefore keep views of its positions.
    return cases;
}

// The same arrangement for the second table, with bounds that avoid the poles of the tangent,
// cotangent, secant and cosecant. R15 and R16 divide by both sine and cosine and so keep to 0.2 to
// 1.3, inside 0 to pi/2. R13 and R14 take n = 3 because the sine is negative below 0 and the
// cosine beyond pi/2, where a fractional power would be NaN.
const std::vector<RowCase>& trigonometricCases() {
    using P = IntegralInputs;
    // Shortens the rows below. It is read while the static list is being built, which happens on
    // the first call.
    const Page T = Page::Trigonometric;
    // The root in L17 equals SQRT(2) |COS(X/2)|, which has a corner at each odd multiple of pi.
    // The bounds -9 to 14 cross three of them, at -pi, pi and 3 pi, so an antiderivative that
    // ignores the change of sign gives a wrong value. L18 has its corners at multiples of 2 pi,
    // and -8 to 15 crosses four. L13 from 3.5 to 5 makes TAN(X/2) negative, and L14 from 2 to 3
    // makes TAN(X) negative, so their logarithms need absolute values.
    static const std::vector<RowCase> cases{
        {"L1_Sin", T, "L1", bounds(0, 2), [](const P&, double X) { return std::sin(X); }},
        {"L2_Cos", T, "L2", bounds(0, 2), [](const P&, double X) { return std::cos(X); }},
        {"L3_Tan", T, "L3", bounds(-1, 1.2), [](const P&, double X) { return std::tan(X); }},
        {"L4_Cot", T, "L4", bounds(0.3, 2.5), [](const P&, double X) { return cot(X); }},
        {"L5_Sec", T, "L5", bounds(-1, 1.2), [](const P&, double X) { return sec(X); }},
        {"L6_Csc", T, "L6", bounds(0.3, 2.5), [](const P&, double X) { return csc(X); }},
        {"L7_SinSquared", T, "L7", bounds(-1, 2),
         [](const P&, double X) { return squared(std::sin(X)); }},
        {"L8_CosSquared", T, "L8", bounds(-1, 2),
         [](const P&, double X) { return squared(std::cos(X)); }},
        {"L9_TanSquared", T, "L9", bounds(-1, 1.2),
         [](const P&, double X) { return squared(std::tan(X)); }},
        {"L10_CotSquared", T, "L10", bounds(0.3, 2.5),
         [](const P&, double X) { return squared(cot(X)); }},
        {"L11_SecSquared", T, "L11", bounds(-1, 1.2),
         [](const P&, double X) { return squared(sec(X)); }},
        {"L12_CscSquared", T, "L12", bounds(0.3, 2.5),
         [](const P&, double X) { return squared(csc(X)); }},
        {"L13_ReciprocalOfSin", T, "L13", bounds(0.3, 2.5),
         [](const P&, double X) { return csc(X); }},
        {"L13_ReciprocalOfSinNegativeHalfTangent", T, "L13", bounds(3.5, 5),
         [](const P&, double X) { return csc(X); }},
        {"L14_ReciprocalOfCos", T, "L14", bounds(-1, 1.2),
         [](const P&, double X) { return sec(X); }},
        {"L14_ReciprocalOfCosNegativeTangent", T, "L14", bounds(2, 3),
         [](const P&, double X) { return sec(X); }},
        {"L15_SinOfLog", T, "L15", bounds(0.5, 3),
         [](const P&, double X) { return std::sin(std::log(X)); }},
        {"L15_SinOfLogNegativeBounds", T, "L15", bounds(-3, -0.5),
         [](const P&, double X) { return std::sin(std::log(-X)); }},
        {"L16_CosOfLog", T, "L16", bounds(0.5, 3),
         [](const P&, double X) { return std::cos(std::log(X)); }},
        {"L17_RootOfOnePlusCos", T, "L17", bounds(-2, 2),
         [](const P&, double X) { return std::sqrt(1 + std::cos(X)); }},
        {"L17_RootOfOnePlusCosBeyondPi", T, "L17", bounds(4, 6),
         [](const P&, double X) { return std::sqrt(1 + std::cos(X)); }},
        {"L17_RootOfOnePlusCosAcrossTurns", T, "L17", bounds(-9, 14),
         [](const P&, double X) { return std::sqrt(1 + std::cos(X)); }},
        {"L18_RootOfOneMinusCos", T, "L18", bounds(1, 5),
         [](const P&, double X) { return std::sqrt(1 - std::cos(X)); }},
        {"L18_RootOfOneMinusCosBelowZero", T, "L18", bounds(-3, -1),
         [](const P&, double X) { return std::sqrt(1 - std::cos(X)); }},
        {"L18_RootOfOneMinusCosAcrossTurns", T, "L18", bounds(-8, 15),
         [](const P&, double X) { return std::sqrt(1 - std::cos(X)); }},
        {"L19_SinOfXOverA", T, "L19", linear(2, 0, -1, 3),
         [](const P& k, double X) { return std::sin(X / k.a); }},
        {"L20_CosOfXOverA", T, "L20", linear(2, 0, -1, 3),
         [](const P& k, double X) { return std::cos(X / k.a); }},
        {"R1_SinOfLinear", T, "R1", linear(0.5, 2, -1, 2),
         [](const P& k, double X) { return std::sin(k.a + k.b * X); }},
        {"R2_CosOfLinear", T, "R2", linear(0.5, 2, -1, 2),
         [](const P& k, double X) { return std::cos(k.a + k.b * X); }},
        {"R3_XSin", T, "R3", bounds(-1, 2), [](const P&, double X) { return X * std::sin(X); }},
        {"R4_XCos", T, "R4", bounds(-1, 2), [](const P&, double X) { return X * std::cos(X); }},
        {"R5_XSquaredSin", T, "R5", bounds(-1, 2),
         [](const P&, double X) { return X * X * std::sin(X); }},
        {"R6_XSquaredCos", T, "R6", bounds(-1, 2),
         [](const P&, double X) { return X * X * std::cos(X); }},
        {"R7_XSinSquared", T, "R7", bounds(-1, 2),
         [](const P&, double X) { return X * squared(std::sin(X)); }},
        {"R8_XCosSquared", T, "R8", bounds(-1, 2),
         [](const P&, double X) { return X * squared(std::cos(X)); }},
        {"R9_XSquaredSinSquared", T, "R9", bounds(-1, 2),
         [](const P&, double X) { return X * X * squared(std::sin(X)); }},
        {"R10_XSquaredCosSquared", T, "R10", bounds(-1, 2),
         [](const P&, double X) { return X * X * squared(std::cos(X)); }},
        {"R11_SinCos", T, "R11", bounds(-1, 2),
         [](const P&, double X) { return std::sin(X) * std::cos(X); }},
        {"R12_SinSquaredCosSquared", T, "R12", bounds(-1, 2),
         [](const P&, double X) { return squared(std::sin(X) * std::cos(X)); }},
        {"R13_SinPowerTimesCos", T, "R13", linear(0, 0, -1, 2, 3),
         [](const P& k, double X) { return std::pow(std::sin(X), k.n) * std::cos(X); }},
        {"R14_SinTimesCosPower", T, "R14", linear(0, 0, -1, 2, 3),
         [](const P& k, double X) { return std::sin(X) * std::pow(std::cos(X), k.n); }},
        {"R15_ReciprocalOfSinCos", T, "R15", bounds(0.2, 1.3),
         [](const P&, double X) { return 1 / (std::sin(X) * std::cos(X)); }},
        {"R16_ReciprocalOfSinSquaredCosSquared", T, "R16", bounds(0.2, 1.3),
         [](const P&, double X) { return 1 / squared(std::sin(X) * std::cos(X)); }},
        {"R17_SinOverCosSquared", T, "R17", bounds(-1, 1.2),
         [](const P&, double X) { return std::sin(X) * squared(sec(X)); }},
        {"R18_SinSquaredOverCos", T, "R18", bounds(-1, 1.2),
         [](const P&, double X) { return squared(std::sin(X)) * sec(X); }},
        {"R19_CosOverSinSquared", T, "R19", bounds(0.3, 2.5),
         [](const P&, double X) { return std::cos(X) * squared(csc(X)); }},
        {"R20_ReciprocalOfCosSquared", T, "R20", bounds(-1, 1.2),
         [](const P&, double X) { return squared(sec(X)); }},
    };
    // Rows with the same integrand, such as L6 and L13 or L11 and R20, stay separate in this list
    // because they are separate entries of the table under test.
    return cases;
}

// Holds nothing of its own, since each test gets all it needs from its parameter. Both tables
// share it and so run through the same test body.
class IntegralRows : public testing::TestWithParam<RowCase> {};

// Goes from the engine's result to the independent integral and then to the table points. The
// ASSERT lines come first because the later steps parse text and index points that are of use only
// after a successful run.
TEST_P(IntegralRows, AgreeWithANumericalIntegral) {
    const RowCase& row = GetParam();
    // Filled by the run below and read again in the loop at the end, so it has to be a named
    // object that outlives the call.
    GraphData graph;
    // The engine takes the address of the entry in its table. For a position that does not exist,
    // entryAt records a failure and returns the first row, so a mistyped position fails the test
    // even if the rest runs on.
    const IntegralRun run = ComputeIntegral(&entryAt(row.page, row.position), row.inputs, graph);
    // A message means that the run gave no solution, so the case stops here and prints the whole
    // run through the PrintTo of the support header.
    ASSERT_FALSE(run.message) << testing::PrintToString(run);
    // std::stod throws std::invalid_argument on empty text, which would hide the reason for the
    // failure.
    ASSERT_FALSE(run.valueText.empty());

    // Binds the row's constants, leaving a function of X alone as the quadrature needs. It holds
    // the row by reference, which is good for the length of this test.
    const auto f = [&row](double X) { return row.integrand(row.inputs, X); };
    // Works from values of the integrand and never sees the antiderivative, so an error in the
    // closed form cannot appear on both sides of the comparison.
    const double expected = AdaptiveSimpson(f).integral(row.inputs.lower, row.inputs.upper);
    // Reads the number back from the text, so digits lost in formatting count as an error too. For
    // LN(5)/2 = 0.8047189562, a text of 0.804719 would be off by 4.4e-8 where 8e-10 is allowed.
    const double value = std::stod(run.valueText);
    // The tolerance is purely relative and would shrink to nothing for an integral of zero. Odd
    // integrands therefore need lopsided bounds, such as -1 to 2 for R3 and R17; -2 to 2 would
    // cancel.
    EXPECT_NEAR(value, expected, 1e-9 * std::fabs(expected)) << run.valueText;

    // The count leaves out the five line ends of the header, so 21 rows mean 26 line ends in the
    // text.
    ASSERT_EQ(tableRowCount(run.tableText), 21);
    for (std::size_t k = 0; k < 21; ++k) {
        // X is taken from the point itself and not worked out again from the bounds, so the loop
        // checks the function value at the reported X and says nothing about the spacing.
        const double x = graph.graphPoints[k].x;
        // The tolerance is absolute up to a magnitude of 1 and relative above it. SIN(X) is 0 at
        // the lower bound of L1, where a relative tolerance would be zero; EXP(2) = 7.389 is
        // allowed 7.4e-12.
        EXPECT_NEAR(graph.graphPoints[k].function, f(x), 1e-12 * std::max(1.0, std::fabs(f(x))))
            << "F(X) at row " << k + 1 << ", X = " << x;
    }
}

// The prefix becomes part of the test's full name and keeps this group apart from the next, which
// uses the same fixture. ValuesIn copies the cases into its own storage.
INSTANTIATE_TEST_SUITE_P(Algebraic, IntegralRows, testing::ValuesIn(algebraicCases()), NameOf);
INSTANTIATE_TEST_SUITE_P(Trigonometric, IntegralRows, testing::ValuesIn(trigonometricCases()),
                         NameOf);

// Gathers the distinct positions, so the three cases of L21 count once. The views refer to the
// literals in the static lists and stay valid after the return.
std::set<std::string_view> positionsCovered(const std::vector<RowCase>& cases) {
    std::set<std::string_view> positions;
    for (const RowCase& row : cases) {
        positions.insert(row.position);
    }
    return positions;
}

// The counterpart taken from the program's own table, in the same form so that the two sets can be
// compared directly.
std::set<std::string_view> positionsOf(Page page) {
    std::set<std::string_view> positions;
    // The loop takes each entry by reference, so the views in the set refer to the table and not
    // to a copy that ends with each turn.
    for (const IntegralEntry& entry : rowsOf(page)) {
        positions.insert(entry.position);
    }
    return positions;
}

// Comparing whole sets works both ways: a table row without a case fails, and so does a case whose
// position is not in the table.
TEST(IntegralRows, CoverEveryRowOfBothTables) {
    EXPECT_EQ(positionsCovered(algebraicCases()), positionsOf(Page::Algebraic));
    EXPECT_EQ(positionsCovered(trigonometricCases()), positionsOf(Page::Trigonometric));
    // The sets would still agree if a row and its cases were removed together, so the sizes are
    // fixed as well: L1 to L25 and R1 to R25 here, L1 to L20 and R1 to R20 for the other page. A
    // position used twice in a table would also show, as the set would be smaller.
    EXPECT_EQ(positionsOf(Page::Algebraic).size(), 50U);
    EXPECT_EQ(positionsOf(Page::Trigonometric).size(), 40U);
}

} // namespace
} // namespace quantera::integrals
