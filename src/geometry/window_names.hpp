#pragma once
// The object names of the geometry group's windows. A calculator goes back to the panel by
// name, through the navigator, so that only the panel includes the calculators.

namespace quantera::geometry {

inline constexpr const char* GeometryPanelName = "GEOTRIG";
inline constexpr const char* TriangleWindowName = "ATRIPART";
inline constexpr const char* PolygonWindowName = "IRRPOLY";

} // namespace quantera::geometry
