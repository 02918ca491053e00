#pragma once

namespace quantera {
class AppContext;
}

namespace quantera::geometry {

// The "Geometry/Trigonometry" ribbon: opens the geometry panel.
void openGeometryGroup(AppContext& context);

} // namespace quantera::geometry
