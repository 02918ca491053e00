// The trigonometric page's 40 integrands, in radians. Each formula keeps its table row's
// operations in the same order; COT, SEC and CSC are formed as 1 / TAN, 1 / COS and 1 / SIN,
// and PI is the shared 3.141592654, as the table has them.

#include "core/numbers.hpp"
#include "integrals/integral_engine.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace quantera::integrals {
namespace {

using K = const Constants&;

// The integrands' own poles lie where the library's SIN and COS vanish: at multiples of the
// true pi, not of the shared PI.
constexpr double TruePi = std::numbers::pi;

Poles AtWholeTurnsOfPi(K) {
    return PeriodicPoles(0, TruePi);
}

Poles AtHalfTurnsOfPi(K) {
    return PeriodicPoles(TruePi / 2, TruePi);
}

Poles AtQuarterTurns(K) {
    return PeriodicPoles(0, TruePi / 2);
}

// SIN(X) ^ n and COS(X) ^ n: a negative sine or cosine takes only a whole n.
RealDomain WherePowerOfSineIsReal(K k) {
    return IsWhole(k.n) ? RealDomain::Everywhere() : RealDomain::WhereSineNotNegative();
}

RealDomain WherePowerOfCosineIsReal(K k) {
    return IsWhole(k.n) ? RealDomain::Everywhere() : RealDomain::WhereCosineNotNegative();
}

// +1 for an even count of half turns, -1 for an odd one.
Real Parity(Real halfTurns) {
    return std::fmod(halfTurns.value(), 2) == 0 ? 1 : -1;
}

// SQR(1 + COS(X)) = SQR(2) * ABS(COS(X/2)): the tabled form is right while COS(X/2) >= 0, that
// is for ABS(X) <= pi. Each half turn of X/2 beyond adds 4 * SQR(2) and flips the sign of the
// tabled form, which keeps the antiderivative continuous on the whole line.
Real RootOfOnePlusCosine(K, Real X) {
    const Real tabled = 2 * Sqr(2) * Sin(X / 2);
    if (Abs(X) <= TruePi) {
        return tabled;
    }
    const Real halfTurns = Floor((X + TruePi) / (2 * TruePi));
    return Parity(halfTurns) * tabled + 4 * Sqr(2) * halfTurns;
}

// SQR(1 - COS(X)) = SQR(2) * ABS(SIN(X/2)): the tabled form is right for 0 <= X <= 2 * pi;
// continued in the same way.
Real RootOfOneMinusCosine(K, Real X) {
    const Real tabled = -2 * Sqr(2) * Cos(X / 2);
    if (X >= 0 && X <= 2 * TruePi) {
        return tabled;
    }
    const Real halfTurns = Floor(X / (2 * TruePi));
    return Parity(halfTurns) * tabled + 4 * Sqr(2) * halfTurns;
}

const std::array<IntegralEntry, 40> Rows{{
    {.caption = "SIN(X)",
     .position = "L1",
     .integrand = [](K, Real X) { return Sin(X); },
     .antiderivative = {[](K, Real X) { return -Cos(X); }, " -COS(X)"}},
    {.caption = "COS(X)",
     .position = "L2",
     .integrand = [](K, Real X) { return Cos(X); },
     .antiderivative = {[](K, Real X) { return Sin(X); }, " SIN(X)"}},
    {.caption = "TAN(X)",
     .position = "L3",
     .integrand = [](K, Real X) { return Tan(X); },
     .antiderivative = {[](K, Real X) { return -Ln(Cos(X)); }, " - LN(COS(X))"},
     .poles = AtHalfTurnsOfPi},
    {.caption = "COT(X)",
     .position = "L4",
     .integrand = [](K, Real X) { return 1 / Tan(X); },
     .antiderivative = {[](K, Real X) { return Ln(Sin(X)); }, " LN(SIN(X))"},
     .poles = AtWholeTurnsOfPi},
    {.caption = "SEC(X)",
     .position = "L5",
     .integrand = [](K, Real X) { return 1 / Cos(X); },
     .antiderivative = {[](K, Real X) { return Ln(Tan(PI / 4 + X / 2)); }, " LN(TAN(Pi/4 + X/2))"},
     .poles = AtHalfTurnsOfPi},
    {.caption = "CSC(X)",
     .position = "L6",
     .integrand = [](K, Real X) { return 1 / Sin(X); },
     .antiderivative = {[](K, Real X) { return Ln(Tan(X / 2)); }, " LN(TAN(X/2))"},
     .poles = AtWholeTurnsOfPi},
    {.caption = "SIN(X) ^ 2",
     .position = "L7",
     .integrand = [](K, Real X) { return Pow(Sin(X), 2); },
     .antiderivative = {[](K, Real X) { return 0.5 * X - 0.25 * Sin(2 * X); },
                        " X/2 - SIN(2*X)/4"}},
    {.caption = "COS(X) ^ 2",
     .position = "L8",
     .integrand = [](K, Real X) { return Pow(Cos(X), 2); },
     .antiderivative = {[](K, Real X) { return 0.5 * X + 0.25 * Sin(2 * X); },
                        " X/2 + SIN(2*X)/4"}},
    {.caption = "TAN(X) ^ 2",
     .position = "L9",
     .integrand = [](K, Real X) { return Pow(Tan(X), 2); },
     .antiderivative = {[](K, Real X) { return Tan(X) - X; }, " TAN(X) - X"},
     .poles = AtHalfTurnsOfPi},
    {.caption = "COT(X) ^ 2",
     .position = "L10",
     .integrand = [](K, Real X) { return 1 / Pow(Tan(X), 2); },
     .antiderivative = {[](K, Real X) { return -1 / Tan(X) - X; }, " -COT(X) - X"},
     .poles = AtWholeTurnsOfPi},
    {.caption = "SEC(X) ^ 2",
     .position = "L11",
     .integrand = [](K, Real X) { return 1 / Pow(Cos(X), 2); },
     .antiderivative = {[](K, Real X) { return Tan(X); }, " TAN(X)"},
     .poles = AtHalfTurnsOfPi},
    {.caption = "CSC(X) ^ 2",
     .position = "L12",
     .integrand = [](K, Real X) { return 1 / Pow(Sin(X), 2); },
     .antiderivative = {[](K, Real X) { return -1 / Tan(X); }, " -COT(X)"},
     .poles = AtWholeTurnsOfPi},
    {.caption = "1 / SIN(X)",
     .position = "L13",
     .integrand = [](K, Real X) { return 1 / Sin(X); },
     .antiderivative = {[](K, Real X) { return Ln(Abs(Tan(X / 2))); }, " LN(TAN(X/2))"},
     .poles = AtWholeTurnsOfPi},
    {.caption = "1 / COS(X)",
     .position = "L14",
     .integrand = [](K, Real X) { return 1 / Cos(X); },
     .antiderivative = {[](K, Real X) { return Ln(Abs(Tan(PI / 4 + X / 2))); },
                        " LN(TAN(Pi/4 + X/2))"},
     .poles = AtHalfTurnsOfPi},
    {.caption = "SIN(LN(X))",
     .position = "L15",
     .integrand = [](K, Real X) { return Sin(Ln(Abs(X))); },
     .antiderivative = {[](K, Real X) {
                            return 0.5 * X * Sin(Ln(Abs(X))) - 0.5 * X * Cos(Ln(Abs(X)));
                        },
                        ".5*X*SIN(LN(X)) - .5*X*COS(LN(X))"}},
    {.caption = "COS(LN(X))",
     .position = "L16",
     .integrand = [](K, Real X) { return Cos(Ln(Abs(X))); },
     .antiderivative = {[](K, Real X) {
                            return 0.5 * X * Sin(Ln(Abs(X))) + 0.5 * X * Cos(Ln(Abs(X)));
                        },
                        ".5*X*SIN(LN(X)) + .5*X*COS(LN(X))"}},
    {.caption = "SQR(1+COS(X))",
     .position = "L17",
     .integrand = [](K, Real X) { return Sqr(1 + Cos(X)); },
     .antiderivative = {RootOfOnePlusCosine, "2 * SQR(2) * SIN(X/2)"}},
    {.caption = "SQR(1-COS(X))",
     .position = "L18",
     .integrand = [](K, Real X) { return Sqr(1 - Cos(X)); },
     .antiderivative = {RootOfOneMinusCosine, " -2 * SQR(2) * COS(X/2)"}},
    {.caption = "SIN(X/a)",
     .position = "L19",
     .integrand = [](K k, Real X) { return Sin(X / k.a); },
     .antiderivative = {[](K k, Real X) { return -k.a * Cos(X / k.a); }, " -a * COS(X/a)"}},
    {.caption = "COS(X/a)",
     .position = "L20",
     .integrand = [](K k, Real X) { return Cos(X / k.a); },
     .antiderivative = {[](K k, Real X) { return k.a * Sin(X / k.a); }, " a * SIN(X/a) "}},
    {.caption = "SIN(a+bX)",
     .position = "R1",
     .integrand = [](K k, Real X) { return Sin(k.a + k.b * X); },
     .antiderivative = {[](K k, Real X) { return -1 / k.b * Cos(k.a + k.b * X); },
                        " -1/b * COS(a+b*X)"}},
    {.caption = "COS(a+bX)",
     .position = "R2",
     .integrand = [](K k, Real X) { return Cos(k.a + k.b * X); },
     .antiderivative = {[](K k, Real X) { return 1 / k.b * Sin(k.a + k.b * X); },
                        " 1/b * SIN(a+b*X)"}},
    {.caption = "X * SIN(X)",
     .position = "R3",
     .integrand = [](K, Real X) { return X * Sin(X); },
     .antiderivative = {[](K, Real X) { return Sin(X) - X * Cos(X); }, "SIN(X) - X * COS(X)"}},
    {.caption = "X * COS(X)",
     .position = "R4",
     .integrand = [](K, Real X) { return X * Cos(X); },
     .antiderivative = {[](K, Real X) { return Cos(X) + X * Sin(X); }, "COS(X) + X * SIN(X)"}},
    {.caption = "X^2 * SIN(X)",
     .position = "R5",
     .integrand = [](K, Real X) { return Pow(X, 2) * Sin(X); },
     .antiderivative = {[](K, Real X) { return 2 * X * Sin(X) - (Pow(X, 2) - 2) * Cos(X); },
                        "2*X*SIN(X) - (X^2 - 2)*COS(X)"}},
    {.caption = "X^2 * COS(X)",
     .position = "R6",
     .integrand = [](K, Real X) { return Pow(X, 2) * Cos(X); },
     .antiderivative = {[](K, Real X) { return 2 * X * Cos(X) + (Pow(X, 2) - 2) * Sin(X); },
                        "2*X*COS(X) + (X^2 - 2)*SIN(X)"}},
    {.caption = "X * SIN(X)^2",
     .position = "R7",
     .integrand = [](K, Real X) { return X * Pow(Sin(X), 2); },
     .antiderivative = {[](K, Real X) {
                            return Pow(X, 2) / 4 - X * Sin(2 * X) / 4 - Cos(2 * X) / 8;
                        },
                        "X^2 / 4 - X*SIN(2*X) / 4 - COS(2*X) / 8"}},
    {.caption = "X * COS(X)^2",
     .position = "R8",
     .integrand = [](K, Real X) { return X * Pow(Cos(X), 2); },
     .antiderivative = {[](K, Real X) {
                            return Pow(X, 2) / 4 + X * Sin(2 * X) / 4 + Cos(2 * X) / 8;
                        },
                        "X^2 / 4 + X*SIN(2*X) / 4 + COS(2*X) / 8"}},
    {.caption = "X^2 * SIN(X)^2",
     .position = "R9",
     .integrand = [](K, Real X) { return Pow(X, 2) * Pow(Sin(X), 2); },
     .antiderivative = {[](K, Real X) {
                            return Pow(X, 3) / 6 - (Pow(X, 2) / 4 - 1.0 / 8) * Sin(2 * X) -
                                   X * Cos(2 * X) / 4;
                        },
                        "X^3 / 6 - (X^2 / 4 - 1/8) * SIN(2*X) - X*COS(2*X)/4"}},
    {.caption = "X^2 * COS(X)^2",
     .position = "R10",
     .integrand = [](K, Real X) { return Pow(X, 2) * Pow(Cos(X), 2); },
     .antiderivative = {[](K, Real X) {
                            return Pow(X, 3) / 6 + (Pow(X, 2) / 4 - 1.0 / 8) * Sin(2 * X) +
                                   X * Cos(2 * X) / 4;
                        },
                        "X^3 / 6 + (X^2 / 4 - 1/8) * SIN(2*X) + X*COS(2*X)/4"}},
    {.caption = "SIN(X) * COS(X)",
     .position = "R11",
     .integrand = [](K, Real X) { return Sin(X) * Cos(X); },
     .antiderivative = {[](K, Real X) { return 0.5 * Pow(Sin(X), 2); }, " SIN(X) ^ 2 / 2"}},
    {.caption = "SIN(X)^2 * COS(X)^2",
     .position = "R12",
     .integrand = [](K, Real X) { return Pow(Sin(X), 2) * Pow(Cos(X), 2); },
     .antiderivative = {[](K, Real X) { return (4 * X - Sin(4 * X)) / 32; },
                        " (4*X - SIN(4*X)) / 32"}},
    {.caption = "SIN(X)^n * COS(X)",
     .position = "R13",
     .integrand = [](K k, Real X) { return Pow(Sin(X), k.n) * Cos(X); },
     .antiderivative = {[](K k, Real X) { return Pow(Sin(X), k.n + 1) / (k.n + 1); },
                        "(SIN(X)) ^ (n+1) / (n+1)"},
     .poles = [](K k) { return k.n <= -1 ? AtWholeTurnsOfPi(k) : Poles{}; },
     .domain = WherePowerOfSineIsReal},
    {.caption = "SIN(X) * COS(X)^n",
     .position = "R14",
     .integrand = [](K k, Real X) { return Sin(X) * Pow(Cos(X), k.n); },
     .antiderivative = {[](K k, Real X) { return -(Pow(Cos(X), k.n + 1)) / (k.n + 1); },
                        " -(COS(X)) ^ (n+1) / (n+1)"},
     .poles = [](K k) { return k.n <= -1 ? AtHalfTurnsOfPi(k) : Poles{}; },
     .domain = WherePowerOfCosineIsReal},
    {.caption = "1 / (SIN(X) * COS(X))",
     .position = "R15",
     .integrand = [](K, Real X) { return 1 / (Sin(X) * Cos(X)); },
     .antiderivative = {[](K, Real X) { return Ln(Tan(X)); }, " LN(TAN(X))"},
     .poles = AtQuarterTurns},
    {.caption = "1 / (SIN(X)^2 * COS(X)^2)",
     .position = "R16",
     .integrand = [](K, Real X) { return 1 / (Pow(Sin(X), 2) * Pow(Cos(X), 2)); },
     .antiderivative = {[](K, Real X) { return -2 / Tan(2 * X); }, " -2 * COT(2*X)"},
     .poles = AtQuarterTurns},
    {.caption = "SIN(X) / COS(X)^2",
     .position = "R17",
     .integrand = [](K, Real X) { return Sin(X) / Pow(Cos(X), 2); },
     .antiderivative = {[](K, Real X) { return 1 / Cos(X); }, " 1 / COS(X)"},
     .poles = AtHalfTurnsOfPi},
    {.caption = "SIN(X)^2 / COS(X)",
     .position = "R18",
     .integrand = [](K, Real X) { return Pow(Sin(X), 2) / Cos(X); },
     .antiderivative = {[](K, Real X) { return -Sin(X) + Ln(Abs(Tan(PI / 4 + X / 2))); },
                        " -SIN(X) + LN(TAN(Pi/4 + X/2))"},
     .poles = AtHalfTurnsOfPi},
    {.caption = "COS(X) / SIN(X)^2",
     .position = "R19",
     .integrand = [](K, Real X) { return Cos(X) / Pow(Sin(X), 2); },
     .antiderivative = {[](K, Real X) { return -1 / Sin(X); }, " -1 / SIN(X)"},
     .poles = AtWholeTurnsOfPi},
    {.caption = "1 / COS(X)^2",
     .position = "R20",
     .integrand = [](K, Real X) { return 1 / Pow(Cos(X), 2); },
     .antiderivative = {[](K, Real X) { return Tan(X); }, " TAN(X)"},
     .poles = AtHalfTurnsOfPi},
}};

} // namespace

std::span<const IntegralEntry> TrigonometricIntegrals() {
    return Rows;
}

} // namespace quantera::integrals
