#pragma once
// The integral pages' calculations, free of Qt.
//
// Flow: a page reads its boxes into IntegralInputs (readIntegralInputs) and hands them with
// the selected row of its table (algebraicIntegrals or trigonometricIntegrals) to
// ComputeIntegral. The engine applies the row's rules, evaluates the row's closed form F'(X)
// at both bounds, walks the value table from the lower bound in 20 steps, filling the shared
// GraphData and the table's text, and returns what the page shows: the antiderivative text,
// the value, the table text and the message box the run ends with. Every operation goes
// through Real (checked_real.hpp), so any arithmetic failure ends the run with one message.
// A value is shown only when no pole (poles.hpp) lies between the bounds and the integrand is
// real throughout them (real_domain.hpp), even where no table point meets the fault.
// The page description (integral_pages.hpp) says how each page looks; the page keeps the last
// IntegralRun and hands its tableText to the text output window.

#include "core/export.hpp"
#include "core/graph_data.hpp"
#include "core/refusal.hpp"
#include "integrals/checked_real.hpp"
#include "integrals/poles.hpp"
#include "integrals/real_domain.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quantera::integrals {

// The constants of one computation; q is formed by the rows that use it, once, before
// F'(Upper Bound).
struct Constants {
    Real n, a, b, c;
    Real q = 0;
};

using Formula = Real (*)(const Constants& k, Real X);

struct Antiderivative {
    Formula formula = nullptr;
    std::string_view text;
};

// Which of a row's two antiderivatives a point uses.
enum class FormChoice {
    Single,
    // The first where the deciding bound is positive, otherwise the second: F'(Upper Bound)
    // by the upper bound, F'(Lower Bound) by the lower bound, every table row by the upper.
    BySignOfBound,
    // The first when a > 0, otherwise the second, everywhere.
    BySignOfA,
};

struct IntegralEntry;
// The row whose computation replaces this one for these constants, or nullptr.
using Redirection = const IntegralEntry* (*)(const Constants& k);
// Forms derived constants before F'(Upper Bound); may fail.
using Preparation = void (*)(Constants& k);
using PoleFinder = Poles (*)(const Constants& k);
using DomainFinder = RealDomain (*)(const Constants& k);

struct IntegralEntry {
    std::string_view caption;
    // "L1".."L25", "R1".."R25": the option button's column and place, top to bottom.
    std::string_view position;
    Formula integrand = nullptr;
    Antiderivative antiderivative;
    Antiderivative otherForm{};
    FormChoice choice = FormChoice::Single;
    // "Discontinuous at X = 0." when the upper bound is positive and the lower negative.
    bool discontinuousAtZero = false;
    Redirection redirect = nullptr;
    Preparation prepare = nullptr;
    PoleFinder poles = nullptr;
    // nullptr: the integrand is real everywhere.
    DomainFinder domain = nullptr;
};

QUANTERA_EXPORT std::span<const IntegralEntry>
algebraicIntegrals(); // the 50 rows in panel order L1..L25, R1..R25
std::span<const IntegralEntry> trigonometricIntegrals(); // the 40 rows, L1..L20, R1..R20

struct IntegralInputs {
    double n = 0, a = 0, b = 0, c = 0, upper = 0, lower = 0;
}; // as EntryNumber read the boxes

// The boxes' texts; a page without a "c =" box leaves c empty.
struct IntegralInputTexts {
    std::string_view n, a, b, c, upper, lower;
};
IntegralInputs readIntegralInputs(const IntegralInputTexts& texts);

struct IntegralRun {
    std::string antiderivativeText; // what the "Indefinite Integral, F'(X)" box shows after the run
    std::string valueText;          // what the value label shows after the run ("" when none)
    std::string tableText;          // what "&Tabular Display" shows after the run, CRLF line breaks
    std::optional<Refusal> message; // the message box the run ends with, if any
};

// The shared graph data (core/graph_data.hpp) that a run fills.
using GraphData = quantera::GraphData;

QUANTERA_EXPORT IntegralRun ComputeIntegral(const IntegralEntry* selected,
                                            const IntegralInputs& inputs,
                                            GraphData& graph); // nullptr: nothing selected

// What "&Tabular Display" and "&Graphical Display" answer instead of showing anything, given
// the page's last run (a default IntegralRun before the first); nullopt when there is a result.
std::optional<Refusal> displayRefusal(const IntegralRun& lastRun);

// The message boxes of a run.
Refusal noSolutionRefusal();
Refusal reversedBoundsRefusal();
Refusal discontinuityRefusal();
Refusal computeFirstRefusal();

} // namespace quantera::integrals
