// The integral engine on both pages. Any row (or none), any constants and bounds, typed or as
// numbers: texts without "nan" or "inf"; a value exactly when no message ends the run; on a
// failure no value and no antiderivative; reversed bounds only when the upper is below the
// lower; every table row's X within the bounds; the integrand real between the bounds, at
// points that no table row need meet. Where the integrand is smooth on the interval (Simpson's
// rule on 500 and on 1000 panels agree on it), the value agrees with them.

#include "core/numbers.hpp"
#include "fuzz_checks.hpp"
#include "fuzz_input.hpp"
#include "integrals/integral_engine.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

namespace {

using namespace quantera;
using namespace quantera::integrals;
using quantera::fuzz::require;

const IntegralEntry* anyEntry(quantera::fuzz::FuzzInput& input) {
    const auto rows = input.byte() % 2 == 0 ? algebraicIntegrals() : trigonometricIntegrals();
    const std::size_t index = input.byte() % (rows.size() + 1);
    return index == rows.size() ? nullptr : &rows[index];
}

// Mostly small values, so that many runs reach a value.
double anyValue(quantera::fuzz::FuzzInput& input) {
    switch (input.byte() % 4) {
    case 0:
        return input.number();
    case 1:
        return static_cast<std::int8_t>(input.byte()) / 8.0;
    default:
        return static_cast<std::int8_t>(input.byte()) / 32.0;
    }
}

IntegralInputs anyInputs(quantera::fuzz::FuzzInput& input) {
    if (input.byte() % 8 == 0) {
        const std::string n = input.text(12), a = input.text(12), b = input.text(12),
                          c = input.text(12), upper = input.text(12), lower = input.text(12);
        return readIntegralInputs({n, a, b, c, upper, lower});
    }
    IntegralInputs inputs;
    for (double* value :
         {&inputs.n, &inputs.a, &inputs.b, &inputs.c, &inputs.upper, &inputs.lower}) {
        *value = anyValue(input);
    }
    return inputs;
}

std::optional<double> integrand(const IntegralEntry& entry, const Constants& k, double x) {
    try {
        return entry.integrand(k, x).value();
    } catch (const ArithmeticFailure&) {
        return std::nullopt;
    }
}

std::optional<Constants> prepared(const IntegralEntry& entry, const IntegralInputs& inputs) {
    try {
        Constants k{inputs.n, inputs.a, inputs.b, inputs.c};
        if (entry.prepare != nullptr) {
            entry.prepare(k);
        }
        return k;
    } catch (const ArithmeticFailure&) {
        return std::nullopt;
    }
}

// The largest closed form at either bound, of the row or the one it hands over to: the value
// F(upper) - F(lower) cannot be nearer than its rounding, which is where a closed form loses its
// digits to cancellation.
double closedFormMagnitude(const IntegralEntry& entry, const Constants& k, double low,
                           double high) {
    double largest = 0;
    const IntegralEntry* replacement = entry.redirect != nullptr ? entry.redirect(k) : nullptr;
    const IntegralEntry& used = replacement != nullptr ? *replacement : entry;
    for (const Antiderivative& form :
         {entry.antiderivative, entry.otherForm, used.antiderivative, used.otherForm}) {
        for (const double x : {low, high}) {
            try {
                if (form.formula != nullptr) {
                    largest = std::max(largest, std::fabs(form.formula(k, x).value()));
                }
            } catch (const ArithmeticFailure&) {
            }
        }
    }
    return largest;
}

// Composite Simpson on `panels` panels, or nothing where the integrand fails or grows large.
std::optional<double> compositeSimpson(const IntegralEntry& entry, const Constants& k, double low,
                                       double high, int panels, double& largest) {
    const double h = (high - low) / panels;
    double sum = 0;
    largest = 0;
    for (int i = 0; i <= panels; ++i) {
        const auto f = integrand(entry, k, low + i * h);
        if (!f || std::fabs(*f) > 1e6) {
            return std::nullopt;
        }
        largest = std::max(largest, std::fabs(*f));
        sum += (i == 0 || i == panels ? 1 : i % 2 == 1 ? 4 : 2) * *f;
    }
    return sum * h / 3;
}

void checkAgainstQuadrature(const IntegralEntry& entry, const IntegralInputs& inputs,
                            const IntegralRun& run) {
    const double low = inputs.lower, high = inputs.upper;
    const bool ordinary = std::max({std::fabs(inputs.n), std::fabs(inputs.a), std::fabs(inputs.b),
                                    std::fabs(inputs.c), std::fabs(low), std::fabs(high)}) <= 8;
    // A constant next to nothing leaves a closed form such as LN(a + bX) / b with no digits
    // at all: the tables' formulas hold for constants of ordinary size.
    const std::initializer_list<double> constants{inputs.n, inputs.a, inputs.b, inputs.c};
    const bool sized = std::all_of(constants.begin(), constants.end(),
                                   [](double v) { return v == 0 || std::fabs(v) >= 1.0 / 64; });
    if (!ordinary || !sized || high - low < 0.01) {
        return;
    }
    const auto k = prepared(entry, inputs);
    if (!k) {
        return;
    }
    double largest = 0;
    const auto coarse = compositeSimpson(entry, *k, low, high, 500, largest);
    const auto fine = coarse ? compositeSimpson(entry, *k, low, high, 1000, largest) : coarse;
    const double scale = largest * (high - low);
    // Where halving the panels still changes the sum, the integrand is not smooth enough for a
    // quadrature to be trusted.
    if (!fine || std::fabs(*fine - *coarse) > 1e-8 * scale) {
        return;
    }
    // Richardson's correction of the finer sum. (An adaptive rule is no safer here: on an
    // integrand that oscillates it can settle early on a wrong value.)
    const double expected = *fine + (*fine - *coarse) / 15;
    const double value = EntryNumber(run.valueText);
    const double rounding = 1e-12 * closedFormMagnitude(entry, *k, low, high);
    require(std::fabs(value - expected) <= 1e-6 * scale + 1e-9 + rounding,
            "the value agrees with a numerical quadrature: ", entry.position, " ", entry.caption,
            " n=", inputs.n, " a=", inputs.a, " b=", inputs.b, " c=", inputs.c, " on [", low, ", ",
            high, "]: ", run.valueText, " vs ", expected);
}

// A value is shown only for an integral that exists, so the integrand has a real value at
// every point strictly between the bounds, but where it is undefined at an isolated point (as
// SIN(LN(X)) at X = 0) or runs off to infinity at a pole (which no shown value lies across).
// The bounds themselves are left to the arithmetic: a root may be zero there.
void checkIntegrandRealBetweenBounds(const IntegralEntry& entry, const IntegralInputs& inputs) {
    const double low = inputs.lower, high = inputs.upper;
    const bool ordinary = std::max({std::fabs(inputs.n), std::fabs(inputs.a), std::fabs(inputs.b),
                                    std::fabs(inputs.c), std::fabs(low), std::fabs(high)}) <= 8;
    const auto k = prepared(entry, inputs);
    if (!ordinary || !k || !(low < high)) {
        return;
    }
    constexpr int Points = 1000;
    for (int i = 1; i < Points; ++i) {
        const double x = low + (high - low) * i / Points;
        if (x == 0 || x <= low || x >= high) {
            continue;
        }
        require(integrand(entry, *k, x).has_value(),
                "a value only where the integrand is real between the bounds", entry.position, " ",
                entry.caption, " n=", inputs.n, " a=", inputs.a, " b=", inputs.b, " c=", inputs.c,
                " on [", low, ", ", high, "] fails at ", x);
    }
}

void checkTableRows(const IntegralRun& run, const IntegralInputs& inputs) {
    std::size_t at = run.tableText.find("\r\n");
    int line = 0;
    const double low = std::min(inputs.lower, inputs.upper) - 0.0011;
    const double high = std::max(inputs.lower, inputs.upper) + 0.0011;
    while (at != std::string::npos && at + 2 < run.tableText.size()) {
        const std::size_t next = run.tableText.find("\r\n", at + 2);
        require(next != std::string::npos, "every table line ends with CR LF", run.tableText);
        if (++line > 5) {
            const std::string_view row(run.tableText.data() + at + 2, next - at - 2);
            const std::size_t start = row.find_first_not_of(' ');
            const double x = EntryNumber(row.substr(start, row.find(' ', start) - start));
            require(x >= low - 1e-4 * std::fabs(low) && x <= high + 1e-4 * std::fabs(high),
                    "a table row's X lies between the bounds", row, " in [", inputs.lower, ", ",
                    inputs.upper, "]");
        }
        at = next;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quantera::fuzz::FuzzInput input(data, size);
    const IntegralEntry* selected = anyEntry(input);
    const IntegralInputs inputs = anyInputs(input);
    GraphData graph;
    const IntegralRun run = ComputeIntegral(selected, inputs, graph);

    quantera::fuzz::requireNoNanOrInf(run.antiderivativeText, "antiderivative");
    quantera::fuzz::requireNoNanOrInf(run.valueText, "value");
    quantera::fuzz::requireNoNanOrInf(run.tableText, "table");
    require(run.message.has_value() == run.valueText.empty(),
            "a value exactly when no message ends the run", run.valueText);
    require(!displayRefusal(run) == !run.message.has_value(),
            "the displays refuse exactly when there is no value", run.valueText);
    if (!run.message) {
        require(inputs.upper >= inputs.lower, "a value only for ordered bounds", inputs.upper);
        require(graph.graphPointCount == 21, "a value graphs 21 points", graph.graphPointCount);
        require(!run.antiderivativeText.empty(), "a value shows its antiderivative", "");
        checkTableRows(run, inputs);
        checkIntegrandRealBetweenBounds(*selected, inputs);
        checkAgainstQuadrature(*selected, inputs, run);
        return 0;
    }
    if (*run.message == noSolutionRefusal() || *run.message == discontinuityRefusal()) {
        require(run.antiderivativeText.empty(), "a failure shows no antiderivative",
                run.antiderivativeText);
    } else {
        require(*run.message == reversedBoundsRefusal(), "a run ends with one of its messages",
                *run.message);
        require(inputs.upper < inputs.lower, "reversed bounds only when they are reversed",
                inputs.upper, " ", inputs.lower);
        checkTableRows(run, inputs);
    }
    return 0;
}
