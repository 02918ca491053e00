#pragma once
// The help messages of the geometry panel, the triangle window and the irregular polygon
// window (lines break with CR LF).

#include <string_view>

namespace quantera::geometry {

struct HelpMessage {
    std::string_view title;
    std::string_view text;
};

extern const HelpMessage GeometryPanelHelp;
extern const HelpMessage TriangleHelp;
extern const HelpMessage PolygonDataHelp;
extern const HelpMessage PolygonFileHelp;

} // namespace quantera::geometry
