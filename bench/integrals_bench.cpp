// One "&Compute Integral" at the largest table the shared graph arrays hold: 500 rows with
// their text, once completing and once failing at the 501st row; beside it the usual 21 rows.
// A run has to stay well under one frame (16 ms).

#include "integrals/integral_engine.hpp"

#include <benchmark/benchmark.h>
#include <string_view>

namespace {

using quantera::integrals::algebraicIntegrals;
using quantera::integrals::ComputeIntegral;
using quantera::integrals::GraphData;
using quantera::integrals::IntegralEntry;
using quantera::integrals::IntegralInputs;

const IntegralEntry& row(std::string_view caption) {
    for (const IntegralEntry& entry : algebraicIntegrals()) {
        if (entry.caption == caption) {
            return entry;
        }
    }
    return algebraicIntegrals().front();
}

// Runs that would measure something else than meant (a failure where a value was meant, or
// the reverse) are reported as errors.
void run(benchmark::State& state, std::string_view caption, const IntegralInputs& inputs,
         bool endsInFailure = false) {
    const IntegralEntry& entry = row(caption);
    GraphData graph;
    if (ComputeIntegral(&entry, inputs, graph).message.has_value() != endsInFailure) {
        state.SkipWithError("the run does not end as this benchmark means");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeIntegral(&entry, inputs, graph));
        benchmark::ClobberMemory();
    }
}

// The narrowest span whose table still fits: 500 rows, then the value.
void fiveHundredRows(benchmark::State& state) {
    run(state, "1 / (X * (a + bX + cX^2))",
        {.a = 2, .b = 1, .c = 1, .upper = 1.0000417, .lower = 1});
}

// Equal bounds: x never advances; 500 rows, and the 501st fails.
void fiveHundredRowsThenFailure(benchmark::State& state) {
    run(state, "1 / (X * (a + bX + cX^2))", {.a = 2, .b = 1, .c = 1, .upper = 1, .lower = 1}, true);
}

void twentyOneRows(benchmark::State& state) {
    run(state, "1 / (X * (a + bX + cX^2))", {.a = 2, .b = 1, .c = 1, .upper = 2, .lower = 1});
}

} // namespace

BENCHMARK(fiveHundredRows)->Unit(benchmark::kMicrosecond);
BENCHMARK(fiveHundredRowsThenFailure)->Unit(benchmark::kMicrosecond);
BENCHMARK(twentyOneRows)->Unit(benchmark::kMicrosecond);
