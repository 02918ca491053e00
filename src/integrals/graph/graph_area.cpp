#include "integrals/graph/graph_area.hpp"

#include <algorithm>
#include <cmath>

namespace quantera::integrals {
namespace {

void addPoint(AreaOutline& outline, double x, double value) {
    outline.x.push_back(x);
    outline.above.push_back(std::max(value, 0.0));
    outline.below.push_back(std::min(value, 0.0));
}

} // namespace

AreaOutline areaOutline(std::span<const double> x, std::span<const double> function) {
    AreaOutline outline;
    const std::size_t count = std::min(x.size(), function.size());
    bool havePrevious = false;
    double previousX = 0;
    double previousValue = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(function[i])) {
            continue;
        }
        const bool crosses = havePrevious && ((previousValue < 0 && function[i] > 0) ||
                                              (previousValue > 0 && function[i] < 0));
        if (crosses) {
            // Where the straight line between the points meets the axis.
            const double share = previousValue / (previousValue - function[i]);
            const double at = previousX + share * (x[i] - previousX);
            if (std::isfinite(at)) {
                addPoint(outline, at, 0);
            }
        }
        addPoint(outline, x[i], function[i]);
        havePrevious = true;
        previousX = x[i];
        previousValue = function[i];
    }
    return outline;
}

} // namespace quantera::integrals
