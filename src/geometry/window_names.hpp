#pragma once
// The object names of the geometry group's windows. A calculator goes back to the panel by
// name, through the navigator, so that only the panel includes the calculators. The figure
// windows take theirs from their rows (geometry/figures.hpp).

#include "core/window_name.hpp"

namespace quantera::geometry {

inline constexpr WindowName GeometryPanelName{"GEOTRIG"};
inline constexpr WindowName TriangleWindowName{"ATRIPART"};
inline constexpr WindowName PolygonWindowName{"IRRPOLY"};

} // namespace quantera::geometry
