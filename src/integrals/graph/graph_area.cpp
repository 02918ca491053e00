/*
 * Walks the rows once, splitting each value into an upper and a lower outline and inserting a zero
 * point wherever the sign flips between neighbours.
 */
#include "integrals/graph/graph_area.hpp"

#include <algorithm>
#include <cmath>

namespace quantera::integrals {
namespace {

// Pushes to all three vectors, so they stay equally long and share indices.
void addPoint(AreaOutline& outline, double x, double value) {
    outline.x.push_back(x);
    outline.above.push_back(std::max(value, 0.0));
    outline.below.push_back(std::min(value, 0.0));
}

} // namespace

AreaOutline areaOutline(std::span<const GraphRow> rows) {
    AreaOutline outline;
    bool havePrevious = false;
    double previousX = 0;
    double previousValue = 0;
    for (const GraphRow& row : rows) {
        const double x = row.x;
        const double function = row.function;
        // The previous point survives a skipped row, so a crossing is still found across the gap.
        if (!std::isfinite(x) || !std::isfinite(function)) {
            continue;
        }
        // A value of exactly 0 is its own meeting point, so none is added.
        const bool crosses = havePrevious && ((previousValue < 0 && function > 0) ||
                                              (previousValue > 0 && function < 0));
        if (crosses) {
            // Where the straight line between the points meets the axis.
            const double share = previousValue / (previousValue - function);
            // From (1, 2) to (3, -2) the share is 2 / 4, giving X = 2; opposite signs keep the
            // divisor from being zero.
            const double at = previousX + share * (x - previousX);
            if (std::isfinite(at)) {
                addPoint(outline, at, 0);
            }
        }
        addPoint(outline, x, function);
        havePrevious = true;
        previousX = x;
        previousValue = function;
    }
    return outline;
}

} // namespace quantera::integrals
