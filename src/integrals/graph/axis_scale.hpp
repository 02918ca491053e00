#pragma once

#include "core/export.hpp"
// Round axis ends and tick counts for a graph's values, so that any data the program can hold
// (one value, constant values, values near the double range) gives a readable, finite axis.

namespace quantera::integrals {

struct ViewRange {
    double low = 0;
    double high = 1;

    friend bool operator==(const ViewRange&, const ViewRange&) = default;
};

// The one floor of every axis: the narrowest span about values of `magnitude` whose ticks
// labels of 15 significant digits still tell apart (and never below 1E-300, so that subnormal
// values get an axis too).
double narrowestSpan(double magnitude);

// The one finiteness rule of every view: `wanted` with finite ends, at least the floor wide
// (widened about its middle) and at most an eighth of the double range (narrowed about it),
// inside the double range; a wide enough range is kept exactly as it is. A range that is not a
// number gives the default view from 0 to 1.
ViewRange viewableRange(ViewRange wanted);
// Whether the rule keeps `range` as it is.
bool isViewable(ViewRange range);

struct AxisScale {
    double low = 0;
    double high = 1;
    int tickCount = 2;
};

// An axis from a round number at or below `lowest` to one at or above `highest`, with ticks at
// steps of 1, 2 or 5 times a power of ten. Equal ends are widened around their value. The span
// high - low is always a finite double: beyond the double range the axis keeps the middle.
QUANTERA_EXPORT AxisScale niceAxisScale(double lowest, double highest);

// The axis of a range the user zoomed or moved to. Its ends are the nearest multiples of a
// round step of about a hundredth of the range (`endStep`), so that every zoom or move shows;
// its ticks are the multiples of a round step of about an eighth, as on niceAxisScale's axes.
// `labelDigits` significant digits tell neighbouring ticks apart.
struct ViewAxis {
    double low = 0;
    double high = 1;
    double endStep = 0.01;
    double tickInterval = 0.2;
    int labelDigits = 6;
};

// The range is made viewable first; one that is not finite or not rising gives the default axis
// from 0 to 1.
QUANTERA_EXPORT ViewAxis roundViewAxis(double low, double high);

// The axis of a range typed by the user: its ends as typed (made viewable), its ticks and
// labels as roundViewAxis gives them.
QUANTERA_EXPORT ViewAxis exactViewAxis(double low, double high);

} // namespace quantera::integrals
