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

// Times rendering numbers as text and reading text as numbers, a quantera rule and a C library
// call by turns on the same input. Two templates hold the loops: renderEach passes each number of
// Values to a callable, readEach each string of Entries, and the registered functions supply the
// callable. One timed iteration is a full pass over the array, so times compare within the
// rendering or the reading group, not between them.
constexpr std::array Values = {78.53981635, 3.0,    0.25, -2.5, 1234567.125, 2.718281828,
                               1.0 / 3,     5280.0, 1E20, 1E-9, 999.997,     -0.693147180559945};

// Several entries make a reader stop early: strtod takes 12.5 from the second, 1 from "1 2" and
// nothing from "abc", and it overflows on 1E999.
constexpr std::array Entries = {"12.5", "  12.5 cm", "-.5",   "2.5E3", "1 2",
                                "3,75", "&H1F",      "1E999", "abc",   "0.333333333333333"};

template <typename Render> void renderEach(benchmark::State& state, Render render) {
    for (auto _ : state) {
        for (const double value : Values) {
            benchmark::DoNotOptimize(render(value));
        }
    }
    // An item is one number: with 12 values, 1000 iterations count as 12000 items, while the
    // reported time is that of a whole pass.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Values.size()));
}

template <typename Read> void readEach(benchmark::State& state, Read read) {
    for (auto _ : state) {
        for (const char* entry : Entries) {
            benchmark::DoNotOptimize(read(entry));
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Entries.size()));
}

// The buffer has room for the largest double under %.4f, 309 digits before the point; building the
// returned string is part of the timed work.
std::string printed(const char* format, double value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

void patternTextFixed(benchmark::State& state) {
    renderEach(state,
               [](double v) { return quantera::PatternText(v, quantera::patterns::TableColumn); });
}

void snprintfFixed(benchmark::State& state) {
    renderEach(state, [](double v) { return printed("%.4f", v); });
}

void patternTextScientific(benchmark::State& state) {
    renderEach(state, [](double v) {
        return quantera::PatternText(v, quantera::patterns::ScientificResult);
    });
}

void snprintfScientific(benchmark::State& state) {
    renderEach(state, [](double v) { return printed("%.2E", v); });
}

void plainNumberTextGeneral(benchmark::State& state) {
    renderEach(state, [](double v) { return quantera::PlainNumberText(v); });
}

void snprintfGeneral(benchmark::State& state) {
    renderEach(state, [](double v) { return printed("% .15G", v); });
}

void entryNumberReading(benchmark::State& state) {
    readEach(state, [](const char* entry) { return quantera::EntryNumber(entry); });
}

void strtodReading(benchmark::State& state) {
    readEach(state, [](const char* entry) { return std::strtod(entry, nullptr); });
}

} // namespace

BENCHMARK(patternTextFixed);
BENCHMARK(snprintfFixed);
BENCHMARK(patternTextScientific);
BENCHMARK(snprintfScientific);
BENCHMARK(plainNumberTextGeneral);
BENCHMARK(snprintfGeneral);
BENCHMARK(entryNumberReading);
BENCHMARK(strtodReading);
