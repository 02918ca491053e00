/*
 * Computes what a graph's view shows and how it is told in words, without state or drawing.
 * Zooming and moving return the old range when the new one can't be represented, and otherwise
 * pass it through viewableRange. Typed views are refused with a message instead. The status texts
 * share one rounding helper, so a number shows no more digits than its pixel or axis step
 * supports, and segmentInside cuts lines to a rectangle.
 */
#include "integrals/graph/graph_view.hpp"

#include "core/numbers.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace quantera::integrals {
namespace {

constexpr double WidestSpan = std::numeric_limits<double>::max() / 8;

// `value` to the nearest multiple of the power of ten at or below `resolution`, written with
// just the digits that multiple needs.
std::string textAtResolution(double value, double resolution) {
    // A value that is not finite gives an empty text, a finite one with an unusable resolution
    // "0". The negated comparison also catches a NaN resolution.
    if (!std::isfinite(value) || !(resolution > 0) || !std::isfinite(resolution)) {
        return std::isfinite(value) ? "0" : "";
    }
    // With 0.34721 at a resolution of 0.0025 the unit is 0.001 and the rounded value 0.347; its
    // leading digit stands at 10^-1, so -1 + 3 + 1 = 3 digits are written.
    const double unit = std::pow(10.0, std::floor(std::log10(resolution)));
    const double rounded = std::round(value / unit) * unit;
    // Zero has to leave here, as its logarithm below would be infinite; a negative zero loses its
    // sign too.
    if (rounded == 0 || !std::isfinite(rounded)) {
        return "0";
    }
    const double digits = std::floor(std::log10(std::abs(rounded))) - std::log10(unit) + 1;
    const int precision = static_cast<int>(std::clamp(std::round(digits), 1.0, 17.0));
    std::array<char, 64> text{};
    // The general format drops trailing zeros and turns to an exponent when the digits don't reach
    // the units: 1234 at a resolution of 100 becomes "1.2e+03".
    const auto written = std::to_chars(text.data(), text.data() + text.size(), rounded,
                                       std::chars_format::general, precision);
    return std::string(text.data(), written.ptr);
}

} // namespace

ViewRange zoomedRange(ViewRange range, double anchor, double factor) {
    const double span = range.high - range.low;
    // An infinite span means that high - low overflowed, though both ends may be finite.
    if (!std::isfinite(anchor) || !(span > 0) || !std::isfinite(span) || !(factor > 0)) {
        return range;
    }
    const double magnitude =
        std::max({std::abs(range.low), std::abs(range.high), std::abs(anchor)});
    const double floor = narrowestSpan(magnitude);
    // The inner min and max let a span already past a limit stay as it is, so a zoom in can't
    // widen it nor a zoom out narrow it.
    const double wanted = factor < 1 ? std::max(span * factor, std::min(floor, span))
                                     : std::min(span * factor, std::max(WidestSpan, span));
    const double scale = wanted / span;
    // Both distances from the anchor shrink or grow alike. For 0 to 10 about 2 with a factor of
    // 0.8, limits aside, the range becomes 0.4 to 8.4, and 2 still lies a fifth of the way along.
    const ViewRange zoomed{anchor - (anchor - range.low) * scale,
                           anchor + (range.high - anchor) * scale};
    if (!std::isfinite(zoomed.low) || !std::isfinite(zoomed.high) || !(zoomed.low < zoomed.high)) {
        return range;
    }
    return viewableRange(zoomed);
}

ViewRange movedRange(ViewRange range, double shift) {
    const ViewRange moved{range.low + shift, range.high + shift};
    // A shift far larger than the span can round both ends to the same double, which the last test
    // catches, as it does a NaN.
    if (!std::isfinite(moved.low) || !std::isfinite(moved.high) || !(moved.low < moved.high)) {
        return range;
    }
    return viewableRange(moved);
}

ViewRange rangeBetween(double a, double b) {
    return {std::min(a, b), std::max(a, b)};
}

