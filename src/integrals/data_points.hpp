#pragma once
// Integrals from data points: measured X,Y pairs, sorted by X, integrated by trapezoids from
// the smallest to the largest X, and turned into the texts the window shows.
//
// Flow: data box text -> (empty-box check) -> X,Y reader with at most MaxDataPoints pairs ->
// integrateDataPoints -> the window shows the notice if any, rewrites its box, shows the value
// and keeps the table and the points for its two displays.

#include "core/export.hpp"
#include "core/graph_data.hpp"
#include "core/refusal.hpp"
#include "core/xy_pairs.hpp"
#include "integrals/data_point_sort.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quantera::integrals {

inline constexpr std::size_t MaxDataPoints = DataBoxPairLimit;
inline constexpr std::size_t MinDataPoints = 2;

struct DataIntegral {
    std::vector<DataPoint> points;       // sorted by X
    std::vector<double> runningIntegral; // from the first X to each point's X; 0 at the first
    double value = 0;                    // from the first X to the last
    std::string valueText;               // the value label, with its leading blank
    std::string boxText;                 // the data box rewritten: "X,Y" lines, CR LF each
    std::string tableText;               // the value table for the text output window
    // "Only the first 500 points were processed.", shown before the result, when pairs beyond
    // the limit were left out.
    std::optional<Refusal> limitNotice;
};

// The refusal when Compute finds the data box empty; nothing for any other text.
std::optional<Refusal> emptyDataBoxRefusal(std::string_view boxText);

// The refusal when a display is asked for before any computation (the value label is empty).
std::optional<Refusal> displayRefusal(std::string_view valueLabel);

// The whole computation from the pairs as read, in their order. `limitReached` is the
// reader's report that it stopped at the limit; more than MaxDataPoints pairs are cut to the
// first MaxDataPoints in any case. Fewer than MinDataPoints pairs are refused.
QUANTERA_EXPORT Outcome<DataIntegral> integrateDataPoints(std::span<const DataPoint> pairs,
                                                          bool limitReached = false);

// The sorted points and their running integral into the shared graph data, point k at index k
// from 1; the count becomes the number of points. What lies beyond them is left as it was.
// The graph reads any X between the points by interpolatedRow, its values as dataValueText;
// the reading shares the points with every copy of it.
QUANTERA_EXPORT void storeGraphPoints(const DataIntegral& integral, GraphData& graph);

// F(X) at `x` on the straight line between the neighbouring points, sorted by X, and the
// running integral by trapezoids up to it; refused outside the measured X.
QUANTERA_EXPORT Outcome<GraphRow> interpolatedRow(std::span<const GraphRow> sorted, double x);

// A value as the value label writes the definite integral, without its leading blank.
QUANTERA_EXPORT std::string dataValueText(double value);

// The steps of the computation, for callers and tests that need one alone.
std::vector<double> runningIntegral(std::span<const DataPoint> sorted);
std::string dataBoxText(std::span<const DataPoint> sorted);
std::string dataTableText(std::span<const DataPoint> sorted, std::span<const double> running);
std::string dataIntegralText(double value);

} // namespace quantera::integrals
