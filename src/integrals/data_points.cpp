/*
 * Integrates X,Y pairs by trapezoids and writes the result as text for the data box, the value
 * label and the table. integrateDataPoints drives the work: it cuts the pairs to the limit, sorts
 * a copy, then derives the texts and the running integral from that one sorted list.
 * storeGraphPoints is a separate, later step that hands a finished result to the graph, together
 * with a reading that calls interpolatedRow for any X asked for. The steps after the sort rely on
 * ascending X and do not check it. Nothing is kept here between calls.
 */
#include "integrals/data_points.hpp"

#include "core/numbers.hpp"

#include <algorithm>
#include <memory>
#include <utility>

namespace quantera::integrals {
namespace {

constexpr std::string_view LineBreak = "\r\n";
constexpr std::size_t ColumnWidth = 20;

Refusal exclamation(std::string text, std::string title) {
    return {std::move(text), std::move(title), MessageIcon::Exclamation};
}

std::string blanks(std::size_t count) {
    return std::string(count, ' ');
}

// A value and its blanks fill a column of 20; a value of 20 characters or more is still
// followed by one blank, so that the columns never run together.
std::string column(const std::string& text) {
    // The inner min keeps the unsigned subtraction from wrapping: 5 characters get 15 blanks,
    // while 25 count as 20, leave 0 and are raised to 1.
    return text +
           blanks(std::max<std::size_t>(1, ColumnWidth - std::min(text.size(), ColumnWidth)));
}

// The blanks are matched by hand to tableRow: the headings start after 8 or 10, 28 and 48
// characters, the values after 10, 30 and 50 as long as each is shorter than ColumnWidth. A change
// to one needs the other.
std::string tableHeading() {
    std::string heading;
    heading.append(LineBreak).append(LineBreak);
    heading.append(blanks(8)).append("Independent").append(blanks(9)).append("Function");
    heading.append(blanks(12)).append("Value of Definite").append(LineBreak);
    heading.append(blanks(10)).append("Variable").append(blanks(10)).append("Value,F(X)");
    heading.append(blanks(10)).append("Integral,F'(X)");
    heading.append(LineBreak).append(LineBreak);
    return heading;
}

std::string tableRow(const DataPoint& point, double integral) {
    return blanks(10) + column(PatternText(point.x, patterns::TableColumn)) +
           column(PatternText(point.y, patterns::TableColumn)) +
           PatternText(integral, patterns::TableColumn) + std::string(LineBreak);
}

} // namespace

std::optional<Refusal> emptyDataBoxRefusal(std::string_view boxText) {
    if (!boxText.empty()) {
        return std::nullopt;
    }
    return exclamation("There is no data displayed.", "Empty Display");
}

std::optional<Refusal> displayRefusal(std::string_view valueLabel) {
    if (!valueLabel.empty()) {
        return std::nullopt;
    }
    return exclamation("Please compute the integral.", "Action required");
}

// storeGraphPoints copies without checking the graph's room; it relies on integrateDataPoints
// having cut the points to MaxDataPoints.
static_assert(MaxDataPoints <= GraphData::Capacity, "every computation fits the graph");

void storeGraphPoints(const DataIntegral& integral, GraphData& graph) {
    const std::size_t count = std::min(integral.points.size(), integral.runningIntegral.size());
    auto rows = std::make_shared<std::vector<GraphRow>>();
    rows->reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        rows->push_back({integral.points[k].x, integral.points[k].y, integral.runningIntegral[k]});
    }
    // The copy has to come before the reading is built, because the move there leaves `rows`
    // empty.
    std::ranges::copy(*rows, graph.graphPoints.begin());
    graph.graphPointCount = static_cast<int>(count);
    // The reading shares its rows, so that whoever copies the reading copies no points.
    graph.reading = {[rows = std::shared_ptr<const std::vector<GraphRow>>(std::move(rows))](
                         double x) { return interpolatedRow(*rows, x); },
                     &dataValueText};
}

