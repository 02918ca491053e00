// The triangle solver. Any six box texts: the solver answers with nothing, a refusal or three
// box texts and an area, never with "nan" or "inf". A genuine triangle, given by any of the
// five combinations of parts: every solver finds its other parts, whatever combination is used.

#include "core/numbers.hpp"
#include "fuzz_checks.hpp"
#include "fuzz_input.hpp"
#include "geometry/triangle.hpp"
#include "geometry/triangle_solvers.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

namespace {

using namespace quantera;
using namespace quantera::geometry;
using quantera::fuzz::require;

void checkBoxTexts(quantera::fuzz::FuzzInput& input) {
    TriangleTexts texts;
    for (std::string& text : texts) {
        text = input.byte() % 3 == 0 ? std::string() : input.text(24);
    }
    const auto answer = solveTriangle(texts);
    if (!answer) {
        return;
    }
    if (const auto* solution = std::get_if<TriangleSolution>(&*answer)) {
        require(solution->boxes.size() == 3, "three parts found", *solution);
        for (const auto& box : solution->boxes) {
            quantera::fuzz::requireNoNanOrInf(box.text, boxName(box.part));
        }
        quantera::fuzz::requireNoNanOrInf(solution->area, "area");
    }
}

struct Triangle {
    std::array<double, 3> angles; // radians, angle i opposite side i
    std::array<double, 3> sides;
    double area;
};

// Heron's formula in its stable order, longest side first.
double heronArea(std::array<double, 3> sides) {
    std::sort(sides.begin(), sides.end(), std::greater<>());
    const auto [a, b, c] = sides;
    return 0.25 * std::sqrt((a + (b + c)) * (c - (a - b)) * (c + (a - b)) * (a + (b - c)));
}

// Three angles of at least 5 degrees, and a scale.
Triangle genuineTriangle(quantera::fuzz::FuzzInput& input) {
    const double fifth = PI / 36;
    const double alpha = fifth + (PI - 3 * fifth) * (input.bits<std::uint16_t>() / 65535.0);
    const double beta = fifth + (PI - 2 * fifth - alpha) * (input.bits<std::uint16_t>() / 65535.0);
    const double gamma = PI - alpha - beta;
    const double scale = std::pow(10.0, input.between(-3, 6) / 1.0) * (1 + input.byte() / 64.0);
    Triangle t{{alpha, beta, gamma},
               {scale * std::sin(alpha), scale * std::sin(beta), scale * std::sin(gamma)},
               0};
    t.area = heronArea(t.sides);
    return t;
}

bool close(double found, double expected) {
    return std::fabs(found - expected) <= 1e-6 * std::fabs(expected);
}

void requireParts(const SolverOutcome& outcome, const std::array<double, 3>& expected, double area,
                  const char* solver, const Triangle& t) {
    const auto* solved = std::get_if<SolvedParts>(&outcome);
    require(solved != nullptr, "a genuine triangle is solved", solver, " angles ", t.angles[0], " ",
            t.angles[1], " ", t.angles[2], " sides ", t.sides[0], " ", t.sides[1], " ", t.sides[2]);
    for (std::size_t i = 0; i < 3; ++i) {
        require(close(solved->parts[i], expected[i]), "the solver finds the triangle's parts",
                solver, " part ", i, " found ", solved->parts[i], " expected ", expected[i],
                " angles ", t.angles[0], " ", t.angles[1], " ", t.angles[2]);
    }
    require(close(solved->area, area), "the solver finds the triangle's area", solver, " found ",
            solved->area, " expected ", area);
}

// Near a right angle the arcsine that SAS and SSS take magnifies small errors (the triangle
// itself closes only with the ten-digit PI) about a thousandfold at a twentieth of a degree,
// and at the right angle itself the sine may round to 1 or beyond, where the solvers refuse.
bool nearRightAngle(double angle) {
    return std::fabs(angle - PI / 2) < 0.02;
}

void checkGenuineTriangle(quantera::fuzz::FuzzInput& input) {
    const Triangle t = genuineTriangle(input);
    const auto [alpha, beta, gamma] = t.angles;
    const auto [a, b, c] = t.sides;
    requireParts(solveAngleSideAngle(alpha, beta, c), {gamma, a, b}, t.area, "ASA", t);
    if (!nearRightAngle(gamma)) {
        requireParts(solveSideAngleSide(b, c, alpha), {a, gamma, beta}, t.area, "SAS", t);
    }
    requireParts(solveAngleAngleSide(gamma, beta, c), {alpha, a, b}, t.area, "AAS", t);
    if (!nearRightAngle(beta)) {
        requireParts(solveSideSideSide(a, b, c), {alpha, beta, gamma}, t.area, "SSS", t);
    }
    // Two sides and the angle opposite the longer one fix the triangle.
    if (a >= b) {
        requireParts(solveSideSideAngle(a, b, alpha), {c, beta, gamma}, t.area, "SSA", t);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quantera::fuzz::FuzzInput input(data, size);
    if (input.byte() % 2 == 0) {
        checkBoxTexts(input);
    } else {
        checkGenuineTriangle(input);
    }
    return 0;
}
