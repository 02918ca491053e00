/*
 * Computes areas, volumes and surfaces from a list of numbers whose meaning rests on position
 * alone. The check functions return a refusal for inputs that their formula cannot take, and
 * nothing when it may go ahead. The formulas do not repeat those tests, so a check must run before
 * its formula. None of them tests the length of the list, so callers must supply every value that
 * is read.
 */
#include "geometry/figure_formulas.hpp"

#include "core/numbers.hpp"

#include <cmath>

namespace quantera::geometry::formulas {
namespace {

Refusal inputRefusal(std::string text) {
    return Refusal{std::move(text), "Check Inputs"};
}

double squared(double x) {
    return std::pow(x, 2);
}
double cubed(double x) {
    return std::pow(x, 3);
}

} // namespace

Results circleArea(Values values) {
    const double R = values[0];
    // The braces make a list of one result, not a vector of that length.
    return {PI * squared(R)};
}

Results circleSegmentArea(Values values) {
    const double R = values[0];
    const double angle = values[1];
    // std::sin takes radians. With R = 2 and 180 degrees, theta is PI, its sine vanishes and the
    // area is 2 * PI, half the circle.
    const double theta = angle * PI / 180;
    return {0.5 * squared(R) * (theta - std::sin(theta))};
}

Results circleSectorArea(Values values) {
    const double R = values[0];
    const double angle = values[1];
    return {PI * squared(R) * angle / 360};
}

Results ellipseArea(Values values) {
    const double a = values[0];
    const double b = values[1];
    return {PI * a * b};
}

Results parabolaArea(Values values) {
    const double H = values[0];
    const double B = values[1];
    // The 2.0 keeps the fraction from being an integer division, which would give 0.
    return {(2.0 / 3) * B * H};
}

Results triangleArea(Values values) {
    const double H = values[0];
    const double B = values[1];
    return {(1.0 / 2) * B * H};
}

Results parallelogramArea(Values values) {
    const double H = values[0];
    const double B = values[1];
    return {B * H};
}

Results trapezoidArea(Values values) {
    const double H = values[0];
    const double T = values[1];
    const double B = values[2];
    return {(1.0 / 2) * H * (T + B)};
}

std::optional<Refusal> checkRegularPolygon(Values values) {
    const double N = values[1];
    // Also keeps zero away from the divisions PI / N and 1 / tan in regularPolygonArea.
    if (N < 3) {
        return inputRefusal("N must be greater than 2");
    }
    return std::nullopt;
}

Results regularPolygonArea(Values values) {
    const double S = values[0];
    const double N = values[1];
    // Four sides of length 2 give 1 * 4 * (1 / tan 45 degrees) = 4.
    return {(N / 4) * squared(S) * (1 / std::tan(PI / N))};
}

Results sphere(Values values) {
    const double R = values[0];
    return {(4.0 / 3) * PI * cubed(R), 4 * PI * squared(R)};
}

Results sphereSegment(Values values) {
    const double H = values[0];
    const double R = values[1];
    return {PI * squared(H) * (R - H / 3), 2 * PI * R * H};
}

std::optional<Refusal> checkSphereSector(Values values) {
    const double H = values[0];
    const double R = values[1];
    // For positive H this means H >= 2 * R: with R = 3, H = 5 passes (25 < 30) and H = 6 does not.
    // Zero for either value is refused too. What passes leaves sphereSector a positive number
    // under its root.
    if (squared(H) >= 2 * H * R) {
        return inputRefusal("No solution is possible");
    }
    return std::nullopt;
}

Results sphereSector(Values values) {
    const double H = values[0];
    const double R = values[1];
    const double volume = (2.0 / 3) * PI * squared(R) * H;
    // K is twice the radius of the rim. H = 2 and R = 5 give the root of 4 * 16, so K = 8 and the
    // surface is PI / 2 * 5 * 16 = 40 * PI.
    const double K = std::pow(4 * (2 * H * R - squared(H)), 0.5);
    return {volume, (PI / 2) * R * (4 * H + K)};
}

// Besides the zero and a < b cases, a negative b at least as large as a in magnitude leaves
// the eccentricity without a real, non-zero value; it is refused the same way.
std::optional<Refusal> checkEllipsoid(Values values) {
    const double a = values[0];
    const double b = values[1];
    const bool noEccentricity = a != b && squared(a) - squared(b) <= 0;
    if (a == 0 || b == 0 || a < b || noEccentricity) {
        return inputRefusal("No solution possible");
    }
    return std::nullopt;
}

Results ellipsoid(Values values) {
    const double a = values[0];
    const double b = values[1];
    // Equal axes make a sphere, where E would be 0 and the surface formula would divide by it.
    if (a == b) {
        return {(4.0 / 3) * PI * cubed(a), 4 * PI * squared(a)};
    }
    const double volume = (4.0 / 3) * PI * a * squared(b);
    const double E = std::pow(squared(a) - squared(b), 0.5) / a;
    // The arcsine by way of the arctangent: a = 5 and b = 3 give E = 0.8 and atan(0.8 / 0.6). A
    // non-zero b keeps E below 1 and the root above zero.
    const double arcsinE = std::atan(E / std::sqrt(-E * E + 1));
    return {volume, 2 * PI * squared(b) + 2 * PI * b * a / E * arcsinE};
}

std::optional<Refusal> checkParaboloid(Values values) {
    const double H = values[0];
    // The surface formula divides by H squared.
    if (H == 0) {
        return inputRefusal("H must be greater than zero");
    }
    return std::nullopt;
}

Results paraboloid(Values values) {
    const double H = values[0];
    const double R = values[1];
    const double volume = PI * squared(R) * H / 2;
    // The factor 0.5236 is also printed in the figure's formula caption, so the two must change
    // together.
    const double curved =
        0.5236 * R / squared(H) * (std::pow(squared(R) + 4 * squared(H), 1.5) - cubed(R));
    return {volume, curved};
}

Results cone(Values values) {
    const double H = values[0];
    const double R = values[1];
    // The root is the slant height: H = 4 and R = 3 give 5, hence a volume of 12 * PI and a
    // surface of 15 * PI without the base.
    return {PI * squared(R) * H / 3, PI * R * std::pow(squared(R) + squared(H), 0.5)};
}

Results cylinder(Values values) {
    const double H = values[0];
    const double R = values[1];
    return {PI * squared(R) * H, 2 * PI * R * H};
}

} // namespace quantera::geometry::formulas
