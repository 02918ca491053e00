#include "integrals/graph/axis_scale.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quantera::integrals {
namespace {

constexpr double Largest = std::numeric_limits<double>::max();
constexpr int MostTicks = 12;
constexpr double StepNoise = 1e-9;
constexpr double NarrowestShare = 1e-12;
constexpr double NarrowestAnywhere = 1e-300;
// Wider views leave the chart's ticks between ends whose distance overflows.
constexpr double WidestSpan = Largest / 8;
// Widening to the floor about a middle can fall short of it by the rounding of the ends.
constexpr double FloorSlack = 1 - 1e-9;

double magnitudeOf(double low, double high) {
    return std::max(std::abs(low), std::abs(high));
}

// A step of 1, 2 or 5 times a power of ten, at least `rough`.
double roundStep(double rough) {
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double fraction = rough / power;
    const double multiple = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
    const double step = multiple * power;
    return std::isfinite(step) ? step : rough;
}

// Half the distance from low to high, without overflowing when the ends are far apart; equal
// ends are a tenth of their value apart (1 at 0), and no axis is narrower than the floor.
double halfSpanOf(double low, double high) {
    const double half = high / 2 - low / 2;
    const double apart = half > 0 ? half : low == 0 ? 1 : std::abs(low) / 10;
    return std::max(apart, narrowestSpan(magnitudeOf(low, high)) / 2);
}

// `value` to the nearest multiple of `step`, or the multiple towards zero where the nearest
// lies beyond the double range.
double roundedEnd(double value, double step) {
    const double nearest = std::round(value / step) * step;
    return std::isfinite(nearest) ? nearest : std::trunc(value / step) * step;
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

double narrowestSpan(double magnitude) {
    return std::max(magnitude * NarrowestShare, NarrowestAnywhere);
}

ViewRange viewableRange(ViewRange wanted) {
    if (std::isnan(wanted.low) || std::isnan(wanted.high)) {
        return {};
    }
    const ViewRange ends{std::clamp(std::min(wanted.low, wanted.high), -Largest, Largest),
                         std::clamp(std::max(wanted.low, wanted.high), -Largest, Largest)};
    const double half = ends.high / 2 - ends.low / 2;
    const double floorHalf = narrowestSpan(magnitudeOf(ends.low, ends.high)) / 2;
    const double keptHalf = std::clamp(half, floorHalf * FloorSlack, WidestSpan / 2);
    if (keptHalf == half) {
        return ends;
    }
    const double newHalf = std::clamp(half, floorHalf, WidestSpan / 2);
    // Kept inside the double range by moving the middle, not by narrowing.
    const double middle =
        std::clamp(ends.low / 2 + ends.high / 2, -Largest + newHalf, Largest - newHalf);
    return {middle - newHalf, middle + newHalf};
}

bool isViewable(ViewRange range) {
    return std::isfinite(range.low) && std::isfinite(range.high) && range.low < range.high &&
           viewableRange(range) == range;
}

AxisScale niceAxisScale(double lowest, double highest) {
    if (!std::isfinite(lowest) || !std::isfinite(highest) || lowest > highest) {
        return {};
    }
    const double half = halfSpanOf(lowest, highest);
    const double centre = lowest / 2 + highest / 2;
    const bool widened = highest / 2 - lowest / 2 < half;
    const double low = widened ? centre - half : lowest;
    const double high = widened ? centre + half : highest;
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
    if (!std::isfinite(low) || !std::isfinite(high) || !(low < high)) {
        return {};
    }
    const ViewRange range = viewableRange({low, high});
    const double half = range.high / 2 - range.low / 2;
    const double endStep = roundStep(half / 50);
    const double tickInterval = roundStep(half / 4);
    ViewAxis axis{roundedEnd(range.low, endStep), roundedEnd(range.high, endStep), endStep,
                  tickInterval, 6};
    // Ends rounded outwards from a span near the largest double round inwards instead.
    if (!std::isfinite(axis.high - axis.low)) {
        axis.low = std::ceil(range.low / endStep) * endStep;
        axis.high = std::floor(range.high / endStep) * endStep;
    }
    axis.labelDigits =
        digitsFor(std::max(std::abs(axis.low), std::abs(axis.high)), axis.tickInterval);
    return axis;
}

ViewAxis exactViewAxis(double low, double high) {
    ViewAxis axis = roundViewAxis(low, high);
    if (!std::isfinite(low) || !std::isfinite(high) || !(low < high)) {
        return axis;
    }
    const ViewRange kept = viewableRange({low, high});
    axis.low = kept.low;
    axis.high = kept.high;
    return axis;
}

} // namespace quantera::integrals
