#pragma once
// A graph's rows from its columns, for the tests that write their points column by column.

#include "core/graph_data.hpp"

#include <span>
#include <vector>

namespace quantera::integrals {

// Row i is X, the function's value and the integral's value i; a column left out is all zeros.
inline std::vector<GraphRow> graphRows(std::span<const double> x,
                                       std::span<const double> function = {},
                                       std::span<const double> integral = {}) {
    std::vector<GraphRow> rows;
    for (std::size_t i = 0; i < x.size(); ++i) {
        rows.push_back(
            {x[i], i < function.size() ? function[i] : 0, i < integral.size() ? integral[i] : 0});
    }
    return rows;
}

} // namespace quantera::integrals
