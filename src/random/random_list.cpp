#include "random/random_list.hpp"

#include "core/numbers.hpp"

#include <cmath>

namespace quantera::random {

namespace {

constexpr double SevenDecimals = 10000000;

} // namespace

std::optional<Refusal> quantityRefusal(double quantity) {
    if (quantity <= RandomListLimit) {
        return std::nullopt;
    }
    return Refusal{"The limit is 2000 numbers, please reduce your upper bound.", "Sorry",
                   MessageIcon::None};
}

double cutToSevenDecimals(double x) {
    const double scaled = x * SevenDecimals;
    // Values this large are whole already; scaling them would only overflow.
    if (!std::isfinite(scaled)) {
        return x;
    }
    return std::floor(scaled) / SevenDecimals;
}

// Rounding of the formula near its upper end can carry a value past its bound: a whole value to
// U + 1, a decimal one to U itself. Such a value becomes the highest one the formula gives
// exactly: the largest whole number below U + 1, or the largest seven-decimal value below U.
double withinUpperBound(const RandomListRequest& request, double x) {
    const double u = request.upper;
    const double l = request.lower;
    if (request.kind == RandomValueKind::Integer) {
        const double highest = std::floor(u) == u ? u : std::floor(u) + 1;
        return u >= l && x > highest ? highest : x;
    }
    if (u <= l || x < u) {
        return x;
    }
    // Counted in steps of 1E-7 from U, since cutting the double just below U can round back up
    // to U and the list would show the bound itself. U x 1E7 can round to just above a whole
    // number, whose step is then U itself: one step further down is below it.
    double step = std::ceil(u * SevenDecimals) - 1;
    if (step / SevenDecimals >= u) {
        step -= 1;
    }
    const double highest = step / SevenDecimals;
    return std::isfinite(step) && highest < u ? highest : std::nextafter(u, l);
}

// (top - bottom) x r + start. Bounds of opposite signs near the ends of the double range have a
// span beyond it; then r x top + (start - r x bottom), fused so that only the inner product and
// the sum are rounded, keeps every step between the bounds.
double spread(double top, double bottom, double r, double start) {
    const double span = top - bottom;
    if (std::isfinite(span)) {
        return span * r + start;
    }
    return std::fma(r, top, std::fma(-r, bottom, start));
}

double randomValue(const RandomListRequest& request, double r) {
    const double u = request.upper;
    const double l = request.lower;
    const double x = request.kind == RandomValueKind::Integer ? std::floor(spread(u, l - 1, r, l))
                                                              : spread(u, l, r, l);
    return withinUpperBound(request, cutToSevenDecimals(x));
}

Outcome<std::string> randomListText(const RandomListRequest& request, const UniformSource& draw) {
    if (auto refusal = quantityRefusal(request.quantity)) {
        return *refusal;
    }
    std::string list;
    for (double i = 1; i <= request.quantity; ++i) {
        list += PlainNumberText(randomValue(request, draw()));
        list += "\r\n";
    }
    return list;
}

} // namespace quantera::random
