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

Results circleArea(Values values);
Results circleSegmentArea(Values values);
Results circleSectorArea(Values values);
Results ellipseArea(Values values);
Results parabolaArea(Values values);
Results triangleArea(Values values);
Results parallelogramArea(Values values);
Results trapezoidArea(Values values);
Results regularPolygonArea(Values values);
std::optional<Refusal> checkRegularPolygon(Values values);

Results sphere(Values values);
Results sphereSegment(Values values);
Results sphereSector(Values values);
std::optional<Refusal> checkSphereSector(Values values);
Results ellipsoid(Values values);
std::optional<Refusal> checkEllipsoid(Values values);
Results paraboloid(Values values);
std::optional<Refusal> checkParaboloid(Values values);
Results cone(Values values);
Results cylinder(Values values);

} // namespace quantera::geometry::formulas
