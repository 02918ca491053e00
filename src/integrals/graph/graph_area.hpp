#pragma once
// The area between a graph's function and the X axis, in two parts: above the axis and below
// it, each bounded by the function and the axis, meeting where the function crosses the axis.

#include "core/export.hpp"
#include "core/graph_data.hpp"

#include <span>
#include <vector>

namespace quantera::integrals {

struct AreaOutline {
    // The function's X values with the X of each crossing of the axis added in its place;
    // `above` is the function's value there where it is positive and 0 elsewhere, `below` where
    // it is negative.
    std::vector<double> x;
    std::vector<double> above;
    std::vector<double> below;
};

// From the first point to the last, in their order; points that are not finite numbers are
// left out, as the line leaves them out.
QUANTERA_EXPORT AreaOutline areaOutline(std::span<const GraphRow> rows);

} // namespace quantera::integrals
