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

// The zeros of the sine: 0, pi, -pi, 2 * pi and so on. Rows that divide by SIN(X), SIN(X) ^ 2 or
// TAN(X) have their poles here.
Poles atWholeTurnsOfPi(K) {
    return periodicPoles(0, TruePi);
}

// The zeros of the cosine, pi / 2 plus whole multiples of pi. The tangent rows use it as well as
// the rows that divide by a cosine, since TAN(X) grows without bound at the same places.
Poles atHalfTurnsOfPi(K) {
    return periodicPoles(TruePi / 2, TruePi);
}

// The zeros of sine and cosine together: 0, pi / 2, pi, 3 * pi / 2 and so on. It serves R15 and
// R16, whose denominators hold both factors, so that either one vanishing makes a pole.
Poles atQuarterTurns(K) {
    return periodicPoles(0, TruePi / 2);
}

// SIN(X) ^ n and COS(X) ^ n: a negative sine or cosine takes only a whole n.
RealDomain wherePowerOfSineIsReal(K k) {
    // With n = 3 or n = -2 a negative sine still has a real power, so the whole line is allowed;
    // with n = 0.5 only the stretches where the sine is zero or more remain. The poles of a
    // negative n are no concern of the domain: row R13 names them separately, and only from n = -1
    // down, because for n = -0.5 the antiderivative SIN(X) ^ 0.5 / 0.5 stays finite where the sine
    // vanishes.
    return isWhole(k.n) ? RealDomain::everywhere() : RealDomain::whereSineNotNegative();
}

// The counterpart for row R14, with the same split between domain and poles: n = 2 allows every X,
// while n = 1.5 keeps to the stretches around 0, 2 * pi and so on where the cosine is not
// negative.
RealDomain wherePowerOfCosineIsReal(K k) {
    return isWhole(k.n) ? RealDomain::everywhere() : RealDomain::whereCosineNotNegative();
}

// +1 for an even count of half turns, -1 for an odd one.
Real parity(Real halfTurns) {
    // The remainder takes the sign of the count, so the test is against 0 and not 1: -3 leaves -1
    // and gives -1, while -2 leaves a zero and gives +1. The count must be whole, which the floor
    // in both callers sees to.
    return std::fmod(halfTurns.value(), 2) == 0 ? 1 : -1;
}

// SQR(1 + COS(X)) = SQR(2) * ABS(COS(X/2)): the tabled form is right while COS(X/2) >= 0, that
// is for ABS(X) <= pi. Each half turn of X/2 beyond adds 4 * SQR(2) and flips the sign of the
// tabled form, which keeps the antiderivative continuous on the whole line.
Real rootOfOnePlusCosine(K, Real X) {
    // sqr is the square root here, not the square; squares are written pow(X, 2). The half angle
    // gives this form a period of 4 * pi, twice that of the integrand, which is why it cannot
    // serve unchanged on the whole line.
    const Real tabled = 2 * sqr(2) * sin(X / 2);
    // Both ends belong to the tabled span, and the continued form agrees with it there. At X = pi
    // the tabled value is 2 * SQR(2), and one half turn gives -2 * SQR(2) + 4 * SQR(2), which is
    // the same, so there is no jump at the seam.
    if (abs(X) <= TruePi) {
        return tabled;
    }
    // Adding pi centres the first span on 0, so the count is 0 from -pi up to pi, 1 from there up
    // to 3 * pi, and -1 just below -pi. For X = 2 * pi the count is 1 and the tabled form is 0,
    // which leaves 4 * SQR(2), about 5.657: the integral from 0 over one full period.
    const Real halfTurns = floor((X + TruePi) / (2 * TruePi));
    return parity(halfTurns) * tabled + 4 * sqr(2) * halfTurns;
}

