#include "geometry/figure_formulas.hpp"

#include "core/numbers.hpp"

#include <cmath>

namespace quantera::geometry::formulas {
namespace {

Refusal InputRefusal(std::string text) {
    return Refusal{std::move(text), "Check Inputs"};
}

double Squared(double x) {
    return std::pow(x, 2);
}
double Cubed(double x) {
    return std::pow(x, 3);
}

} // namespace

Results CircleArea(Values values) {
    const double R = values[0];
    return {PI * Squared(R)};
}

Results CircleSegmentArea(Values values) {
    const double R = values[0];
    const double angle = values[1];
    const double theta = angle * PI / 180;
    return {0.5 * Squared(R) * (theta - std::sin(theta))};
}

Results CircleSectorArea(Values values) {
    const double R = values[0];
    const double angle = values[1];
    return {PI * Squared(R) * angle / 360};
}

Results EllipseArea(Values values) {
    const double a = values[0];
    const double b = values[1];
    return {PI * a * b};
}

Results ParabolaArea(Values values) {
    const double H = values[0];
    const double B = values[1];
    return {(2.0 / 3) * B * H};
}

Results TriangleArea(Values values) {
    const double H = values[0];
    const double B = values[1];
    return {(1.0 / 2) * B * H};
}

Results ParallelogramArea(Values values) {
    const double H = values[0];
    const double B = values[1];
    return {B * H};
}

Results TrapezoidArea(Values values) {
    const double H = values[0];
    const double T = values[1];
    const double B = values[2];
    return {(1.0 / 2) * H * (T + B)};
}

std::optional<Refusal> CheckRegularPolygon(Values values) {
    const double N = values[1];
    if (N < 3) {
        return InputRefusal("N must be greater than 2");
    }
    return std::nullopt;
}

Results RegularPolygonArea(Values values) {
    const double S = values[0];
    const double N = values[1];
    return {(N / 4) * Squared(S) * (1 / std::tan(PI / N))};
}

Results Sphere(Values values) {
    const double R = values[0];
    return {(4.0 / 3) * PI * Cubed(R), 4 * PI * Squared(R)};
}

Results SphereSegment(Values values) {
    const double H = values[0];
    const double R = values[1];
    return {PI * Squared(H) * (R - H / 3), 2 * PI * R * H};
}

std::optional<Refusal> CheckSphereSector(Values values) {
    const double H = values[0];
    const double R = values[1];
    if (Squared(H) >= 2 * H * R) {
        return InputRefusal("No solution is possible");
    }
    return std::nullopt;
}

Results SphereSector(Values values) {
    const double H = values[0];
    const double R = values[1];
    const double volume = (2.0 / 3) * PI * Squared(R) * H;
    const double K = std::pow(4 * (2 * H * R - Squared(H)), 0.5);
    return {volume, (PI / 2) * R * (4 * H + K)};
}

// Besides the zero and a < b cases, a negative b at least as large as a in magnitude leaves
// the eccentricity without a real, non-zero value; it is refused the same way.
std::optional<Refusal> CheckEllipsoid(Values values) {
    const double a = values[0];
    const double b = values[1];
    const bool noEccentricity = a != b && Squared(a) - Squared(b) <= 0;
    if (a == 0 || b == 0 || a < b || noEccentricity) {
        return InputRefusal("No solution possible");
    }
    return std::nullopt;
}

Results Ellipsoid(Values values) {
    const double a = values[0];
    const double b = values[1];
    if (a == b) {
        return {(4.0 / 3) * PI * Cubed(a), 4 * PI * Squared(a)};
    }
    const double volume = (4.0 / 3) * PI * a * Squared(b);
    const double E = std::pow(Squared(a) - Squared(b), 0.5) / a;
    const double arcsinE = std::atan(E / std::sqrt(-E * E + 1));
    return {volume, 2 * PI * Squared(b) + 2 * PI * b * a / E * arcsinE};
}

std::optional<Refusal> CheckParaboloid(Values values) {
    const double H = values[0];
    if (H == 0) {
        return InputRefusal("H must be greater than zero");
    }
    return std::nullopt;
}

Results Paraboloid(Values values) {
    const double H = values[0];
    const double R = values[1];
    const double volume = PI * Squared(R) * H / 2;
    const double curved =
        0.5236 * R / Squared(H) * (std::pow(Squared(R) + 4 * Squared(H), 1.5) - Cubed(R));
    return {volume, curved};
}

Results Cone(Values values) {
    const double H = values[0];
    const double R = values[1];
    return {PI * Squared(R) * H / 3, PI * R * std::pow(Squared(R) + Squared(H), 0.5)};
}

Results Cylinder(Values values) {
    const double H = values[0];
    const double R = values[1];
    return {PI * Squared(R) * H, 2 * PI * R * H};
}

} // namespace quantera::geometry::formulas
