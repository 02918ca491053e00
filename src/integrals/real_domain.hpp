#pragma once
// Where an integrand is a real number. The tables' roots, logarithms and fractional powers are
// real only where the number they take, their radicand here, is not negative. Where it dips
// below zero between two table points, no point of the computation meets the failure and the
// closed forms still give a value for an integral that does not exist. A radicand negative
// somewhere between the bounds is negative at a bound or at one of its minima between them, so
// those are the points looked at.

namespace quantera::integrals {

class RealDomain {
public:
    static RealDomain everywhere();
    // Real at isolated points at most, as a negative number to the power a * X.
    static RealDomain nowhere();
    // Where c0 + c1 * X + c2 * X^2 is not negative, formed in that order, as the tables form it.
    static RealDomain wherePolynomialNotNegative(double c0, double c1, double c2);
    static RealDomain whereSineNotNegative();
    static RealDomain whereCosineNotNegative();

    // True when the integrand is real throughout the closed interval between the bounds, in
    // either order.
    bool covers(double bound1, double bound2) const;

private:
    enum class Shape { Everywhere, Nowhere, Polynomial, Sine, Cosine };

    explicit RealDomain(Shape shape, double c0 = 0, double c1 = 0, double c2 = 0)
        : shape_(shape), c0_(c0), c1_(c1), c2_(c2) {}

    double radicand(double x) const;
    // Whether the radicand is negative at one of its minima between the bounds.
    bool dipsBelowZeroBetween(double low, double high) const;

    Shape shape_;
    double c0_, c1_, c2_;
};

} // namespace quantera::integrals
