#pragma once
// The graph of X^2 and its integral from 0 to 1 in 21 points, as the integral pages fill it,
// on axes from 0 to 1 both.

#include "integrals/graph/graph_window_module.hpp"

#include <vector>

namespace quantera::integrals {

struct Squares {
    std::vector<double> x, function, integral;
    std::vector<GraphRow> rows;
    Squares() {
        for (int i = 0; i <= 20; ++i) {
            const double at = i * 0.05;
            x.push_back(at);
            function.push_back(at * at);
            integral.push_back(at * at * at / 3);
            rows.push_back({at, at * at, at * at * at / 3});
        }
    }
    GraphPoints points(bool measured = false) const { return {rows, measured}; }
};

} // namespace quantera::integrals
