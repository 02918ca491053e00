#pragma once
// The points the graph window plots: one set for the whole program, written by the integral
// pages and by the integrals-from-data window, read by the graph window when it opens.

#include <vector>

namespace quantera {

struct GraphData {
    static constexpr int Capacity = 500;

    // Point k, counted from 0, is row k + 1 of the table it comes from. Each list has room for
    // Capacity points, whatever the count; a computation clears or overwrites what it uses.
    std::vector<double> graphXValues = std::vector<double>(Capacity);
    std::vector<double> graphFunctionValues = std::vector<double>(Capacity);
    std::vector<double> graphIntegralValues = std::vector<double>(Capacity);
    // How many points, from the first, the graph window plots.
    int graphPointCount = 0;
};

} // namespace quantera
