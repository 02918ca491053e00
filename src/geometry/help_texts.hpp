#pragma once
// The help messages of the geometry panel, the triangle window and the irregular polygon
// window (lines break with CR LF).

#include "core/help_text.hpp"

namespace quantera::geometry {

extern const HelpText GeometryPanelHelp;
extern const HelpText TriangleHelp;
extern const HelpText PolygonDataHelp;
extern const HelpText PolygonFileHelp;

} // namespace quantera::geometry
