#pragma once
// Round axis ends and tick counts for a graph's values, so that any data the program can hold
// (one value, constant values, values near the double range) gives a readable, finite axis.

namespace quantera::integrals {

struct AxisScale {
    double low = 0;
    double high = 1;
    int tickCount = 2;
};

// An axis from a round number at or below `lowest` to one at or above `highest`, with ticks at
// steps of 1, 2 or 5 times a power of ten. Equal ends are widened around their value. The span
// high - low is always a finite double: beyond the double range the axis keeps the middle.
AxisScale NiceAxisScale(double lowest, double highest);

} // namespace quantera::integrals