// Each text is built by appending, as GCC 12 warns of overlapping copies in a chain of +.
Outcome<TypedView> typedView(const std::array<std::string, 4>& texts) {
    const auto quoted = [](std::size_t box) {
        std::string name = "\"";
        name.append(ViewBoxes[box]).append("\"");
        return name;
    };
    const auto refused = [](std::string text) {
        return Refusal{std::move(text), "Set View", MessageIcon::Exclamation};
    };
    std::array<double, 4> values{};
    for (std::size_t box = 0; box < texts.size(); ++box) {
        // Boxes are checked in order, so the message names the first blank one; a text of spaces
        // alone counts as blank.
        if (texts[box].find_first_not_of(' ') == std::string::npos) {
            std::string text = "Please type a number into ";
            return refused(text.append(quoted(box)).append("."));
        }
        values[box] = EntryNumber(texts[box]);
    }
    // The values lie in from-to pairs, X at 0 and 1, Y at 2 and 3. The negated test refuses equal
    // ends and NaN as well.
    for (std::size_t from = 0; from < values.size(); from += 2) {
        if (!(values[from] < values[from + 1])) {
            std::string text = quoted(from);
            return refused(text.append(" must be less than ").append(quoted(from + 1)).append("."));
        }
    }
    return TypedView{{values[0], values[1]}, {values[2], values[3]}};
}

std::string pointerText(double x, double y, double xPerPixel, double yPerPixel) {
    return "X = " + textAtResolution(x, xPerPixel) + "   Y = " + textAtResolution(y, yPerPixel);
}

// Each edge of the box cuts the segment's parameter range [0, 1] from one side.
std::optional<Segment> segmentInside(const Segment& segment, const Box& box) {
    const double dx = segment.x1 - segment.x0;
    const double dy = segment.y1 - segment.y0;
    // For left, right, top and bottom in turn: how fast the segment heads out over that edge, and
    // how far inside it the start lies, negative when outside. The box needs left <= right and top
    // <= bottom.
    const std::array<double, 4> towards{-dx, dx, -dy, dy};
    const std::array<double, 4> room{segment.x0 - box.left, box.right - segment.x0,
                                     segment.y0 - box.top, box.bottom - segment.y0};
    double enter = 0;
    double leave = 1;
    for (std::size_t edge = 0; edge < towards.size(); ++edge) {
        // A segment parallel to an edge never crosses it: it is wholly outside, or this edge sets
        // no limit. This also avoids dividing by zero.
        if (towards[edge] == 0) {
            if (room[edge] < 0) {
                return std::nullopt;
            }
            continue;
        }
        const double at = room[edge] / towards[edge];
        // Heading inward, the crossing is where the segment enters; heading outward, where it
        // leaves. From (0, 5) to (20, 5) in a box 5 to 15 wide and 0 to 10 high, enter is 0.25 and
        // leave 0.75, which gives (5, 5) to (15, 5).
        if (towards[edge] < 0) {
            enter = std::max(enter, at);
        } else {
            leave = std::min(leave, at);
        }
    }
    // Equal values pass, so a segment that only touches a corner comes back as a single point.
    if (enter > leave) {
        return std::nullopt;
    }
    return Segment{segment.x0 + enter * dx, segment.y0 + enter * dy, segment.x0 + leave * dx,
                   segment.y0 + leave * dy};
}

std::string viewRangeText(const ViewAxis& x) {
    return "X from " + textAtResolution(x.low, x.endStep) + " to " +
           textAtResolution(x.high, x.endStep);
}

std::string graphDescription(const std::string& functionLegend, const std::string& integralLegend,
                             const ViewAxis& x, const ViewAxis& y, std::size_t points) {
    // Each axis rounds by its own end step, so X and Y may show different numbers of decimals.
    const auto range = [](const char* name, const ViewAxis& axis) {
        return std::string(name) + " from " + textAtResolution(axis.low, axis.endStep) + " to " +
               textAtResolution(axis.high, axis.endStep);
    };
    return functionLegend + " and " + integralLegend + ", " + range("X", x) + ", " + range("Y", y) +
           ", " + std::to_string(points) + (points == 1 ? " point" : " points");
}

} // namespace quantera::integrals
