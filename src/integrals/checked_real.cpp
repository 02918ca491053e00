/*
 * Each function computes in plain double, and returning that double as a Real runs the
 * constructor's finite check, which throws ArithmeticFailure on infinity or NaN. The explicit
 * tests before a calculation name the arguments that have no real result.
 */
#include "integrals/checked_real.hpp"

#include <cmath>

namespace quantera::integrals {

void fail() {
    throw ArithmeticFailure();
}

// Explicit, although a zero divisor never leaves a finite quotient: the rule reads here.
Real operator/(Real left, Real right) {
    if (right.value_ == 0) {
        fail();
    }
    return left.value_ / right.value_;
}

bool isWhole(Real x) {
    return std::floor(x.value()) == x.value();
}

Real pow(Real base, Real exponent) {
    const double e = exponent.value();
    if (base.value() < 0 && !isWhole(exponent)) {
        fail();
    }
    // Zero to the power zero passes this test and gives 1, as std::pow defines it; only a negative
    // exponent would divide by zero.
    if (base.value() == 0 && e < 0) {
        fail();
    }
    return std::pow(base.value(), e);
}

Real exp(Real x) {
    return std::exp(x.value());
}

Real ln(Real x) {
    if (x.value() <= 0) {
        fail();
    }
    return std::log(x.value());
}

Real sqr(Real x) {
    if (x.value() < 0) {
        fail();
    }
    return std::sqrt(x.value());
}

Real abs(Real x) {
    return std::fabs(x.value());
}

Real atn(Real x) {
    return std::atan(x.value());
}

Real sin(Real x) {
    return std::sin(x.value());
}

Real cos(Real x) {
    return std::cos(x.value());
}

Real tan(Real x) {
    return std::tan(x.value());
}

Real floor(Real x) {
    return std::floor(x.value());
}

} // namespace quantera::integrals
