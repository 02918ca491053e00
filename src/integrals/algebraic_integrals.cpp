// The algebraic page's 50 integrands. Each formula keeps its table row's operations in the
// same order (the power of the table is pow, SQR is sqr, "^0.5" stays pow(..., 0.5)), so that
// the results agree with the table to the last digit.

#include "integrals/integral_engine.hpp"

#include <array>
#include <cmath>
#include <stdexcept>

namespace quantera::integrals {
namespace {

using K = const Constants&;

// Declared ahead of the table because the redirects inside Rows call it, while its body has to
// come after Rows, which it searches.
const IntegralEntry& algebraicRow(std::string_view position);

// Describes X^xPower * (a + bX)^linearPower; a divisor is given as a negative power, so 1 / (X *
// (a + bX)^2) passes -1 and -2. Rows without a linear factor call powerProductPoles directly with
// 0, 1 and a linear power of 0.
Poles productPoles(K k, double xPower, double linearPower) {
    return powerProductPoles(k.a.value(), k.b.value(), xPower, linearPower);
}

// The coefficients go in with rising powers of X, the constant first. The same zeros serve the
// rows that square the quadratic, since squaring moves no zero.
Poles quadraticPoles(K k) {
    return Poles{quadraticZeros(k.a.value(), k.b.value(), k.c.value())};
}

// 1 / (a + bX^2): where bX^2 = -a.
Poles evenQuadraticPoles(K k) {
    // The middle 0 is the missing X term. With a = -4 and b = 1 the zeros are 2 and -2.
    return Poles{quadraticZeros(k.a.value(), 0, k.b.value())};
}

// 1 / (a + b * e^X): where e^X = -a/b.
Poles exponentialSumPoles(K k) {
    const double a = k.a.value();
    const double b = k.b.value();
    // b is tested first so that the division never sees a zero. e^X is above 0 for every real X,
    // so a ratio of 0 or less has no solution. With a = -2 and b = 1 the ratio is 2 and the pole
    // lies at LN(2), about 0.693.
    if (b == 0 || -a / b <= 0) {
        return {};
    }
    return Poles{{std::log(-a / b)}};
}

// LN(X)^n / X: near X = 1 it behaves like LN(X)^n, near 0 like the growing LN(X)^(n+1).
Poles logPowerPoles(K k) {
    Poles poles;
    // The two tests overlap at n = -1 on purpose: 1 / (X * LN(X)) has an unbounded area at both 0
    // and 1. With n = 2 only 0 is listed, with n = -2 only 1.
    if (k.n >= -1) {
        poles.points.push_back(0);
    }
    if (k.n <= -1) {
        poles.points.push_back(1);
    }
    return poles;
}

// X / (a + bX + cX^2): a zero of the quadratic at X = 0 is cancelled by the X above it,
// unless it is a double zero.
Poles linearOverQuadraticPoles(K k) {
    Poles poles = quadraticPoles(k);
    // With a = 0 the quadratic is X * (b + cX), so the fraction reduces to 1 / (b + cX). For b = 2
    // and c = 1 the zeros are 0 and -2, and only -2 stays. With b = 0 as well, 1 / (cX) is left
    // and 0 must remain. The erase compares exactly, so it relies on quadraticZeros giving a true
    // 0 here.
    if (k.a == 0 && k.b != 0) {
        std::erase(poles.points, 0.0);
    }
    return poles;
}

// 1 / (X * (a + bX^n)): at 0 unless X^n grows there and keeps the product away from 0, and
// wherever X^n = -a/b for a real X (a negative X only with a whole n).
Poles powerSumPoles(K k) {
    const double a = k.a.value();
    const double b = k.b.value();
    const double n = k.n.value();
    Poles poles;
    // A negative n with b other than 0 is the exception: for n = -1 the product is aX + b, which
    // tends to b at 0. With b = 0 only aX is left below the line, whatever n is.
    if (n >= 0 || b == 0) {
        poles.points.push_back(0);
    }
    // Without a varying X^n there is no further zero to look for. Leaving here also protects the
    // two divisions below, by b and by n.
    if (b == 0 || n == 0) {
        return poles;
    }
    const double ratio = -a / b;
    // The positive solution exists for any n as long as the ratio is positive: a = -8, b = 1, n =
    // 3 gives a ratio of 8 and X = 2.
    if (ratio > 0) {
        poles.points.push_back(std::pow(ratio, 1 / n));
    }
    // A ratio of 0 is kept out because it has no negative solution, and a negative n would raise 0
    // to a negative power.
    if (std::floor(n) == n && ratio != 0) {
        const bool even = std::fmod(n, 2) == 0;
        // An even power of a negative X is positive and an odd one negative, so parity and sign of
        // the ratio must agree. For n = 2 and a ratio of 4 this adds -2 beside the 2 found above;
        // for n = 3 and a ratio of -8 it adds -2 alone. The root is taken of the absolute value
        // because pow has no real result for a negative base with a fractional exponent.
        if (even == (ratio > 0)) {
            poles.points.push_back(-std::pow(std::fabs(ratio), 1 / n));
        }
    }
    return poles;
}

// The radicands: the number under a row's root or logarithm, or the base of its power.
RealDomain whereXNotNegative(K) {
    // The three arguments are the coefficients of 1, X and X^2, in that order, so this reads 0 +
    // 1*X + 0*X^2 >= 0.
    return RealDomain::wherePolynomialNotNegative(0, 1, 0);
}

// Serves both the square root rows and, through wherePowerOfLinearIsReal, fractional powers. The
// edge X = -a/b belongs to the domain; whether the area is finite there is a matter for a row's
// poles.
RealDomain whereLinearNotNegative(K k) {
    return RealDomain::wherePolynomialNotNegative(k.a.value(), k.b.value(), 0);
}

// a^2 - X^2.
RealDomain whereSquareDifferenceNotNegative(K k) {
    // With a = 3 this is 9 - X^2 >= 0, the range from -3 to 3. Squaring a makes its sign
    // irrelevant.
    return RealDomain::wherePolynomialNotNegative(pow(k.a, 2).value(), 0, -1);
}

RealDomain whereQuadraticNotNegative(K k) {
    return RealDomain::wherePolynomialNotNegative(k.a.value(), k.b.value(), k.c.value());
}

// X ^ n: a negative X takes only a whole n.
RealDomain wherePowerOfXIsReal(K k) {
    // A whole n also covers negative powers such as X^-2, which are real on both sides of 0; the
    // trouble at 0 itself is reported by the row's poles instead.
    return isWhole(k.n) ? RealDomain::everywhere() : whereXNotNegative(k);
}

// (a + bX) ^ n likewise.
RealDomain wherePowerOfLinearIsReal(K k) {
    return isWhole(k.n) ? RealDomain::everywhere() : whereLinearNotNegative(k);
}

// LN(X) ^ n: a fractional n takes only LN(X) >= 0, that is X >= 1.
RealDomain wherePowerOfLogIsReal(K k) {
    // A whole n removes only the limit on the power; the logarithm underneath still keeps X from
    // going negative. The other branch spells X >= 1 as -1 + X >= 0.
    return isWhole(k.n) ? whereXNotNegative(k) : RealDomain::wherePolynomialNotNegative(-1, 1, 0);
}

// The quadratic rows' q, formed once before F'(Upper Bound).
void formQ(Constants& k) {
    // This is the discriminant with its sign turned: a = 1, b = 2, c = 5 gives 20 - 4 = 16, and a
    // positive q means that the quadratic has no real zero. The result is kept in the constants,
    // so a row whose antiderivative reads k.q must name this function, or formQAndK, as its
    // prepare step.
    k.q = 4 * k.a * k.c - pow(k.b, 2);
}

// The row's text names k = 4c/q as well; it is formed only so that q = 0 fails here.
void formQAndK(Constants& k) {
    formQ(k);
    // The quotient is thrown away and the cast marks that as intended. Removing the line as dead
    // code would let a case such as a = 1, b = 2, c = 1, where q is 4 - 4 = 0, go on to the
    // formula, which doesn't divide by q itself.
    static_cast<void>(4 * k.c / k.q);
}

// The quadratic rows' j, formed anew at every point where their F'(X) is evaluated.
Real jAt(K k, Real X) {
    // Returned rather than stored beside q, because it depends on X and the antiderivatives
    // receive the constants as const.
    return k.a + k.b * X + k.c * pow(X, 2);
}

// The integral of X / (a + bX)^2, which the table of X * (a + bX)^n lacks for n = -2.
const IntegralEntry LinearSquaredQuotient{
    .caption = "X / (a + bX)^2",
    .position = "",
    .integrand = [](K k, Real X) { return X / pow(k.a + k.b * X, 2); },
    .antiderivative = {[](K k, Real X) {
                           // With u = a + bX, X is (u - a)/b, so the integrand splits into 1/(b*u)
                           // - a/(b*u^2), whose integrals are the two terms here. The entry lies
                           // outside Rows and is reached by the redirect of L22 alone; b must not
                           // be 0.
                           return 1 / pow(k.b, 2) *
                                  (ln(abs(k.a + k.b * X)) + k.a / (k.a + k.b * X));
                       },
                       "1/b^2 * (LN(a+b*X) + a/(a+b*X))"},
    .poles = [](K k) { return productPoles(k, 1, -2); }};

// Two halves of 25 rows, L1 to L25 and R1 to R25. Each antiderivative is a pair, the calculation
// and its text, and both must be changed together. Poles mark where the area is unbounded, not
// every place where the integrand is infinite: 1 / SQR(a + bX) lists none, because its area up to
// -a/b is finite. The field names must stay in the order in which IntegralEntry declares them, as
// designated initialisers require.
const std::array<IntegralEntry, 50> Rows{{
    {.caption = "X ^ n",
     .position = "L1",
     .integrand = [](K k, Real X) { return pow(X, k.n); },
     .antiderivative = {[](K k, Real X) { return pow(X, k.n + 1) / (k.n + 1); }, " X^(n+1)/(n+1)"},
     .poles = [](K k) { return powerProductPoles(0, 1, k.n.value(), 0); },
     .domain = wherePowerOfXIsReal},
    {.caption = "1 / X",
     .position = "L2",
     .integrand = [](K, Real X) { return 1 / X; },
     .antiderivative = {[](K, Real X) { return ln(X); }, " LN(X)"},
     .otherForm = {[](K, Real X) { return ln(-X); }, " LN(X)"},
     .choice = FormChoice::BySignOfBound,
     .poles = [](K) { return powerProductPoles(0, 1, -1, 0); }},
    {.caption = "e ^ X",
     .position = "L3",
     .integrand = [](K, Real X) { return exp(X); },
     .antiderivative = {[](K, Real X) { return exp(X); }, " e ^ X"}},
    {.caption = "e ^ - X",
     .position = "L4",
     .integrand = [](K, Real X) { return exp(-X); },
     .antiderivative = {[](K, Real X) { return -exp(-X); }, " -e ^ -X"}},
    {.caption = "e ^ aX",
     .position = "L5",
     .integrand = [](K k, Real X) { return exp(k.a * X); },
     .antiderivative = {[](K k, Real X) { return exp(k.a * X) / k.a; }, " e ^ (a*X) / a"}},
    {.caption = "X * e ^ aX",
     .position = "L6",
     .integrand = [](K k, Real X) { return X * exp(k.a * X); },
     .antiderivative = {[](K k, Real X) { return exp(k.a * X) * (k.a * X - 1) / pow(k.a, 2); },
                        " e ^ (a*X) * (a*X-1) / a^2"}},
    {.caption = "b ^ aX",
     .position = "L7",
     .integrand = [](K k, Real X) { return pow(k.b, k.a * X); },
     .antiderivative = {[](K k, Real X) { return pow(k.b, k.a * X) / (k.a * ln(abs(k.b))); },
                        " b ^ (a*X) / (a*LN(b))"},
     .domain =
         [](K k) {
             // A negative base has no real value for most exponents, and a*X runs through all of
             // them as X varies. With a = 0 the exponent stays 0 and the integrand is 1, so that
             // case is let through.
             return k.b < 0 && k.a != 0 ? RealDomain::nowhere() : RealDomain::everywhere();
         }},
    {.caption = "1 / (a + b * e^X)",
     .position = "L8",
     .integrand = [](K k, Real X) { return 1 / (k.a + k.b * exp(X)); },
     .antiderivative = {[](K k, Real X) { return X / k.a - ln(abs(k.a + k.b * exp(X))) / k.a; },
                        " X/a - LN(a + b * e ^ X)/a"},
     .poles = exponentialSumPoles},
    {.caption = "LN(X)",
     .position = "L9",
     .integrand = [](K, Real X) { return ln(X); },
     .antiderivative = {[](K, Real X) { return X * ln(X) - X; }, " X * LN(X) - X"},
     .domain = whereXNotNegative},
    {.caption = "LN(X) ^ 2",
     .position = "L10",
     .integrand = [](K, Real X) { return pow(ln(X), 2); },
     .antiderivative = {[](K, Real X) { return X * pow(ln(X), 2) - 2 * X * ln(X) + 2 * X; },
                        " X*LN(X)^2 - 2*X*LN(X) + 2*X"},
     .domain = whereXNotNegative},
    {.caption = "LN(X) ^ n /  X",
     .position = "L11",
     .integrand = [](K k, Real X) { return pow(ln(X), k.n) / X; },
     .antiderivative = {[](K k, Real X) { return 1 / (k.n + 1) * pow(ln(X), k.n + 1); },
                        " 1/(n+1) * LN(X)^(n+1)"},
     .poles = logPowerPoles,
     .domain = wherePowerOfLogIsReal},
    {.caption = "X ^ n * LN(X)",
     .position = "L12",
     .integrand = [](K k, Real X) { return pow(X, k.n) * ln(X); },
     .antiderivative = {[](K k, Real X) {
                            // Integration by parts. For n = 1 it gives X^2 * (LN(X)/2 - 1/4),
                            // whose derivative is X * LN(X). It holds for n other than -1, where
                            // both divisors would be 0.
                            return pow(X, k.n + 1) * (ln(X) / (k.n + 1) - 1 / pow(k.n + 1, 2));
                        },
                        "X^(n+1) * (LN(X)/(n+1) - 1/(n+1)^2)"},
     .poles = [](K k) { return powerProductPoles(0, 1, k.n.value(), 0); },
     .domain = whereXNotNegative},
    {.caption = "a ^ X * LN(a)",
     .position = "L13",
     .integrand = [](K k, Real X) { return pow(k.a, X) * ln(k.a); },
     .antiderivative = {[](K k, Real X) { return pow(k.a, X); }, " a ^ X"},
     .domain = [](K k) { return k.a > 0 ? RealDomain::everywhere() : RealDomain::nowhere(); }},
    {.caption = "1 / (X * LN(X))",
     .position = "L14",
     .integrand = [](K, Real X) { return 1 / (X * ln(X)); },
     .antiderivative = {[](K, Real X) { return ln(abs(ln(X))); }, " LN(LN(X))"},
     .poles =
         [](K) {
             // At 1 the logarithm is 0. At 0 the product X * LN(X) shrinks to 0 as well, and
             // LN(LN(X)) in absolute value grows without bound there, though very slowly.
             return Poles{{0, 1}};
         },
     .domain = whereXNotNegative},
    {.caption = "1 / (a^2 + X^2)",
     .position = "L15",
     .integrand = [](K k, Real X) { return 1 / (pow(k.a, 2) + pow(X, 2)); },
     .antiderivative = {[](K k, Real X) { return 1 / k.a * atn(X / k.a); }, " 1/a * ArcTan(X/a)"},
     .poles = [](K k) { return k.a == 0 ? Poles{{0}} : Poles{}; }},
    {.caption = "1 / ( a^2 - X^2)",
     .position = "L16",
     .integrand = [](K k, Real X) { return 1 / (pow(k.a, 2) - pow(X, 2)); },
     .antiderivative = {[](K k, Real X) { return 1 / (2 * k.a) * ln(abs((k.a + X) / (k.a - X))); },
                        "1 / (2*a) * LN((a+X) / (a-X))"},
     .poles =
         [](K k) {
             // The divisor is (a - X) * (a + X), so a = 3 gives 3 and -3. For a = 0 both entries
             // fall on 0.
             return Poles{{k.a.value(), -k.a.value()}};
         }},
    {.caption = "1 / ( X^2 - a^2)",
     .position = "L17",
     .integrand = [](K k, Real X) { return 1 / (pow(X, 2) - pow(k.a, 2)); },
     .antiderivative = {[](K k, Real X) { return 1 / (2 * k.a) * ln(abs((X - k.a) / (X + k.a))); },
                        "1 / (2*a) * LN((X-a) / (X+a))"},
     .poles =
         [](K k) {
             // The integrand is that of L16 with its sign turned, so the poles are the same two
             // points, while the fraction inside the logarithm is turned upside down.
             return Poles{{k.a.value(), -k.a.value()}};
         }},
    {.caption = "X * SQR(a^2 - X^2)",
     .position = "L18",
     .integrand = [](K k, Real X) { return X * pow(pow(k.a, 2) - pow(X, 2), 0.5); },
     .antiderivative = {[](K k, Real X) {
                            // The 1.0 matters: -1 / 3 would be integer division and make the whole
                            // result 0. For a = 5 and X = 3 the difference is 16, its cube 4096,
                            // the root 64 and the result about -21.33.
                            return -1.0 / 3 * pow(pow(pow(k.a, 2) - pow(X, 2), 3), 0.5);
                        },
                        "-1/3 * SQR((a^2 - X^2)^3)"},
     .domain = whereSquareDifferenceNotNegative},
    {.caption = "X / SQR(a^2 - X^2)",
     .position = "L19",
     .integrand = [](K k, Real X) { return X / pow(pow(k.a, 2) - pow(X, 2), 0.5); },
     .antiderivative = {[](K k, Real X) { return -(pow(pow(k.a, 2) - pow(X, 2), 0.5)); },
                        "-SQR(a^2 - X^2)"},
     .domain = whereSquareDifferenceNotNegative},
    {.caption = "1 / (X^2 * SQR(a^2 - X^2))",
     .position = "L20",
     .integrand = [](K k, Real X) { return 1 / (pow(X, 2) * pow(pow(k.a, 2) - pow(X, 2), 0.5)); },
     .antiderivative = {[](K k, Real X) {
                            // At X = a or -a the root is 0 and the result finite, so the ends of
                            // the domain are no poles although the integrand is infinite there.
                            // Only the X in the divisor makes the area unbounded, hence the single
                            // pole at 0.
                            return -(pow(pow(k.a, 2) - pow(X, 2), 0.5)) / (pow(k.a, 2) * X);
                        },
                        "-SQR(a^2 - X^2) / (a^2 * X)"},
     .poles = [](K) { return Poles{{0}}; },
     .domain = whereSquareDifferenceNotNegative},
    {.caption = "(a + bX) ^ n",
     .position = "L21",
     .integrand = [](K k, Real X) { return pow(k.a + k.b * X, k.n); },
     .antiderivative = {[](K k, Real X) { return pow(k.a + k.b * X, k.n + 1) / (k.b * k.n + k.b); },
                        "(a + bX) ^ (n+1) / (b*n+b)"},
     .redirect = [](K k) { return k.n == -1 ? &algebraicRow("R1") : nullptr; },
     .poles = [](K k) { return productPoles(k, 0, k.n.value()); },
     .domain = wherePowerOfLinearIsReal},
    {.caption = "X * (a + bX) ^ n",
     .position = "L22",
     .integrand = [](K k, Real X) { return X * pow(k.a + k.b * X, k.n); },
     .antiderivative = {[](K k, Real X) {
                            // Comes from u = a + bX, which turns the integrand into (u^(n+1) -
                            // a*u^n)/b. The divisors n + 2 and n + 1 become 0 for n = -2 and n =
                            // -1, and the redirect below exists for exactly those two values.
                            return pow(k.a + k.b * X, k.n + 2) / (pow(k.b, 2) * (k.n + 2)) -
                                   k.a * pow(k.a + k.b * X, k.n + 1) / (pow(k.b, 2) * (k.n + 1));
                        },
                        "(a+b*X)^(n+2)/(b^2*(n+2))-a*(a+b*X)^(n+1)/(b^2*(n+1))"},
     .redirect = [](K k) -> const IntegralEntry* {
         // For n = -1 the integrand is X / (a + bX), which the table already holds as R7.
         if (k.n == -1) {
             return &algebraicRow("R7");
         }
         // A null pointer means that this row's own formula applies.
         return k.n == -2 ? &LinearSquaredQuotient : nullptr;
     },
     .poles = [](K k) { return productPoles(k, 1, k.n.value()); },
     .domain = wherePowerOfLinearIsReal},
    {.caption = "X^2 * (a + bX)^n",
     .position = "L23",
     .integrand = [](K k, Real X) { return pow(X, 2) * pow(k.a + k.b * X, k.n); },
     .antiderivative = {[](K k, Real X) {
                            // Rests on (bX)^2 = u^2 - 2*a*u + a^2 with u = a + bX; each of the
                            // three terms is then integrated as a power of u. The divisors make
                            // the formula valid for n other than -1, -2 and -3, and b other than
                            // 0.
                            return 1 / pow(k.b, 3) *
                                   (pow(k.a + k.b * X, k.n + 3) / (k.n + 3) -
                                    2 * k.a * pow(k.a + k.b * X, k.n + 2) / (k.n + 2) +
                                    pow(k.a, 2) * pow(k.a + k.b * X, k.n + 1) / (k.n + 1));
                        },
                        "1/b^3 * ((a + b*X)^(n+3) / (n+3) - 2*a*(a + b*X)^(n+2) / (n+2) + "
                        "a^2*(a + b*X) ^ (n+1) / (n+1))"},
     .poles = [](K k) { return productPoles(k, 2, k.n.value()); },
     .domain = wherePowerOfLinearIsReal},
    {.caption = "X^2 * SQR(a + bX)",
     .position = "L24",
     .integrand = [](K k, Real X) { return pow(X, 2) * pow(k.a + k.b * X, 0.5); },
     .antiderivative = {[](K k, Real X) {
                            // With a = 0 and b = 1 this is 30/105 * X^2 * SQR(X^3), that is 2/7 *
                            // X^3.5, the integral of X^2.5: a quick check after any edit of the
                            // coefficients.
                            return 2 *
                                   (15 * pow(k.b, 2) * pow(X, 2) - 12 * k.a * k.b * X +
                                    8 * pow(k.a, 2)) *
                                   pow(pow(k.b * X + k.a, 3), 0.5) / (105 * pow(k.b, 3));
                        },
                        "2 * (15*b^2*X^2 - 12*a*b*X+8*a^2) * SQR((b*X+a)^3) / (105*b^3)"},
     .domain = whereLinearNotNegative},
    {.caption = "SQR(a + bX) / X",
     .position = "L25",
     .integrand = [](K k, Real X) { return pow(k.a + k.b * X, 0.5) / X; },
     .antiderivative = {[](K k, Real X) {
                            // The form for a positive a, whose root it takes. The difference of
                            // roots is negative when bX is below 0, so the abs is needed for the
                            // logarithm. For a = 1, b = 3 and X = 1 the roots are 2 and 1, giving
                            // 4 + LN(1/3), about 2.90.
                            return 2 * pow(k.b * X + k.a, 0.5) +
                                   pow(k.a, 0.5) *
                                       ln(abs((pow(k.b * X + k.a, 0.5) - pow(k.a, 0.5)) /
                                              (pow(k.b * X + k.a, 0.5) + pow(k.a, 0.5))));
                        },
                        "2*SQR(b*X+a) + SQR(a)*LN((SQR(b*X+a) - SQR(a))/(SQR(b*X+a) + SQR(a)))"},
     .otherForm = {[](K k, Real X) {
                       // The form for a negative a, where SQR(a) isn't real; dividing by -a keeps
                       // the radicand at 0 or above throughout the domain. For a = -1, b = 1 and X
                       // = 2 it gives 2 - 2 * ATAN(1), about 0.43.
                       return 2 * pow(k.b * X + k.a, 0.5) -
                              2 * pow(-k.a, 0.5) * atn(pow((k.b * X + k.a) / -k.a, 0.5));
                   },
                   "2*SQR(b*X+a) - 2*SQR(-a)*ATAN(SQR((b*X+a)/-a))"},
     .choice = FormChoice::BySignOfA,
     .poles = [](K k) { return productPoles(k, -1, 0.5); },
     .domain = whereLinearNotNegative},
    {.caption = "1 / (a + bX)",
     .position = "R1",
     .integrand = [](K k, Real X) { return 1 / (k.a + k.b * X); },
     .antiderivative = {[](K k, Real X) { return 1 / k.b * ln(abs(k.a + k.b * X)); },
                        "1 /b * LN(a + b * X)"},
     .poles = [](K k) { return productPoles(k, 0, -1); }},
    {.caption = "1 / (a + bX)^2",
     .position = "R2",
     .integrand = [](K k, Real X) { return 1 / pow(k.a + k.b * X, 2); },
     .antiderivative = {[](K k, Real X) { return -1 / (k.b * (k.a + k.b * X)); },
                        "-1 / (b * (a + b * X))"},
     .poles = [](K k) { return productPoles(k, 0, -2); }},
    {.caption = "1 / (X * (a + bX))",
     .position = "R3",
     .integrand = [](K k, Real X) { return 1 / (X * (k.a + k.b * X)); },
     .antiderivative = {[](K k, Real X) { return -1 / k.a * ln(abs((k.a + k.b * X) / X)); },
                        "-1/a * LN((a+b*X)/X)"},
     .discontinuousAtZero = true,
     .poles = [](K k) { return productPoles(k, -1, -1); }},
    {.caption = "1 / (X * (a + bX)^2)",
     .position = "R4",
     .integrand = [](K k, Real X) { return 1 / (X * pow(k.a + k.b * X, 2)); },
     .antiderivative = {[](K k, Real X) {
                            // From partial fractions in X, a + bX and (a + bX)^2. The logarithms
                            // of X and a + bX have opposite factors and so merge into one
                            // quotient. a must not be 0, since both terms divide by it.
                            return 1 / (k.a * (k.a + k.b * X)) -
                                   1 / pow(k.a, 2) * ln(abs((k.a + k.b * X) / X));
                        },
                        "1/(a*(a+b*X)) - 1/a^2 * LN((a+b*X)/X)"},
     .discontinuousAtZero = true,
     .poles = [](K k) { return productPoles(k, -1, -2); }},
    {.caption = "1 / (X^2 * (a + bX))",
     .position = "R5",
     .integrand = [](K k, Real X) { return 1 / (pow(X, 2) * (k.a + k.b * X)); },
     .antiderivative = {[](K k, Real X) {
                            // The first term is the integral of 1/(a*X^2); the logarithm joins the
                            // two remaining partial fractions, which have opposite signs. Both
                            // terms grow without bound at X = 0.
                            return -1 / (k.a * X) +
                                   k.b / pow(k.a, 2) * ln(abs((k.b * X + k.a) / X));
                        },
                        "-1 / (a*X) + b/a^2 * LN((b*X+a) / X)"},
     .poles = [](K k) { return productPoles(k, -2, -1); }},
    {.caption = "1 / (X^2 * (a + bX)^2)",
     .position = "R6",
     .integrand = [](K k, Real X) { return 1 / (pow(X, 2) * pow(k.a + k.b * X, 2)); },
     .antiderivative = {[](K k, Real X) {
                            // The leading fraction is -1/(a^2*X) - b/(a^2*(a+bX)) brought over one
                            // divisor, which is where 2*b*X + a comes from. The minus belongs to
                            // that fraction only, not to the logarithm.
                            return -(2 * k.b * X + k.a) / (pow(k.a, 2) * X * (k.b * X + k.a)) +
                                   2 * k.b / pow(k.a, 3) * ln(abs((k.b * X + k.a) / X));
                        },
                        "-(2*b*X+a)/(a^2 * X*(b*X+a)) + 2*b/a^3 * LN((b*X+a)/X)"},
     .poles = [](K k) { return productPoles(k, -2, -2); }},
    {.caption = "X / (a + bX)",
     .position = "R7",
     .integrand = [](K k, Real X) { return X / (k.a + k.b * X); },
     .antiderivative = {[](K k, Real X) {
                            // The lone a inside the brackets adds only the constant a/b^2, which
                            // cancels between two bounds; it is kept because the table has it. L22
                            // with n = -1 also ends up here.
                            return 1 / pow(k.b, 2) * (k.b * X + k.a - k.a * ln(abs(k.b * X + k.a)));
                        },
                        "1 / b^2 * (b*X + a - a*LN(b*X + a))"},
     .poles = [](K k) { return productPoles(k, 1, -1); }},
    {.caption = "X^2 / (a + bX)",
     .position = "R8",
     .integrand = [](K k, Real X) { return pow(X, 2) / (k.a + k.b * X); },
     .antiderivative = {[](K k, Real X) {
                            // With u = a + bX the integrand is (u - 2*a + a^2/u)/b^2; the further
                            // 1/b comes from changing the variable. For a = 0 and b = 1 just X^2/2
                            // is left.
                            return 1 / pow(k.b, 3) *
                                   (pow(k.a + k.b * X, 2) / 2 - 2 * k.a * (k.a + k.b * X) +
                                    pow(k.a, 2) * ln(abs(k.a + k.b * X)));
                        },
                        "1/b^3 * ((a+b*X)^2 / 2 - 2*a*(a+b*X) + a^2 * LN(a+b*X))"},
     .poles = [](K k) { return productPoles(k, 2, -1); }},
    {.caption = "X^2 / (a + bX)^2",
     .position = "R9",
     .integrand = [](K k, Real X) { return pow(X, 2) / pow(k.a + k.b * X, 2); },
     .antiderivative = {[](K k, Real X) {
                            // The same substitution as in R8, divided once more by u: 1 - 2*a/u +
                            // a^2/u^2 integrates to these three terms. The last one is negative
                            // because the integral of 1/u^2 is -1/u.
                            return 1 / pow(k.b, 3) *
                                   (k.a + k.b * X - 2 * k.a * ln(abs(k.a + k.b * X)) -
                                    pow(k.a, 2) / (k.a + k.b * X));
                        },
                        "1/b^3 * (a+b*X - 2*a*LN(a+b*X) - a^2/(a+b*X))"},
     .poles = [](K k) { return productPoles(k, 2, -2); }},
    {.caption = "SQR(a + bX)",
     .position = "R10",
     .integrand = [](K k, Real X) { return pow(k.a + k.b * X, 0.5); },
     .antiderivative = {[](K k, Real X) { return 2 / (3 * k.b) * pow(pow(k.a + k.b * X, 3), 0.5); },
                        "2/(3*b) * SQR((a+b*X)^3)"},
     .domain = whereLinearNotNegative},
    {.caption = "X * SQR(a + bX)",
     .position = "R11",
     .integrand = [](K k, Real X) { return X * pow(k.a + k.b * X, 0.5); },
     .antiderivative = {[](K k, Real X) {
                            // With a = 0 and b = 1 the two minus signs cancel and 6/15 * X *
                            // SQR(X^3) remains, which is 2/5 * X^2.5, the integral of X^1.5.
                            return -2 * (2 * k.a - 3 * k.b * X) * pow(pow(k.a + k.b * X, 3), 0.5) /
                                   (15 * pow(k.b, 2));
                        },
                        "-2 * (2*a-3*b*X) * SQR((a+b*X)^3) / (15*b^2)"},
     .domain = whereLinearNotNegative},
    {.caption = "1 / SQR(a + bX)",
     .position = "R12",
     .integrand = [](K k, Real X) { return 1 / pow(k.a + k.b * X, 0.5); },
     .antiderivative = {[](K k, Real X) { return 2 * pow(k.a + k.b * X, 0.5) / k.b; },
                        "2 * SQR(a+b*X) / b"},
     .domain = whereLinearNotNegative},
    {.caption = "X / SQR(a + bX)",
     .position = "R13",
     .integrand = [](K k, Real X) { return X / pow(k.a + k.b * X, 0.5); },
     .antiderivative = {[](K k, Real X) {
                            // At X = -a/b the root makes this 0 while the integrand is infinite,
                            // so the row needs no pole there. For a = 1, b = 1 and X = 3 it gives
                            // -2 * (2 - 3) * 2 / 3 = 4/3.
                            return -2 * (2 * k.a - k.b * X) * pow(k.a + k.b * X, 0.5) /
                                   (3 * pow(k.b, 2));
                        },
                        "-2*(2*a-b*X) * SQR(a+b*X) / (3*b^2)"},
     .domain = whereLinearNotNegative},
    {.caption = "X^2 / SQR(a + bX)",
     .position = "R14",
     .integrand = [](K k, Real X) { return pow(X, 2) / pow(k.a + k.b * X, 0.5); },
     .antiderivative = {[](K k, Real X) {
                            // The division by 15*b^3 comes before the multiplication by the root,
                            // unlike in L24, where it comes last. Swapping the two could change
                            // the last digit.
                            return 2 *
                                   (3 * pow(k.b, 2) * pow(X, 2) - 4 * k.a * k.b * X +
                                    8 * pow(k.a, 2)) /
                                   (15 * pow(k.b, 3)) * pow(k.b * X + k.a, 0.5);
                        },
                        "2*(3*b^2 * X^2 - 4*a*b*X + 8*a^2) / (15*b^3) * SQR(b*X+a)"},
     .domain = whereLinearNotNegative},
    {.caption = "1 / (X * SQR(a + bX))",
     .position = "R15",
     .integrand = [](K k, Real X) { return 1 / (X * pow(k.a + k.b * X, 0.5)); },
     .antiderivative = {[](K k, Real X) {
                            // The logarithm is the one in L25, here divided by SQR(a), so the
                            // formula needs a above 0. At X = 0 the two roots are equal and the
                            // logarithm has no finite value, which matches the pole there.
                            return 1 / pow(k.a, 0.5) *
                                   ln(abs((pow(k.a + k.b * X, 0.5) - pow(k.a, 0.5)) /
                                          (pow(k.a + k.b * X, 0.5) + pow(k.a, 0.5))));
                        },
                        "1/SQR(a) * LN((SQR(a+b*X)-SQR(a)) / (SQR(a+b*X)+SQR(a)))"},
     .discontinuousAtZero = true,
     .poles = [](K k) { return productPoles(k, -1, -0.5); },
     .domain = whereLinearNotNegative},
    {.caption = "1 / (a + bX^2)",
     .position = "R16",
     .integrand = [](K k, Real X) { return 1 / (k.a + k.b * pow(X, 2)); },
     .antiderivative = {[](K k, Real X) {
                            // Needs a*b above 0. The product hides a shared minus sign, and the
                            // final division by a brings it back: a = 4, b = 1 gives 1/2 *
                            // ATAN(X/2), and a = -4, b = -1 gives the negative of that, as the
                            // integrand demands.
                            return 1 / pow(k.a * k.b, 0.5) * atn(X * pow(k.a * k.b, 0.5) / k.a);
                        },
                        "1/SQR(a*b) * ArcTan(X*SQR(a*b)/a)"},
     .poles = evenQuadraticPoles},
    {.caption = "X / (a + bX^2)",
     .position = "R17",
     .integrand = [](K k, Real X) { return X / (k.a + k.b * pow(X, 2)); },
     .antiderivative = {[](K k, Real X) { return 1 / (2 * k.b) * ln(abs(pow(X, 2) + k.a / k.b)); },
                        "1/(2*b) * LN(X^2 + a/b)"},
     .poles = evenQuadraticPoles},
    {.caption = "1 / (a + bX^2)^2",
     .position = "R18",
     .integrand = [](K k, Real X) { return 1 / pow(k.a + k.b * pow(X, 2), 2); },
     .antiderivative = {[](K k, Real X) {
                            // The chain runs from left to right, so it is 1/(2*a) divided by the
                            // root and then multiplied by the arctangent. For a = b = 1 it becomes
                            // X/(2*(1+X^2)) + ATAN(X)/2.
                            return X / (2 * k.a * (k.a + k.b * pow(X, 2))) +
                                   1 / (2 * k.a) * 1 / sqr(k.a * k.b) *
                                       atn(X * sqr(k.a * k.b) / k.a);
                        },
                        "X/(2*a*(a+b*X^2)) + 1/(2*a) * 1/SQR(a*b) * ATAN(X * SQR(a*b)/a)"},
     .poles = evenQuadraticPoles},
    {.caption = "1 / (X * (a + bX^n))",
     .position = "R19",
     .integrand = [](K k, Real X) { return 1 / (X * (k.a + k.b * pow(X, k.n))); },
     .antiderivative = {[](K k, Real X) {
                            // For a = b = n = 1 this is LN of X/(1+X), the integral of 1/X -
                            // 1/(1+X). Both a and n must differ from 0, and the abs lets the
                            // formula serve negative X too.
                            return 1 / (k.a * k.n) *
                                   ln(abs(pow(X, k.n) / (k.a + k.b * pow(X, k.n))));
                        },
                        "1/(a*n) * LN(X^n / (a+b*X^n))"},
     .discontinuousAtZero = true,
     .poles = powerSumPoles,
     .domain = wherePowerOfXIsReal},
    {.caption = "1 / (a + bX + cX^2)",
     .position = "R20",
     .integrand = [](K k, Real X) { return 1 / (k.a + k.b * X + k.c * pow(X, 2)); },
     .antiderivative = {[](K k, Real X) {
                            // Here 4*a*c - b^2 is written out because the row has no prepare step;
                            // k.q isn't filled for it and must not be used in its place. The
                            // formula needs that value above 0. With a = c = 1 and b = 0 it is 4
                            // and the result ATAN(X).
                            return 2 / pow(4 * k.a * k.c - pow(k.b, 2), 0.5) *
                                   atn((2 * k.c * X + k.b) / pow(4 * k.a * k.c - pow(k.b, 2), 0.5));
                        },
                        "2/SQR(4*a*c-b^2) * ArcTan((2*c*X+b) / SQR(4*a*c-b^2))"},
     .poles = quadraticPoles},
    {.caption = "1 / (a + bX + cx^2)^2",
     .position = "R21",
     .integrand = [](K k, Real X) { return 1 / pow(k.a + k.b * X + k.c * pow(X, 2), 2); },
     .antiderivative = {[](K k, Real X) {
                            const Real j = jAt(k, X);
                            // The arctangent's factor is worked from left to right: 2*c/q, times
                            // 2, divided by SQR(q). For a = c = 1, b = 0 and X = 1, q is 4 and j
                            // is 2, so the result is 0.25 + 0.5 * ATAN(1), about 0.643, the same
                            // as R18 gives for a = b = 1.
                            return (2 * k.c * X + k.b) / (k.q * j) +
                                   2 * k.c / k.q * 2 / sqr(k.q) *
                                       atn((2 * k.c * X + k.b) / sqr(k.q));
                        },
                        "q=4*a*c-b^2: "
                        "j=a+b*X+c*X^2: "
                        "F'(X)=(2*c*X+b) / (q*j) + 2*c / q*(2/SQR(q)*ATAN((2*c*X+b) / SQR(q)))"},
     .prepare = formQ,
     .poles = quadraticPoles},
    {.caption = "1 / SQR(a + bX + cx^2)",
     .position = "R22",
     .integrand = [](K k, Real X) { return 1 / pow(k.a + k.b * X + k.c * pow(X, 2), 0.5); },
     .antiderivative = {[](K k, Real X) {
                            const Real j = jAt(k, X);
                            // Needs c above 0 for its root. With a = c = 1 and b = 0 it is
                            // LN(SQR(1+X^2) + X). The row lists no poles because a simple zero of
                            // j under the root leaves a finite area; a double zero would not, but
                            // it has q = 0 and already fails in formQAndK.
                            return 1 / pow(k.c, 0.5) *
                                   ln(abs(pow(j, 0.5) + X * pow(k.c, 0.5) +
                                          k.b / (2 * pow(k.c, 0.5))));
                        },
                        "q=4ac-b^2: k=4c/q: J=a+bX+cX^2: "
                        "F'x=1/SQR(c)*LN(SQR(J)+X*SQR(c)+b/(2*SQR(c)))"},
     .prepare = formQAndK,
     .domain = whereQuadraticNotNegative},
    {.caption = "X / (a + bX + cX^2)",
     .position = "R23",
     .integrand = [](K k, Real X) { return X / (k.a + k.b * X + k.c * pow(X, 2)); },
     .antiderivative = {[](K k, Real X) {
                            const Real j = jAt(k, X);
                            // The numerator X is written as (2*c*X + b)/(2*c) - b/(2*c): the first
                            // part integrates to the logarithm of j, the second to the arctangent
                            // of R20. With b = 0 only the logarithm counts, but SQR(q) is still a
                            // divisor.
                            return 1 / (2 * k.c) * ln(abs(j)) -
                                   k.b / (2 * k.c) * 2 / sqr(k.q) *
                                       atn((2 * k.c * X + k.b) / sqr(k.q));
                        },
                        "q=4*a*c-b^2: "
                        "j=a+b*X+c*X^2: "
                        "F'(X)=1/(2*c) * LN(j) - b/(2*c)*(2/SQR(q) * ATAN((2*c*X + b)/SQR(q)))"},
     .prepare = formQ,
     .poles = linearOverQuadraticPoles},
    {.caption = "X / (a + bX + cX^2)^2",
     .position = "R24",
     .integrand = [](K k, Real X) { return X / pow(k.a + k.b * X + k.c * pow(X, 2), 2); },
     .antiderivative = {[](K k, Real X) {
                            const Real j = jAt(k, X);
                            // For a = c = 1 and b = 0 this is -2/(4*(1+X^2)). The row keeps all
                            // zeros of the quadratic as poles, unlike R23: with a = 0 the X above
                            // cancels just one of the two factors X in the squared divisor.
                            return -(k.b * X + 2 * k.a) / (k.q * j) -
                                   k.b / k.q * 2 / sqr(k.q) * atn((2 * k.c * X + k.b) / sqr(k.q));
                        },
                        "q=4*a*c-b^2: "
                        "j=a+b*X+c*X^2: "
                        "F'(X)=-(b*X+2*a)/(q*j) - b/q * (2/SQR(q) * ATAN((2*c*X+b)/SQR(q)))"},
     .prepare = formQ,
     .poles = quadraticPoles},
    {.caption = "1 / (X * (a + bX + cX^2))",
     .position = "R25",
     .integrand = [](K k, Real X) { return 1 / (X * (k.a + k.b * X + k.c * pow(X, 2))); },
     .antiderivative = {[](K k, Real X) {
                            const Real j = jAt(k, X);
                            // From 1/(X*j) = 1/(a*X) - (b + c*X)/(a*j). Writing LN(X) as half of
                            // LN(X^2) lets it share one logarithm with j. For a = c = 1 and b = 0
                            // it is LN(X^2/(1+X^2))/2. Both a and q must differ from 0.
                            return 1 / (2 * k.a) * ln(abs(pow(X, 2) / j)) -
                                   k.b / (2 * k.a) * 2 / sqr(k.q) *
                                       atn((2 * k.c * X + k.b) / sqr(k.q));
                        },
                        "q=4*a*c-b^2: "
                        "j=a+b*X+c*X^2: "
                        "1/(2*a)*LN(X^2/j) - b/(2*a)*(2/SQR(q) * ATAN((2*c*X+b)/Sqr(q)))"},
     .prepare = formQ,
     .poles =
         [](K k) {
             // The separate factor X adds its own pole to the zeros of the quadratic. With a = 0
             // the quadratic is 0 there too, so the point can then stand in the list twice.
             Poles poles = quadraticPoles(k);
             poles.points.push_back(0);
             return poles;
         }},
}};

// Takes the first match, so a position must stand for one row only. The reference points into the
// static table, which is why the redirects may pass on its address.
const IntegralEntry& algebraicRow(std::string_view position) {
    for (const IntegralEntry& row : Rows) {
        if (row.position == position) {
            return row;
        }
    }
    // The callers here pass fixed names, R1 and R7, so landing here means that a row was renamed
    // or removed without its redirect, not that the user entered something wrong.
    throw std::logic_error("no algebraic integral at this place");
}

} // namespace

// A view of the static table, not a copy, and valid as long as the table exists.
// LinearSquaredQuotient isn't among the rows it shows.
std::span<const IntegralEntry> algebraicIntegrals() {
    return Rows;
}

} // namespace quantera::integrals