// SQR(1 - COS(X)) = SQR(2) * ABS(SIN(X/2)): the tabled form is right for 0 <= X <= 2 * pi;
// continued in the same way.
Real rootOfOneMinusCosine(K, Real X) {
    // The constant of integration is the table's: the value at X = 0 is -2 * SQR(2), not 0. Only
    // differences between two limits give an integral, so the continuation must keep this same
    // constant in every span.
    const Real tabled = -2 * sqr(2) * cos(X / 2);
    // The span starts at 0 here and is not centred on it, because SIN(X/2) changes sign at 0 and
    // at 2 * pi. A small negative X therefore already needs the continued form.
    if (X >= 0 && X <= 2 * TruePi) {
        return tabled;
    }
    // No shift is needed, since the spans begin at whole multiples of 2 * pi. For X = 3 * pi the
    // count is 1 and the tabled form is 0, giving 4 * SQR(2); less the -2 * SQR(2) at X = 0, that
    // is 6 * SQR(2), three stretches of pi worth 2 * SQR(2) each. For X = -pi the floor gives -1,
    // and the result is -4 * SQR(2).
    const Real halfTurns = floor(X / (2 * TruePi));
    return parity(halfTurns) * tabled + 4 * sqr(2) * halfTurns;
}

// Each row ties an integrand to its antiderivative and to the text of that formula, so a change to
// one calls for the same change to the others. The text can be simpler than the code: L13 shows
// LN(TAN(X/2)) but takes the absolute value first, so a tangent of -1 gives LN(1) = 0. A row with
// neither poles nor domain relies on the defaults of IntegralEntry. The size is fixed at 40: one
// row too many does not compile, but one too few leaves a default entry at the end.
const std::array<IntegralEntry, 40> Rows{{
    {.caption = "SIN(X)",
     .position = "L1",
     .integrand = [](K, Real X) { return sin(X); },
     .antiderivative = {[](K, Real X) { return -cos(X); }, " -COS(X)"}},
    {.caption = "COS(X)",
     .position = "L2",
     .integrand = [](K, Real X) { return cos(X); },
     .antiderivative = {[](K, Real X) { return sin(X); }, " SIN(X)"}},
    {.caption = "TAN(X)",
     .position = "L3",
     .integrand = [](K, Real X) { return tan(X); },
     .antiderivative = {[](K, Real X) { return -ln(cos(X)); }, " - LN(COS(X))"},
     .poles = atHalfTurnsOfPi},
    {.caption = "COT(X)",
     .position = "L4",
     .integrand = [](K, Real X) { return 1 / tan(X); },
     .antiderivative = {[](K, Real X) { return ln(sin(X)); }, " LN(SIN(X))"},
     .poles = atWholeTurnsOfPi},
    {.caption = "SEC(X)",
     .position = "L5",
     .integrand = [](K, Real X) { return 1 / cos(X); },
     .antiderivative = {[](K, Real X) { return ln(tan(PI / 4 + X / 2)); }, " LN(TAN(Pi/4 + X/2))"},
     .poles = atHalfTurnsOfPi},
    {.caption = "CSC(X)",
     .position = "L6",
     .integrand = [](K, Real X) { return 1 / sin(X); },
     .antiderivative = {[](K, Real X) { return ln(tan(X / 2)); }, " LN(TAN(X/2))"},
     .poles = atWholeTurnsOfPi},
    {.caption = "SIN(X) ^ 2",
     .position = "L7",
     .integrand = [](K, Real X) { return pow(sin(X), 2); },
     .antiderivative = {[](K, Real X) { return 0.5 * X - 0.25 * sin(2 * X); },
                        " X/2 - SIN(2*X)/4"}},
    {.caption = "COS(X) ^ 2",
     .position = "L8",
     .integrand = [](K, Real X) { return pow(cos(X), 2); },
     .antiderivative = {[](K, Real X) { return 0.5 * X + 0.25 * sin(2 * X); },
                        " X/2 + SIN(2*X)/4"}},
    {.caption = "TAN(X) ^ 2",
     .position = "L9",
     .integrand = [](K, Real X) { return pow(tan(X), 2); },
     .antiderivative = {[](K, Real X) { return tan(X) - X; }, " TAN(X) - X"},
     .poles = atHalfTurnsOfPi},
    {.caption = "COT(X) ^ 2",
     .position = "L10",
     .integrand = [](K, Real X) { return 1 / pow(tan(X), 2); },
     .antiderivative = {[](K, Real X) { return -1 / tan(X) - X; }, " -COT(X) - X"},
     .poles = atWholeTurnsOfPi},
    {.caption = "SEC(X) ^ 2",
     .position = "L11",
     .integrand = [](K, Real X) { return 1 / pow(cos(X), 2); },
     .antiderivative = {[](K, Real X) { return tan(X); }, " TAN(X)"},
     .poles = atHalfTurnsOfPi},
    {.caption = "CSC(X) ^ 2",
     .position = "L12",
     .integrand = [](K, Real X) { return 1 / pow(sin(X), 2); },
     .antiderivative = {[](K, Real X) { return -1 / tan(X); }, " -COT(X)"},
     .poles = atWholeTurnsOfPi},
    {.caption = "1 / SIN(X)",
     .position = "L13",
     .integrand = [](K, Real X) { return 1 / sin(X); },
     .antiderivative = {[](K, Real X) { return ln(abs(tan(X / 2))); }, " LN(TAN(X/2))"},
     .poles = atWholeTurnsOfPi},
    {.caption = "1 / COS(X)",
     .position = "L14",
     .integrand = [](K, Real X) { return 1 / cos(X); },
     .antiderivative = {[](K, Real X) { return ln(abs(tan(PI / 4 + X / 2))); },
                        " LN(TAN(Pi/4 + X/2))"},
     .poles = atHalfTurnsOfPi},
    {.caption = "SIN(LN(X))",
     .position = "L15",
     .integrand = [](K, Real X) { return sin(ln(abs(X))); },
     .antiderivative = {[](K, Real X) {
                            // Differentiating the two products gives half a sine plus half a
                            // cosine, less half a cosine and plus half a sine, so SIN(LN(X)) is
                            // left. The absolute value carries this over to negative X, because
                            // LN(ABS(X)) also has the derivative 1 / X; the factor X outside must
                            // keep its sign.
                            return 0.5 * X * sin(ln(abs(X))) - 0.5 * X * cos(ln(abs(X)));
                        },
                        ".5*X*SIN(LN(X)) - .5*X*COS(LN(X))"}},
    {.caption = "COS(LN(X))",
     .position = "L16",
     .integrand = [](K, Real X) { return cos(ln(abs(X))); },
     .antiderivative = {[](K, Real X) {
                            // The same two products as in L15, but added: now the half sines
                            // cancel and the half cosines add up to COS(LN(X)).
                            return 0.5 * X * sin(ln(abs(X))) + 0.5 * X * cos(ln(abs(X)));
                        },
                        ".5*X*SIN(LN(X)) + .5*X*COS(LN(X))"}},
    {.caption = "SQR(1+COS(X))",
     .position = "L17",
     .integrand = [](K, Real X) { return sqr(1 + cos(X)); },
     .antiderivative = {rootOfOnePlusCosine, "2 * SQR(2) * SIN(X/2)"}},
    {.caption = "SQR(1-COS(X))",
     .position = "L18",
     .integrand = [](K, Real X) { return sqr(1 - cos(X)); },
     .antiderivative = {rootOfOneMinusCosine, " -2 * SQR(2) * COS(X/2)"}},
    {.caption = "SIN(X/a)",
     .position = "L19",
     .integrand = [](K k, Real X) { return sin(X / k.a); },
     .antiderivative = {[](K k, Real X) { return -k.a * cos(X / k.a); }, " -a * COS(X/a)"}},
    {.caption = "COS(X/a)",
     .position = "L20",
     .integrand = [](K k, Real X) { return cos(X / k.a); },
     .antiderivative = {[](K k, Real X) { return k.a * sin(X / k.a); }, " a * SIN(X/a) "}},
    {.caption = "SIN(a+bX)",
     .position = "R1",
     .integrand = [](K k, Real X) { return sin(k.a + k.b * X); },
     .antiderivative = {[](K k, Real X) { return -1 / k.b * cos(k.a + k.b * X); },
                        " -1/b * COS(a+b*X)"}},
    {.caption = "COS(a+bX)",
     .position = "R2",
     .integrand = [](K k, Real X) { return cos(k.a + k.b * X); },
     .antiderivative = {[](K k, Real X) { return 1 / k.b * sin(k.a + k.b * X); },
                        " 1/b * SIN(a+b*X)"}},
    {.caption = "X * SIN(X)",
     .position = "R3",
     .integrand = [](K, Real X) { return X * sin(X); },
     .antiderivative = {[](K, Real X) { return sin(X) - X * cos(X); }, "SIN(X) - X * COS(X)"}},
    {.caption = "X * COS(X)",
     .position = "R4",
     .integrand = [](K, Real X) { return X * cos(X); },
     .antiderivative = {[](K, Real X) { return cos(X) + X * sin(X); }, "COS(X) + X * SIN(X)"}},
    {.caption = "X^2 * SIN(X)",
     .position = "R5",
     .integrand = [](K, Real X) { return pow(X, 2) * sin(X); },
     .antiderivative = {[](K, Real X) { return 2 * X * sin(X) - (pow(X, 2) - 2) * cos(X); },
                        "2*X*SIN(X) - (X^2 - 2)*COS(X)"}},
    {.caption = "X^2 * COS(X)",
     .position = "R6",
     .integrand = [](K, Real X) { return pow(X, 2) * cos(X); },
     .antiderivative = {[](K, Real X) { return 2 * X * cos(X) + (pow(X, 2) - 2) * sin(X); },
                        "2*X*COS(X) + (X^2 - 2)*SIN(X)"}},
    {.caption = "X * SIN(X)^2",
     .position = "R7",
     .integrand = [](K, Real X) { return X * pow(sin(X), 2); },
     .antiderivative = {[](K, Real X) {
                            // From SIN(X)^2 = (1 - COS(2*X)) / 2. Between 0 and pi the sine term
                            // vanishes and the cosine term is -1/8 at both limits, so the integral
                            // is pi^2 / 4, about 2.467.
                            return pow(X, 2) / 4 - X * sin(2 * X) / 4 - cos(2 * X) / 8;
                        },
                        "X^2 / 4 - X*SIN(2*X) / 4 - COS(2*X) / 8"}},
    {.caption = "X * COS(X)^2",
     .position = "R8",
     .integrand = [](K, Real X) { return X * pow(cos(X), 2); },
     .antiderivative = {[](K, Real X) {
                            // R7 with both trigonometric signs turned. The two rows must add up to
                            // X^2 / 2, the antiderivative of X, because SIN(X)^2 + COS(X)^2 = 1;
                            // that makes a quick check after a change to either.
                            return pow(X, 2) / 4 + X * sin(2 * X) / 4 + cos(2 * X) / 8;
                        },
                        "X^2 / 4 + X*SIN(2*X) / 4 + COS(2*X) / 8"}},
    {.caption = "X^2 * SIN(X)^2",
     .position = "R9",
     .integrand = [](K, Real X) { return pow(X, 2) * pow(sin(X), 2); },
     .antiderivative = {[](K, Real X) {
                            // 1.0 / 8 has to stay a floating-point division: 1 / 8 would be 0 in
                            // integers and drop part of the sine's factor. Between 0 and pi the
                            // formula gives pi^3 / 6 - pi / 4, about 4.382.
                            return pow(X, 3) / 6 - (pow(X, 2) / 4 - 1.0 / 8) * sin(2 * X) -
                                   X * cos(2 * X) / 4;
                        },
                        "X^3 / 6 - (X^2 / 4 - 1/8) * SIN(2*X) - X*COS(2*X)/4"}},
    {.caption = "X^2 * COS(X)^2",
     .position = "R10",
     .integrand = [](K, Real X) { return pow(X, 2) * pow(cos(X), 2); },
     .antiderivative = {[](K, Real X) {
                            // R9 with the signs turned, so the two rows add up to X^3 / 3. Between
                            // 0 and pi this one gives pi^3 / 6 + pi / 4, about 5.953.
                            return pow(X, 3) / 6 + (pow(X, 2) / 4 - 1.0 / 8) * sin(2 * X) +
                                   X * cos(2 * X) / 4;
                        },
                        "X^3 / 6 + (X^2 / 4 - 1/8) * SIN(2*X) + X*COS(2*X)/4"}},
    {.caption = "SIN(X) * COS(X)",
     .position = "R11",
     .integrand = [](K, Real X) { return sin(X) * cos(X); },
     .antiderivative = {[](K, Real X) { return 0.5 * pow(sin(X), 2); }, " SIN(X) ^ 2 / 2"}},
    {.caption = "SIN(X)^2 * COS(X)^2",
     .position = "R12",
     .integrand = [](K, Real X) { return pow(sin(X), 2) * pow(cos(X), 2); },
     .antiderivative = {[](K, Real X) { return (4 * X - sin(4 * X)) / 32; },
                        " (4*X - SIN(4*X)) / 32"}},
    {.caption = "SIN(X)^n * COS(X)",
     .position = "R13",
     .integrand = [](K k, Real X) { return pow(sin(X), k.n) * cos(X); },
     .antiderivative = {[](K k, Real X) { return pow(sin(X), k.n + 1) / (k.n + 1); },
                        "(SIN(X)) ^ (n+1) / (n+1)"},
     .poles = [](K k) { return k.n <= -1 ? atWholeTurnsOfPi(k) : Poles{}; },
     .domain = wherePowerOfSineIsReal},
    {.caption = "SIN(X) * COS(X)^n",
     .position = "R14",
     .integrand = [](K k, Real X) { return sin(X) * pow(cos(X), k.n); },
     .antiderivative = {[](K k, Real X) { return -(pow(cos(X), k.n + 1)) / (k.n + 1); },
                        " -(COS(X)) ^ (n+1) / (n+1)"},
     .poles = [](K k) { return k.n <= -1 ? atHalfTurnsOfPi(k) : Poles{}; },
     .domain = wherePowerOfCosineIsReal},
    {.caption = "1 / (SIN(X) * COS(X))",
     .position = "R15",
     .integrand = [](K, Real X) { return 1 / (sin(X) * cos(X)); },
     .antiderivative = {[](K, Real X) { return ln(tan(X)); }, " LN(TAN(X))"},
     .poles = atQuarterTurns},
    {.caption = "1 / (SIN(X)^2 * COS(X)^2)",
     .position = "R16",
     .integrand = [](K, Real X) { return 1 / (pow(sin(X), 2) * pow(cos(X), 2)); },
     .antiderivative = {[](K, Real X) { return -2 / tan(2 * X); }, " -2 * COT(2*X)"},
     .poles = atQuarterTurns},
    {.caption = "SIN(X) / COS(X)^2",
     .position = "R17",
     .integrand = [](K, Real X) { return sin(X) / pow(cos(X), 2); },
     .antiderivative = {[](K, Real X) { return 1 / cos(X); }, " 1 / COS(X)"},
     .poles = atHalfTurnsOfPi},
    {.caption = "SIN(X)^2 / COS(X)",
     .position = "R18",
     .integrand = [](K, Real X) { return pow(sin(X), 2) / cos(X); },
     .antiderivative = {[](K, Real X) { return -sin(X) + ln(abs(tan(PI / 4 + X / 2))); },
                        " -SIN(X) + LN(TAN(Pi/4 + X/2))"},
     .poles = atHalfTurnsOfPi},
    {.caption = "COS(X) / SIN(X)^2",
     .position = "R19",
     .integrand = [](K, Real X) { return cos(X) / pow(sin(X), 2); },
     .antiderivative = {[](K, Real X) { return -1 / sin(X); }, " -1 / SIN(X)"},
     .poles = atWholeTurnsOfPi},
    {.caption = "1 / COS(X)^2",
     .position = "R20",
     .integrand = [](K, Real X) { return 1 / pow(cos(X), 2); },
     .antiderivative = {[](K, Real X) { return tan(X); }, " TAN(X)"},
     .poles = atHalfTurnsOfPi},
}};

} // namespace

// The span is a view of Rows, which has static storage, so a caller may keep it without owning
// anything. The entries come in the order written above, L1 to L20 and then R1 to R20.
std::span<const IntegralEntry> trigonometricIntegrals() {
    return Rows;
}

} // namespace quantera::integrals
