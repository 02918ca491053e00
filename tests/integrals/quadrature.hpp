/*
 * Integrates a stored function by halving the interval until two half estimates agree with the
 * whole one. Known function values travel down the recursion, so each call of refine evaluates the
 * function at two new points only.
 */
#pragma once
// An adaptive Simpson rule with Richardson's correction: the tests' own numerical integral,
// independent of the closed forms it checks.

#include <cmath>
#include <functional>

namespace quantera::integrals {

class AdaptiveSimpson {
public:
    explicit AdaptiveSimpson(std::function<double(double)> f) : f_(std::move(f)) {}

    double integral(double low, double high, double tolerance = 1e-13) const {
        const double middle = (low + high) / 2;
        const double fLow = f_(low);
        const double fMiddle = f_(middle);
        const double fHigh = f_(high);
        const double whole = (high - low) / 6 * (fLow + 4 * fMiddle + fHigh);
        return refine(low, high, fLow, fMiddle, fHigh, whole, tolerance, MaximumDepth);
    }

private:
    // Bounds the recursion: at depth 0 the current estimate is returned even if the tolerance is
    // not met.
    static constexpr int MaximumDepth = 40;

    double refine(double low, double high, double fLow, double fMiddle, double fHigh, double whole,
                  double tolerance, int depth) const {
        const double middle = (low + high) / 2;
        const double leftMiddle = (low + middle) / 2;
        const double rightMiddle = (middle + high) / 2;
        const double fLeft = f_(leftMiddle);
        const double fRight = f_(rightMiddle);
        const double left = (middle - low) / 6 * (fLow + 4 * fLeft + fMiddle);
        const double right = (high - middle) / 6 * (fMiddle + 4 * fRight + fHigh);
        const double difference = left + right - whole;
        // Halving the step cuts Simpson's error about 16 times, so the difference is about 15
        // times the error left in left + right.
        if (depth <= 0 || std::fabs(difference) <= 15 * tolerance) {
            return left + right + difference / 15;
        }
        // Each half gets half the tolerance, so that their errors together stay within the whole.
        return refine(low, middle, fLow, fLeft, fMiddle, left, tolerance / 2, depth - 1) +
               refine(middle, high, fMiddle, fRight, fHigh, right, tolerance / 2, depth - 1);
    }

    std::function<double(double)> f_;
};

} // namespace quantera::integrals
