#pragma once
// Looking closer at a graph: the range of values an axis shows, zoomed about a value or moved,
// and the status texts that tell where the pointer is and what the view shows. The ranges are
// then shown on axes with round ends (roundViewAxis).

#include "core/export.hpp"
#include "core/refusal.hpp"
#include "integrals/graph/axis_scale.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quantera::integrals {

// How much of the range stays in view at one wheel notch or one press of "+"; a notch the
// other way, or "-", shows the range divided by it.
inline constexpr double ZoomInFactor = 0.8;
// The share of the view an arrow key moves it by.
inline constexpr double MoveShare = 0.1;

// The range scaled by `factor` about `anchor`, which stays where it is. The span stays within
// the limits of viewableRange: a zoom past either stops at it, and a zoom in never widens the
// view nor a zoom out narrows it.
QUANTERA_EXPORT ViewRange zoomedRange(ViewRange range, double anchor, double factor);

// The range moved by `shift`, made viewable; unchanged when that would leave the double range.
QUANTERA_EXPORT ViewRange movedRange(ViewRange range, double shift);

// The range between two values given in either order.
QUANTERA_EXPORT ViewRange rangeBetween(double a, double b);

// The boxes of Set View, in the order it reads them, and the view they give: X from and to,
// Y from and to, each read as an entry box is. An empty box, or a from not below its to, is
// refused by a message that names the box.
inline constexpr std::array<std::string_view, 4> ViewBoxes{"X from", "X to", "Y from", "Y to"};
struct TypedView {
    ViewRange x;
    ViewRange y;

    friend bool operator==(const TypedView&, const TypedView&) = default;
};
QUANTERA_EXPORT Outcome<TypedView> typedView(const std::array<std::string, 4>& texts);

// The status line's text for the pointer at (x, y) where one pixel spans `xPerPixel` and
// `yPerPixel`: each value as far as a pixel tells it, as "X = 0.347   Y = 1.25".
QUANTERA_EXPORT std::string pointerText(double x, double y, double xPerPixel, double yPerPixel);

// The status line's text for the X range in view, as "X from 0.18 to 0.82".
QUANTERA_EXPORT std::string viewRangeText(const ViewAxis& x);

// What a screen reader hears the graph show: "Function F(X) and Integral F'(X), X from 0 to 1,
// Y from 0 to 1, 21 points", the ends as their axes' end steps tell them.
QUANTERA_EXPORT std::string graphDescription(const std::string& functionLegend,
                                             const std::string& integralLegend, const ViewAxis& x,
                                             const ViewAxis& y, std::size_t points);

// A stretch of a drawn line, and a rectangle of the drawing, in one set of coordinates.
struct Segment {
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;

    friend bool operator==(const Segment&, const Segment&) = default;
};

struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The part of `segment` inside `box`, edges included; nothing when it passes the box by.
QUANTERA_EXPORT std::optional<Segment> segmentInside(const Segment& segment, const Box& box);

} // namespace quantera::integrals
