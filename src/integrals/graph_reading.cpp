/*
 * Turns a graph point into the line of text a reader sees, and finds which point lies closest to a
 * given X.
 */
#include "integrals/graph_reading.hpp"

#include "core/numbers.hpp"

#include <array>
#include <cmath>
#include <cstdio>

namespace quantera::integrals {
namespace {

constexpr int SignificantDigits = 15;
constexpr double SmallestPositional = 1e-6;
constexpr double LargestPositional = 1e15;

} // namespace

std::string significantText(double value) {
    const double size = std::abs(value);
    // Zero also leaves here, being below the lower limit, so log10 never sees it.
    if (!std::isfinite(value) || size < SmallestPositional || size >= LargestPositional) {
        return GeneralNumberText(value);
    }
    // Digits before the point reduce the decimals: 123.456 has floor(log10) 2 and gets 12, while
    // 0.00025 has -4 and gets 18.
    const int decimals = SignificantDigits - 1 - static_cast<int>(std::floor(std::log10(size)));
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    std::string written(text.data());
    // Without a point, trailing zeros belong to the whole number and must stay.
    if (written.find('.') != std::string::npos) {
        written.erase(written.find_last_not_of('0') + 1);
        if (written.back() == '.') {
            written.pop_back();
        }
    }
    return written == "-0" ? "0" : written;
}

std::string pointReadingText(const GraphRow& row, const GraphReading& reading) {
    // Only the two values use the reading's own format; X keeps the table pattern.
    const auto value = [&reading](double v) {
        return reading.valueText ? reading.valueText(v) : significantText(v);
    };
    return "X = " + PatternText(row.x, patterns::TableColumn) + "   F(X) = " + value(row.function) +
           "   Integral = " + value(row.integral);
}

// Scans every point, so order doesn't matter; a tie keeps the earlier one. An empty span also
// gives 0, so check before indexing.
std::size_t nearestPoint(std::span<const GraphRow> points, double at) {
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (std::abs(points[i].x - at) < std::abs(points[nearest].x - at)) {
            nearest = i;
        }
    }
    return nearest;
}

} // namespace quantera::integrals
