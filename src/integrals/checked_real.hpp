#pragma once
// The arithmetic of the integral tables: a double whose every operation checks its result.
// A Real is always finite, so an operation whose exact result has no finite double
// (division by zero, overflow, the logarithm of zero or of a negative number, the root of a
// negative number, a negative base with a non-integer exponent) throws ArithmeticFailure at
// once. The engine catches it and ends the computation with its one message. Checking each
// result, not the floating-point status afterwards, also stops 1 / (1 / 0), whose final
// result would look harmless.

#include <cmath>
#include <compare>
#include <exception>

namespace quantera::integrals {

class ArithmeticFailure : public std::exception {
public:
    const char* what() const noexcept override { return "no real result"; }
};

// Ends the computation the way a failed operation does; for the engine's own limits too.
[[noreturn]] void fail();

class Real {
public:
    // Implicit, so that the formulas mix Reals with the literals of the tables.
    Real(double value = 0) : value_(value) {
        if (!std::isfinite(value)) {
            fail();
        }
    }

    double value() const { return value_; }

    friend Real operator+(Real left, Real right) { return left.value_ + right.value_; }
    friend Real operator-(Real left, Real right) { return left.value_ - right.value_; }
    friend Real operator*(Real left, Real right) { return left.value_ * right.value_; }
    friend Real operator/(Real left, Real right);
    friend Real operator-(Real operand) { return -operand.value_; }

    friend bool operator==(const Real&, const Real&) = default;
    friend std::partial_ordering operator<=>(const Real&, const Real&) = default;

private:
    double value_;
};

// A negative base takes only a whole exponent.
bool isWhole(Real x);
// base ^ exponent as the tables write it.
Real pow(Real base, Real exponent);
Real exp(Real x);
Real ln(Real x);
// The tables' SQR: the square root.
Real sqr(Real x);
Real abs(Real x);
Real atn(Real x);
Real sin(Real x);
Real cos(Real x);
Real tan(Real x);
Real floor(Real x);

} // namespace quantera::integrals
