#pragma once
// What the integral tests share: finding a row by its place on a page, running it, and
// printing a run so that a failing case says what it got.

#include "integrals/integral_engine.hpp"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

namespace quantera::integrals {

enum class Page { Algebraic, Trigonometric };

inline std::span<const IntegralEntry> rowsOf(Page page) {
    return page == Page::Algebraic ? algebraicIntegrals() : trigonometricIntegrals();
}

inline const IntegralEntry& entryAt(Page page, std::string_view position) {
    for (const IntegralEntry& entry : rowsOf(page)) {
        if (entry.position == position) {
            return entry;
        }
    }
    ADD_FAILURE() << "no row at " << position;
    return rowsOf(page).front();
}

inline void PrintTo(const IntegralRun& run, std::ostream* out) {
    *out << "IntegralRun{text \"" << run.antiderivativeText << "\", value \"" << run.valueText
         << "\", message ";
    if (run.message) {
        *out << *run.message;
    } else {
        *out << "none";
    }
    *out << ", " << run.tableText.size() << " table characters}";
}

inline const std::string GeneralFailure = "A solution cannot be found. Please revise your inputs.";

// The header of every value table, written out by hand.
inline const std::string TableHeaderText =
    "\r\n"
    "\r\n"
    "        Independent         Function            Value of Definite\r\n"
    "          Variable          Value,F(X)          Integral,F'(X)\r\n"
    "\r\n";

inline int tableRowCount(const std::string& tableText) {
    int lines = 0;
    for (std::size_t at = tableText.find("\r\n"); at != std::string::npos;
         at = tableText.find("\r\n", at + 2)) {
        ++lines;
    }
    return lines - 5;
}

} // namespace quantera::integrals
