#include "integrals/real_domain.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quantera::integrals {
namespace {

// The library's SIN and COS, which the tables call, turn at the true pi.
constexpr double TruePi = std::numbers::pi;

// Whether offset + k * period lies in [low, high] for some whole k.
bool periodicPointBetween(double offset, double period, double low, double high) {
    return offset + std::ceil((low - offset) / period) * period <= high;
}

} // namespace

RealDomain RealDomain::everywhere() {
    return RealDomain(Shape::Everywhere);
}

RealDomain RealDomain::nowhere() {
    return RealDomain(Shape::Nowhere);
}

RealDomain RealDomain::wherePolynomialNotNegative(double c0, double c1, double c2) {
    return RealDomain(Shape::Polynomial, c0, c1, c2);
}

RealDomain RealDomain::whereSineNotNegative() {
    return RealDomain(Shape::Sine);
}

RealDomain RealDomain::whereCosineNotNegative() {
    return RealDomain(Shape::Cosine);
}

double RealDomain::radicand(double x) const {
    switch (shape_) {
    case Shape::Sine:
        return std::sin(x);
    case Shape::Cosine:
        return std::cos(x);
    case Shape::Polynomial:
        return c0_ + c1_ * x + c2_ * std::pow(x, 2);
    case Shape::Everywhere:
    case Shape::Nowhere:
        break;
    }
    return 0;
}

// A polynomial opening upwards has its lowest point at its vertex; a sine is lowest at 3/2 pi
// and a cosine at pi, once a turn.
bool RealDomain::dipsBelowZeroBetween(double low, double high) const {
    switch (shape_) {
    case Shape::Polynomial: {
        if (c2_ <= 0) {
            return false;
        }
        const double vertex = -c1_ / (2 * c2_);
        return low < vertex && vertex < high && radicand(vertex) < 0;
    }
    case Shape::Sine:
        return periodicPointBetween(1.5 * TruePi, 2 * TruePi, low, high);
    case Shape::Cosine:
        return periodicPointBetween(TruePi, 2 * TruePi, low, high);
    case Shape::Everywhere:
    case Shape::Nowhere:
        break;
    }
    return false;
}

bool RealDomain::covers(double bound1, double bound2) const {
    if (shape_ == Shape::Everywhere || shape_ == Shape::Nowhere) {
        return shape_ == Shape::Everywhere;
    }
    const double low = std::min(bound1, bound2);
    const double high = std::max(bound1, bound2);
    return radicand(low) >= 0 && radicand(high) >= 0 && !dipsBelowZeroBetween(low, high);
}

} // namespace quantera::integrals
