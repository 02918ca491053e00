// 500 data points from the pairs to the value, the rewritten box and the table, in the orders
// that cost the sort most (already sorted, all with the same X) beside a shuffled order.

#include "integrals/data_points.hpp"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

using quantera::integrals::DataPoint;

constexpr int PointCount = 500;

std::vector<DataPoint> pointsWithX(double (*x)(int)) {
    std::vector<DataPoint> points;
    for (int k = 0; k < PointCount; ++k) {
        points.push_back({x(k), 0.5 * k + 0.125});
    }
    return points;
}

// 373 is prime to 500, so k * 373 mod 500 visits every X once, out of order.
double shuffledX(int k) {
    return (k * 373 % PointCount) * 0.01;
}
double sortedX(int k) {
    return k * 0.01;
}
double decreasingX(int k) {
    return (PointCount - k) * 0.01;
}
double sameX(int) {
    return 1.5;
}

void integrate(benchmark::State& state, double (*x)(int)) {
    const std::vector<DataPoint> points = pointsWithX(x);
    for (auto _ : state) {
        benchmark::DoNotOptimize(quantera::integrals::integrateDataPoints(points));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * PointCount));
}

} // namespace

BENCHMARK_CAPTURE(integrate, Shuffled500, shuffledX)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(integrate, AlreadySorted500, sortedX)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(integrate, Decreasing500, decreasingX)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(integrate, AllSameX500, sameX)->Unit(benchmark::kMicrosecond);
