/*
 * Opens the geometry panel for its ribbon entry and offers a table that pairs window names with
 * functions opening them, so a caller needs no window class.
 */
#include "geometry/geometry_group.hpp"

#include "geometry/geometry_panel.hpp"
#include "geometry/irregular_polygon_window.hpp"
#include "geometry/triangle_window.hpp"
#include "geometry/window_names.hpp"

#include <array>

namespace quantera::geometry {

void openGeometryGroup(AppContext& context) {
    GeometryPanel::open(context);
}

std::span<const NamedWindow> geometryWindows() {
    // Static storage keeps the array alive after the return; the span only points into it.
    static constexpr std::array windows{
        NamedWindow{GeometryPanelName,
                    [](AppContext& c) -> QWidget* { return GeometryPanel::open(c); }},
        NamedWindow{TriangleWindowName,
                    [](AppContext& c) -> QWidget* { return TriangleWindow::open(c); }},
        NamedWindow{PolygonWindowName,
                    [](AppContext& c) -> QWidget* { return IrregularPolygonWindow::open(c); }},
    };
    return windows;
}

} // namespace quantera::geometry
