// Reading a data box of vertices and computing the polygon's area, for the 500 vertices the
// help text allows and for 100 000, which the polygon window also computes with.

#include "core/xy_pairs.hpp"
#include "geometry/polygon_area.hpp"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// The corners of a regular polygon, one "X Y" line each, as a user would type or save them.
std::string vertexText(std::int64_t count) {
    std::string text;
    for (std::int64_t i = 0; i < count; ++i) {
        const double angle =
            2 * 3.141592653589793 * static_cast<double>(i) / static_cast<double>(count);
        char line[64];
        std::snprintf(line, sizeof line, "%.4f %.4f\r\n", 100 * std::cos(angle),
                      100 * std::sin(angle));
        text += line;
    }
    return text;
}

void readVertices(benchmark::State& state) {
    const std::string text = vertexText(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(quantera::ReadXYPairs(text));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void computeArea(benchmark::State& state) {
    const auto read = quantera::ReadXYPairs(vertexText(state.range(0)));
    const auto& vertices = std::get<quantera::XYPairs>(read).pairs;
    for (auto _ : state) {
        benchmark::DoNotOptimize(quantera::geometry::polygonArea(vertices));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// What the window's Compute does with the box text: read, check, compute, format.
void readAndComputeArea(benchmark::State& state) {
    const std::string text = vertexText(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(quantera::geometry::polygonAreaText(text));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(readVertices)->Arg(500)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(computeArea)->Arg(500)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(readAndComputeArea)->Arg(500)->Arg(100000)->Unit(benchmark::kMicrosecond);
