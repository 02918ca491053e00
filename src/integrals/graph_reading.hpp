#pragma once
// Reading values off a graph: the text of one point as the status line and a screen reader
// give it, and the table point a trace stands at.

#include "core/export.hpp"
#include "core/graph_data.hpp"

#include <cstddef>
#include <span>
#include <string>

namespace quantera::integrals {

// `value` to the 15 significant digits of GeneralNumberText, written out in places rather than
// with an exponent between 1E-6 and 1E15: "0.0142916666666667" for 1.42916666666667E-2.
QUANTERA_EXPORT std::string significantText(double value);

// "X = 0.35   F(X) = 0.1225   Integral = 0.0142916666666667": X as the table shows it, the
// values as `reading` writes them (as GeneralNumberText when it writes none).
QUANTERA_EXPORT std::string pointReadingText(const GraphRow& row, const GraphReading& reading);

// The point whose X lies nearest `at`, the first of equals; 0 for no points.
QUANTERA_EXPORT std::size_t nearestPoint(std::span<const GraphRow> points, double at);

} // namespace quantera::integrals
