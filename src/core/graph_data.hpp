#pragma once
// The points the graph window plots: one set for the whole program, written by the integral
// pages and by the integrals-from-data window, read by the graph window when it opens.

#include "core/refusal.hpp"

#include <functional>
#include <string>
#include <vector>

namespace quantera {

// One point of a graph: X, F(X) and the integral from the first point's X to X.
struct GraphRow {
    double x = 0;
    double function = 0;
    double integral = 0;

    friend bool operator==(const GraphRow&, const GraphRow&) = default;
};

// What the graph reads off the computation its points come from, at any X: the row there as
// that computation would have made it, or the refusal that says why there is none; and a value
// written to the precision its window shows the definite integral. Empty until a computation
// succeeds.
struct GraphReading {
    std::function<Outcome<GraphRow>(double x)> rowAt;
    std::function<std::string(double value)> valueText;
};

struct GraphData {
    static constexpr int Capacity = 500;

    // Point k, counted from 0, is row k + 1 of the table it comes from. The list has room for
    // Capacity points, whatever the count; a computation clears or overwrites what it uses.
    std::vector<GraphRow> graphPoints = std::vector<GraphRow>(Capacity);
    // How many points, from the first, the graph window plots.
    int graphPointCount = 0;
    GraphReading reading;
};

} // namespace quantera
