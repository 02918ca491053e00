#include "integrals/checked_real.hpp"

#include <cmath>

namespace quantera::integrals {

void Fail() {
    throw ArithmeticFailure();
}

// Explicit, although a zero divisor never leaves a finite quotient: the rule reads here.
Real operator/(Real left, Real right) {
    if (right.value_ == 0) {
        Fail();
    }
    return left.value_ / right.value_;
}

bool IsWhole(Real x) {
    return std::floor(x.value()) == x.value();
}

Real Pow(Real base, Real exponent) {
    const double e = exponent.value();
    if (base.value() < 0 && !IsWhole(exponent)) {
        Fail();
    }
    if (base.value() == 0 && e < 0) {
        Fail();
    }
    return std::pow(base.value(), e);
}

Real Exp(Real x) {
    return std::exp(x.value());
}

Real Ln(Real x) {
    if (x.value() <= 0) {
        Fail();
    }
    return std::log(x.value());
}

Real Sqr(Real x) {
    if (x.value() < 0) {
        Fail();
    }
    return std::sqrt(x.value());
}

Real Abs(Real x) {
    return std::fabs(x.value());
}

Real Atn(Real x) {
    return std::atan(x.value());
}

Real Sin(Real x) {
    return std::sin(x.value());
}

Real Cos(Real x) {
    return std::cos(x.value());
}

Real Tan(Real x) {
    return std::tan(x.value());
}

Real Floor(Real x) {
    return std::floor(x.value());
}

} // namespace quantera::integrals
