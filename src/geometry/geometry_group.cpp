#include "geometry/geometry_group.hpp"

#include "geometry/geotrig_window.hpp"

namespace quantera::geometry {

void openGeometryGroup(AppContext& context) {
    Geotrig::open(context);
}

} // namespace quantera::geometry
