#include "integrals/integral_engine.hpp"

#include "core/numbers.hpp"
#include "integrals/graph_reading.hpp"
#include "integrals/table_text.hpp"

#include <algorithm>

namespace quantera::integrals {
namespace {

constexpr int TableSteps = 20;
// The table may run this far past the upper bound, whatever the size of the bounds.
constexpr double TableTolerance = 0.001;
constexpr int GraphedPoints = 21;

// The row whose computation this one is, for these constants.
const IntegralEntry& resolved(const IntegralEntry& selected, const Constants& k) {
    if (selected.redirect == nullptr) {
        return selected;
    }
    const IntegralEntry* replacement = selected.redirect(k);
    return replacement != nullptr ? *replacement : selected;
}

const Antiderivative& formFor(const IntegralEntry& entry, const Constants& k, Real decidingBound) {
    switch (entry.choice) {
    case FormChoice::BySignOfBound:
        return decidingBound > 0 ? entry.antiderivative : entry.otherForm;
    case FormChoice::BySignOfA:
        return k.a > 0 ? entry.antiderivative : entry.otherForm;
    case FormChoice::Single:
        break;
    }
    return entry.antiderivative;
}

bool isDiscontinuous(const IntegralEntry& entry, Real upper, Real lower) {
    return entry.discontinuousAtZero && upper > 0 && lower < 0;
}

bool hasPoleBetween(const IntegralEntry& entry, const Constants& k, Real upper, Real lower) {
    return entry.poles != nullptr && entry.poles(k).anyBetween(upper.value(), lower.value());
}

bool isRealBetween(const IntegralEntry& entry, const Constants& k, Real upper, Real lower) {
    return entry.domain == nullptr || entry.domain(k).covers(upper.value(), lower.value());
}

void clearGraphValues(GraphData& graph) {
    graph.reading = {};
    std::ranges::fill(graph.graphPoints, GraphRow{});
}

// A table longer than the graph has points fails.
std::size_t checkedGraphPoint(std::size_t point) {
    if (point >= GraphData::Capacity) {
        fail();
    }
    return point;
}

// Row after row from the lower bound, x accumulated step by step, while x has not passed the
// upper bound by more than the tolerance; limit and step are fixed before the first row.
void buildTable(const IntegralEntry& entry, const Constants& k, const Antiderivative& form,
                Real lower, Real limit, Real h, Real FL, GraphData& graph, std::string& table) {
    std::size_t rows = 0;
    for (Real x = lower; h >= 0 ? x <= limit : x >= limit; x = x + h) {
        // Each value is kept as soon as it is known, so a failure keeps what came before it.
        GraphRow& point = graph.graphPoints[checkedGraphPoint(rows++)];
        point.x = x.value();
        const Real function = entry.integrand(k, x);
        point.function = function.value();
        const Real integral = form.formula(k, x) - FL;
        point.integral = integral.value();
        appendTableRow(table, x.value(), function.value(), integral.value());
    }
}

Refusal valueAtRefusal(std::string text) {
    return {std::move(text), "Value at X", MessageIcon::Exclamation};
}

// One more row of the table at `x`, under the rules of the table and of the value: the row's
// arithmetic and its texts, and the checks that the integral from the lower bound exists.
Outcome<GraphRow> tableRowAt(const IntegralEntry& entry, const Constants& k,
                             const Antiderivative& form, Real lower, Real FL, double x) {
    const std::string where = "X = " + GeneralNumberText(x);
    const Real X = x;
    const Real low = std::min(X, lower);
    const Real high = std::max(X, lower);
    if (isDiscontinuous(entry, high, low) || hasPoleBetween(entry, k, X, lower) ||
        !isRealBetween(entry, k, X, lower)) {
        return valueAtRefusal("The integral from the Lower Bound to " + where +
                              " cannot be found.");
    }
    try {
        const Real function = entry.integrand(k, X);
        const Real integral = form.formula(k, X) - FL;
        // Written as the table would write it, so a value too wide for its column fails here
        // as it would fail there.
        std::string row;
        appendTableRow(row, x, function.value(), integral.value());
        return GraphRow{x, function.value(), integral.value()};
    } catch (const ArithmeticFailure&) {
        return valueAtRefusal("F(X) cannot be found at " + where + ".");
    }
}

void compute(const IntegralEntry* selected, const IntegralInputs& inputs, GraphData& graph,
             IntegralRun& run) {
    const Real upper = inputs.upper;
    const Real lower = inputs.lower;
    const Real h = (upper - lower) / TableSteps;
    clearGraphValues(graph);
    if (selected == nullptr) {
        fail();
    }
    Constants k{inputs.n, inputs.a, inputs.b, inputs.c};
    const IntegralEntry& entry = resolved(*selected, k);
    if (isDiscontinuous(entry, upper, lower)) {
        run.message = discontinuityRefusal();
        return;
    }
    if (entry.prepare != nullptr) {
        entry.prepare(k);
    }
    const Real FU = formFor(entry, k, upper).formula(k, upper);
    const Real FL = formFor(entry, k, lower).formula(k, lower);
    const Antiderivative& tableForm = formFor(entry, k, upper);
    buildTable(entry, k, tableForm, lower, upper + TableTolerance, h, FL, graph, run.tableText);

    if (upper < lower) {
        run.antiderivativeText = tableForm.text;
        run.message = reversedBoundsRefusal();
        return;
    }
    // The closed forms stay finite on both sides of a pole, and across a part where the
    // integrand is not real but no table point lies, so only these checks keep an integral
    // that does not exist from showing a value. They fail as the arithmetic would have failed
    // there, leaving the table built so far.
    if (hasPoleBetween(entry, k, upper, lower) || !isRealBetween(entry, k, upper, lower)) {
        fail();
    }
    const Real value = FU - FL;
    run.antiderivativeText = tableForm.text;
    run.valueText = GeneralNumberText(value.value());
    graph.graphPointCount = GraphedPoints;
    graph.reading = {[&entry, k, &tableForm, lower, FL](double x) {
                         return tableRowAt(entry, k, tableForm, lower, FL, x);
                     },
                     &significantText};
}

} // namespace

IntegralInputs readIntegralInputs(const IntegralInputTexts& texts) {
    return IntegralInputs{EntryNumber(texts.n), EntryNumber(texts.a),     EntryNumber(texts.b),
                          EntryNumber(texts.c), EntryNumber(texts.upper), EntryNumber(texts.lower)};
}

IntegralRun ComputeIntegral(const IntegralEntry* selected, const IntegralInputs& inputs,
                            GraphData& graph) {
    IntegralRun run;
    run.tableText = tableHeader();
    try {
        compute(selected, inputs, graph, run);
    } catch (const ArithmeticFailure&) {
        run.antiderivativeText.clear();
        run.valueText.clear();
        run.message = noSolutionRefusal();
    }
    return run;
}

std::optional<Refusal> displayRefusal(const IntegralRun& lastRun) {
    if (lastRun.valueText.empty()) {
        return computeFirstRefusal();
    }
    return std::nullopt;
}

Refusal noSolutionRefusal() {
    return {"A solution cannot be found. Please revise your inputs.", "Sorry.", MessageIcon::None};
}

Refusal reversedBoundsRefusal() {
    return {"Your bounds are reversed?", "Error", MessageIcon::None};
}

Refusal discontinuityRefusal() {
    return {"Discontinuous at X = 0.", "Sorry.", MessageIcon::None};
}

Refusal computeFirstRefusal() {
    return {"Please compute the integral.", "Action required", MessageIcon::Exclamation};
}

} // namespace quantera::integrals
