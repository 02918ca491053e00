#pragma once
// The figures' formulas and input checks. Each formula takes the entry values in box order and
// returns its outputs in display order. Products and quotients are written left to right exactly
// as the captions and the worked results expect, so that results agree to the last digit shown.

#include "core/refusal.hpp"

#include <optional>
#include <span>
#include <vector>

namespace quantera::geometry::formulas {

using Values = std::span<const double>;
using Results = std::vector<double>;

Results CircleArea(Values values);
Results CircleSegmentArea(Values values);
Results CircleSectorArea(Values values);
Results EllipseArea(Values values);
Results ParabolaArea(Values values);
Results TriangleArea(Values values);
Results ParallelogramArea(Values values);
Results TrapezoidArea(Values values);
Results RegularPolygonArea(Values values);
std::optional<Refusal> CheckRegularPolygon(Values values);

Results Sphere(Values values);
Results SphereSegment(Values values);
Results SphereSector(Values values);
std::optional<Refusal> CheckSphereSector(Values values);
Results Ellipsoid(Values values);
std::optional<Refusal> CheckEllipsoid(Values values);
Results Paraboloid(Values values);
std::optional<Refusal> CheckParaboloid(Values values);
Results Cone(Values values);
Results Cylinder(Values values);

} // namespace quantera::geometry::formulas