Outcome<GraphRow> interpolatedRow(std::span<const GraphRow> sorted, double x) {
    // Written as a negated "inside" test so that a NaN, which fails both comparisons, is refused
    // too. It also guarantees that the search below stops at the last point at the latest.
    if (sorted.empty() || !(x >= sorted.front().x && x <= sorted.back().x)) {
        const std::string range = sorted.empty() ? std::string()
                                                 : ", from " + GeneralNumberText(sorted.front().x) +
                                                       " to " + GeneralNumberText(sorted.back().x);
        return exclamation("X = " + GeneralNumberText(x) + " lies outside the measured points" +
                               range + ".",
                           "Value at X");
    }
    // The first point at or beyond x; x at a measured X reads that point itself.
    std::size_t next = 0;
    while (sorted[next].x < x) {
        ++next;
    }
    // With several points at this X the first in sorted order answers. Past this line `next` is at
    // least 1 and before.x < x < after.x, so the division below is never by zero.
    if (sorted[next].x == x) {
        return GraphRow{x, sorted[next].function, sorted[next].integral};
    }
    const GraphRow& before = sorted[next - 1];
    const GraphRow& after = sorted[next];
    const double share = (x - before.x) / (after.x - before.x);
    const double function = before.function + share * (after.function - before.function);
    // The partial trapezoid ends at the interpolated value, not at the next point's. Between (0,
    // 0) and (2, 4) with integral 0 at the first, x = 1 gives share 0.5, function 2 and integral 1
    // * (0 + 2) / 2 = 1.
    const double integral = before.integral + (x - before.x) * (before.function + function) / 2;
    return GraphRow{x, function, integral};
}

std::string dataValueText(double value) {
    std::string text = dataIntegralText(value);
    if (!text.empty() && text.front() == ' ') {
        text.erase(0, 1);
    }
    return text;
}

std::vector<double> runningIntegral(std::span<const DataPoint> sorted) {
    std::vector<double> running;
    if (sorted.empty()) {
        return running;
    }
    running.push_back(0);
    double s = 0;
    for (std::size_t k = 0; k + 1 < sorted.size(); ++k) {
        // Points (0, 0), (2, 4), (3, 6) give 0, 4, 9. Two points of equal X add a strip of no
        // width, so the sum repeats, but the later one's Y starts the next strip.
        s = s + (sorted[k + 1].x - sorted[k].x) * (sorted[k + 1].y + sorted[k].y) / 2;
        running.push_back(s);
    }
    return running;
}

std::string dataBoxText(std::span<const DataPoint> sorted) {
    std::string text;
    for (const DataPoint& point : sorted) {
        text.append(PatternText(point.x, patterns::DataValue)).append(",");
        text.append(PatternText(point.y, patterns::DataValue)).append(LineBreak);
    }
    return text;
}

std::string dataTableText(std::span<const DataPoint> sorted, std::span<const double> running) {
    std::string table = tableHeading();
    // Stops at the shorter list, so a point without an integral gets no row.
    for (std::size_t k = 0; k < sorted.size() && k < running.size(); ++k) {
        table += tableRow(sorted[k], running[k]);
    }
    return table;
}

std::string dataIntegralText(double value) {
    return PatternText(value, patterns::DataIntegral);
}

Outcome<DataIntegral> integrateDataPoints(std::span<const DataPoint> pairs, bool limitReached) {
    DataIntegral result;
    if (limitReached || pairs.size() > MaxDataPoints) {
        result.limitNotice = pairLimitNotice();
    }
    // first() must not be asked for more than the span holds, hence the min.
    const std::span<const DataPoint> taken = pairs.first(std::min(pairs.size(), MaxDataPoints));
    if (taken.size() < MinDataPoints) {
        return exclamation("At least two data pairs are required. ", "Insufficient data");
    }
    result.points.assign(taken.begin(), taken.end());
    sortByX(result.points);
    result.boxText = dataBoxText(result.points);
    result.runningIntegral = runningIntegral(result.points);
    // back() is valid because at least MinDataPoints pairs got this far and runningIntegral
    // returns one entry per point.
    result.value = result.runningIntegral.back();
    result.tableText = dataTableText(result.points, result.runningIntegral);
    result.valueText = dataIntegralText(result.value);
    return result;
}

} // namespace quantera::integrals
