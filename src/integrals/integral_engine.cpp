#include "integrals/integral_engine.hpp"

#include "core/numbers.hpp"
#include "integrals/table_text.hpp"

#include <algorithm>

namespace quantera::integrals {
namespace {

constexpr int TableSteps = 20;
// The table may run this far past the upper bound, whatever the size of the bounds.
constexpr double TableTolerance = 0.001;
constexpr int GraphedPoints = 21;

// The row whose computation this one is, for these constants.
const IntegralEntry& Resolved(const IntegralEntry& selected, const Constants& k) {
    if (selected.redirect == nullptr) {
        return selected;
    }
    const IntegralEntry* replacement = selected.redirect(k);
    return replacement != nullptr ? *replacement : selected;
}

const Antiderivative& FormFor(const IntegralEntry& entry, const Constants& k, Real decidingBound) {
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

bool IsDiscontinuous(const IntegralEntry& entry, Real upper, Real lower) {
    return entry.discontinuousAtZero && upper > 0 && lower < 0;
}

bool HasPoleBetween(const IntegralEntry& entry, const Constants& k, Real upper, Real lower) {
    return entry.poles != nullptr && entry.poles(k).AnyBetween(upper.value(), lower.value());
}

bool IsRealBetween(const IntegralEntry& entry, const Constants& k, Real upper, Real lower) {
    return entry.domain == nullptr || entry.domain(k).Covers(upper.value(), lower.value());
}

void ClearGraphValues(GraphData& graph) {
    std::ranges::fill(graph.graphXValues, 0);
    std::ranges::fill(graph.graphFunctionValues, 0);
    std::ranges::fill(graph.graphIntegralValues, 0);
}

// A table longer than the graph has points fails.
std::size_t CheckedGraphPoint(std::size_t point) {
    if (point >= GraphData::Capacity) {
        Fail();
    }
    return point;
}

// Row after row from the lower bound, x accumulated step by step, while x has not passed the
// upper bound by more than the tolerance; limit and step are fixed before the first row.
void BuildTable(const IntegralEntry& entry, const Constants& k, const Antiderivative& form,
                Real lower, Real limit, Real h, Real FL, GraphData& graph, std::string& table) {
    std::size_t rows = 0;
    for (Real x = lower; h >= 0 ? x <= limit : x >= limit; x = x + h) {
        const std::size_t point = CheckedGraphPoint(rows++);
        graph.graphXValues[point] = x.value();
        const Real function = entry.integrand(k, x);
        graph.graphFunctionValues[point] = function.value();
        const Real integral = form.formula(k, x) - FL;
        graph.graphIntegralValues[point] = integral.value();
        AppendTableRow(table, x.value(), function.value(), integral.value());
    }
}

void Compute(const IntegralEntry* selected, const IntegralInputs& inputs, GraphData& graph,
             IntegralRun& run) {
    const Real upper = inputs.upper;
    const Real lower = inputs.lower;
    const Real h = (upper - lower) / TableSteps;
    ClearGraphValues(graph);
    if (selected == nullptr) {
        Fail();
    }
    Constants k{inputs.n, inputs.a, inputs.b, inputs.c};
    const IntegralEntry& entry = Resolved(*selected, k);
    if (IsDiscontinuous(entry, upper, lower)) {
        run.message = DiscontinuityRefusal();
        return;
    }
    if (entry.prepare != nullptr) {
        entry.prepare(k);
    }
    const Real FU = FormFor(entry, k, upper).formula(k, upper);
    const Real FL = FormFor(entry, k, lower).formula(k, lower);
    const Antiderivative& tableForm = FormFor(entry, k, upper);
    BuildTable(entry, k, tableForm, lower, upper + TableTolerance, h, FL, graph, run.tableText);

    if (upper < lower) {
        run.antiderivativeText = tableForm.text;
        run.message = ReversedBoundsRefusal();
        return;
    }
    // The closed forms stay finite on both sides of a pole, and across a part where the
    // integrand is not real but no table point lies, so only these checks keep an integral
    // that does not exist from showing a value. They fail as the arithmetic would have failed
    // there, leaving the table built so far.
    if (HasPoleBetween(entry, k, upper, lower) || !IsRealBetween(entry, k, upper, lower)) {
        Fail();
    }
    const Real value = FU - FL;
    run.antiderivativeText = tableForm.text;
    run.valueText = GeneralNumberText(value.value());
    graph.graphPointCount = GraphedPoints;
}

} // namespace

IntegralInputs ReadIntegralInputs(const IntegralInputTexts& texts) {
    return IntegralInputs{EntryNumber(texts.n), EntryNumber(texts.a),     EntryNumber(texts.b),
                          EntryNumber(texts.c), EntryNumber(texts.upper), EntryNumber(texts.lower)};
}

IntegralRun ComputeIntegral(const IntegralEntry* selected, const IntegralInputs& inputs,
                            GraphData& graph) {
    IntegralRun run;
    run.tableText = TableHeader();
    try {
        Compute(selected, inputs, graph, run);
    } catch (const ArithmeticFailure&) {
        run.antiderivativeText.clear();
        run.valueText.clear();
        run.message = NoSolutionRefusal();
    }
    return run;
}

std::optional<Refusal> DisplayRefusal(const IntegralRun& lastRun) {
    if (lastRun.valueText.empty()) {
        return ComputeFirstRefusal();
    }
    return std::nullopt;
}

Refusal NoSolutionRefusal() {
    return {"A solution cannot be found. Please revise your inputs.", "Sorry.", MessageIcon::None};
}

Refusal ReversedBoundsRefusal() {
    return {"Your bounds are reversed?", "Error", MessageIcon::None};
}

Refusal DiscontinuityRefusal() {
    return {"Discontinuous at X = 0.", "Sorry.", MessageIcon::None};
}

Refusal ComputeFirstRefusal() {
    return {"Please compute the integral.", "Action required", MessageIcon::Exclamation};
}

} // namespace quantera::integrals
