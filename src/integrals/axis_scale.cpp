#include "integrals/axis_scale.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quantera::integrals {
namespace {

constexpr double Largest = std::numeric_limits<double>::max();
constexpr int MostTicks = 12;
constexpr double StepNoise = 1e-9;

// A step of 1, 2 or 5 times a power of ten, at least `rough`.
double roundStep(double rough) {
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double fraction = rough / power;
    const double multiple = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
    const double step = multiple * power;
    return std::isfinite(step) ? step : rough;
}

// Half the distance from low to high, without overflowing when the ends are far apart.
double halfSpanOf(double low, double high) {
    const double half = high / 2 - low / 2;
    if (half > 0) {
        return half;
    }
    return low == 0 ? 1 : std::abs(low) / 10;
}

AxisScale keepSpanFinite(AxisScale scale) {
    if (scale.high / 2 - scale.low / 2 <= Largest / 2) {
        return scale;
    }
    const double middle = scale.low / 2 + scale.high / 2;
    return {middle - Largest / 2, middle + Largest / 2, 5};
}

// The significant digits that tell apart the multiples of `step` around `magnitude`.
int digitsFor(double magnitude, double step) {
    constexpr int Fewest = 6;
    constexpr int Most = 17;
    if (magnitude == 0) {
        return Fewest;
    }
    const double digits = std::floor(std::log10(magnitude)) - std::floor(std::log10(step)) + 1;
    return static_cast<int>(std::clamp(digits, double(Fewest), double(Most)));
}

} // namespace

AxisScale niceAxisScale(double lowest, double highest) {
    if (!std::isfinite(lowest) || !std::isfinite(highest) || lowest > highest) {
        return {};
    }
    const double half = halfSpanOf(lowest, highest);
    const double centre = lowest / 2 + highest / 2;
    const double low = lowest < highest ? lowest : centre - half;
    const double high = lowest < highest ? highest : centre + half;
    const double step = roundStep(half / 4);
    // A value that misses a round end by rounding noise (0.05 added twenty times is 1 + 2^-52)
    // keeps that end rather than gaining a whole step of empty axis.
    AxisScale scale{std::max(std::floor(low / step + StepNoise) * step, -Largest),
                    std::min(std::ceil(high / step - StepNoise) * step, Largest), 2};
    const double steps = std::round(scale.high / step - scale.low / step);
    scale.tickCount = static_cast<int>(std::clamp(steps + 1, 2.0, double(MostTicks)));
    return keepSpanFinite(scale);
}

ViewAxis roundViewAxis(double low, double high) {
    const double span = high - low;
    if (!std::isfinite(low) || !std::isfinite(high) || !(span > 0) || !std::isfinite(span)) {
        return {};
    }
    const double endStep = roundStep(span / 100);
    const double tickInterval = roundStep(span / 8);
    if (!(endStep > 0) || !std::isfinite(low / endStep) || !std::isfinite(high / endStep)) {
        return {};
    }
    ViewAxis axis{std::round(low / endStep) * endStep, std::round(high / endStep) * endStep,
                  endStep, tickInterval, 6};
    axis.labelDigits =
        digitsFor(std::max(std::abs(axis.low), std::abs(axis.high)), axis.tickInterval);
    return axis;
}

} // namespace quantera::integrals
