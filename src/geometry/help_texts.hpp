#pragma once
// The help messages of the geometry panel and the triangle window (lines break with CR LF).

#include "core/help_text.hpp"

namespace quantera::geometry {

extern const HelpText GeometryPanelHelp;
extern const HelpText TriangleHelp;

} // namespace quantera::geometry
