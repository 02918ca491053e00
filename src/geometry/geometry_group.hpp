#pragma once

#include "geometry/window_names.hpp"
#include "shell/group.hpp"

namespace quantera::geometry {

// The "Geometry/Trigonometry" ribbon: opens the geometry panel.
void openGeometryGroup(AppContext& context);

// The geometry windows other groups may open by name: "GEOTRIG", "ATRIPART" and
// "IRRPOLY".
std::span<const NamedWindow> geometryWindows();

} // namespace quantera::geometry
