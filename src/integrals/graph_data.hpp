#pragma once
// The points the graph window plots: one set for the whole program, written by the integral
// pages and by the integrals-from-data window, read by the graph window when it opens.

#include <array>

namespace quantera::integrals {

struct GraphData {
    static constexpr int Capacity = 500;

    // Point k is stored at index k, counted from 1 as the table rows are; index 0 is unused.
    std::array<double, Capacity + 1> graphXValues{};
    std::array<double, Capacity + 1> graphFunctionValues{};
    std::array<double, Capacity + 1> graphIntegralValues{};
    // How many points, from index 1, the graph window plots.
    int graphPointCount = 0;
};

} // namespace quantera::integrals
