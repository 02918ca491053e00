// The graph window copies the reading it is handed; a reading of measured points shares them,
// so the points of a graph cross from the computation to the window in one copy only, the
// window's own. The program's operator new counts what it hands out, so these tests run alone.
#include "integrals/data_points.hpp"

#include <cstdlib>
#include <gtest/gtest.h>
#include <new>
#include <vector>

namespace {

std::size_t bytesAllocated = 0;

} // namespace

void* operator new(std::size_t size) {
    bytesAllocated += size;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace quantera::integrals {
namespace {

// 500 measurements of 2 from X = 1 to 500, whose integral from 1 to X is 2 * (X - 1).
GraphData measuredTwos() {
    std::vector<DataPoint> pairs;
    for (int k = 1; k <= 500; ++k) {
        pairs.push_back({static_cast<double>(k), 2});
    }
    GraphData graph;
    storeGraphPoints(std::get<DataIntegral>(integrateDataPoints(pairs)), graph);
    return graph;
}

TEST(GraphReadingCopy, SharesTheMeasuredPointsAndReadsAsTheOriginal) {
    const GraphData graph = measuredTwos();
    bytesAllocated = 0;
    const GraphReading copy = graph.reading;
    // One list of the 500 X values alone would be 4000 bytes.
    EXPECT_LT(bytesAllocated, 500 * sizeof(double));
    EXPECT_EQ(std::get<GraphRow>(copy.rowAt(250.5)), (GraphRow{250.5, 2, 499}));
    EXPECT_EQ(std::get<GraphRow>(copy.rowAt(500)), (GraphRow{500, 2, 998}));
}

} // namespace
} // namespace quantera::integrals
