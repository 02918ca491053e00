// The table import alone: detecting the dialect of a spreadsheet's semicolon CSV with a header
// and reading its pairs into the data box's lines, for 500 rows and for 60 000 bytes.

#include "core/table_import.hpp"
#include "core/xy_pairs.hpp"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

namespace {

std::string semicolonTable(std::int64_t bytes, std::int64_t rows) {
    std::string table = "time (s);height (m)\r\n";
    for (std::int64_t row = 0; row < rows; ++row) {
        const std::string line = std::to_string(row) + ";" + std::to_string(row % 997) + "," +
                                 std::to_string(row % 89) + "\r\n";
        if (static_cast<std::int64_t>(table.size() + line.size()) > bytes) {
            break;
        }
        table += line;
    }
    return table;
}

void detectAndImport(benchmark::State& state) {
    const std::string table = semicolonTable(state.range(0), state.range(1));
    for (auto _ : state) {
        const auto lines = quantera::tableLines(table);
        const quantera::TableDialect dialect = quantera::detectDialect(lines);
        const quantera::TableImport imported =
            quantera::importTable(lines, dialect, quantera::DataBoxPairLimit);
        benchmark::DoNotOptimize(quantera::boxTextOf(imported));
        benchmark::DoNotOptimize(quantera::importSummary(imported, quantera::DataBoxPairLimit));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(table.size()));
}

} // namespace

BENCHMARK(detectAndImport)
    ->ArgNames({"bytes", "rows"})
    ->Args({60000, 500})
    ->Args({60000, 100000})
    ->Unit(benchmark::kMicrosecond);
