// Each number rule beside the C library call that does the nearest comparable work, over the
// same values, so that the cost of the decimal rounding and pattern rules can be read off.

#include "core/numbers.hpp"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr std::array Values = {78.53981635, 3.0,    0.25, -2.5, 1234567.125, 2.718281828,
                               1.0 / 3,     5280.0, 1E20, 1E-9, 999.997,     -0.693147180559945};

constexpr std::array Entries = {"12.5", "  12.5 cm", "-.5",   "2.5E3", "1 2",
                                "3,75", "&H1F",      "1E999", "abc",   "0.333333333333333"};

template <typename Render> void RenderEach(benchmark::State& state, Render render) {
    for (auto _ : state) {
        for (const double value : Values) {
            benchmark::DoNotOptimize(render(value));
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Values.size()));
}

template <typename Read> void ReadEach(benchmark::State& state, Read read) {
    for (auto _ : state) {
        for (const char* entry : Entries) {
            benchmark::DoNotOptimize(read(entry));
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Entries.size()));
}

std::string Printed(const char* format, double value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

void PatternTextFixed(benchmark::State& state) {
    RenderEach(state,
               [](double v) { return quantera::PatternText(v, quantera::patterns::TableColumn); });
}

void SnprintfFixed(benchmark::State& state) {
    RenderEach(state, [](double v) { return Printed("%.4f", v); });
}

void PatternTextScientific(benchmark::State& state) {
    RenderEach(state, [](double v) {
        return quantera::PatternText(v, quantera::patterns::ScientificResult);
    });
}

void SnprintfScientific(benchmark::State& state) {
    RenderEach(state, [](double v) { return Printed("%.2E", v); });
}

void PlainNumberText(benchmark::State& state) {
    RenderEach(state, [](double v) { return quantera::PlainNumberText(v); });
}

void SnprintfGeneral(benchmark::State& state) {
    RenderEach(state, [](double v) { return Printed("% .15G", v); });
}

void EntryNumber(benchmark::State& state) {
    ReadEach(state, [](const char* entry) { return quantera::EntryNumber(entry); });
}

void Strtod(benchmark::State& state) {
    ReadEach(state, [](const char* entry) { return std::strtod(entry, nullptr); });
}

} // namespace

BENCHMARK(PatternTextFixed);
BENCHMARK(SnprintfFixed);
BENCHMARK(PatternTextScientific);
BENCHMARK(SnprintfScientific);
BENCHMARK(PlainNumberText);
BENCHMARK(SnprintfGeneral);
BENCHMARK(EntryNumber);
BENCHMARK(Strtod);
