/*
 * Chooses how to solve a triangle by looking at which boxes hold text, then solves it and formats
 * the result. A table of cases drives the choice: a row names the solver, the boxes it reads and
 * the boxes its results go to, so five solvers serve every position of the known parts. Texts
 * become numbers, with angles in radians, pass through the solver and a check for positive parts,
 * and come back as texts with angles in degrees.
 */
#include "geometry/triangle.hpp"

#include "core/numbers.hpp"
#include "geometry/triangle_solvers.hpp"

#include <algorithm>

namespace quantera::geometry {
namespace {

using enum TrianglePart;

enum class Solver { AngleSideAngle, SideAngleSide, AngleAngleSide, SideSideAngle, SideSideSide };

// One row of the table. The order within both arrays matters: arguments must follow the solver's
// parameters, and written the order of its results. For {A2, A3, S1} the angle-side-angle solver
// gets A2 as alpha, so its second result, the side opposite alpha, belongs in S2.
struct TriangleCase {
    Solver solver;
    std::array<TrianglePart, 3> arguments; // also the boxes that must be filled
    std::array<TrianglePart, 3> written;   // where the solver's three results go, in order
};

// Tried in this order; the first whose argument boxes are all filled is solved.
constexpr std::array<TriangleCase, 19> Cases{{
    {Solver::AngleSideAngle, {A1, A2, S3}, {A3, S1, S2}},
    {Solver::AngleSideAngle, {A2, A3, S1}, {A1, S2, S3}},
    {Solver::AngleSideAngle, {A3, A1, S2}, {A2, S3, S1}},
    {Solver::SideAngleSide, {S3, S2, A1}, {S1, A2, A3}},
    {Solver::SideAngleSide, {S1, S3, A2}, {S2, A3, A1}},
    {Solver::SideAngleSide, {S2, S1, A3}, {S3, A1, A2}},
    {Solver::AngleAngleSide, {A3, A2, S3}, {A1, S1, S2}},
    {Solver::AngleAngleSide, {A2, A1, S2}, {A3, S3, S1}},
    {Solver::AngleAngleSide, {A1, A3, S1}, {A2, S2, S3}},
    {Solver::AngleAngleSide, {A3, A1, S3}, {A2, S2, S1}},
    {Solver::AngleAngleSide, {A2, A3, S2}, {A1, S1, S3}},
    {Solver::AngleAngleSide, {A1, A2, S1}, {A3, S3, S2}},
    {Solver::SideSideAngle, {S1, S2, A1}, {S3, A2, A3}},
    {Solver::SideSideAngle, {S2, S3, A2}, {S1, A3, A1}},
    {Solver::SideSideAngle, {S3, S1, A3}, {S2, A1, A2}},
    {Solver::SideSideAngle, {S1, S3, A1}, {S2, A3, A2}},
    {Solver::SideSideAngle, {S2, S1, A2}, {S3, A1, A3}},
    {Solver::SideSideAngle, {S3, S2, A3}, {S1, A2, A1}},
    {Solver::SideSideSide, {S1, S2, S3}, {A1, A2, A3}},
}};

// Which of a solver's three results are angles, in the order it returns them.
constexpr std::array<bool, 3> resultIsAngle(Solver solver) {
    switch (solver) {
    case Solver::AngleSideAngle:
    case Solver::AngleAngleSide:
        return {true, false, false};
    case Solver::SideAngleSide:
    case Solver::SideSideAngle:
        return {false, true, true};
    case Solver::SideSideSide:
        return {true, true, true};
    }
    return {};
}

// Compares the kinds of a row's result boxes with those of its solver, so that a side cannot land
// in an angle box and be converted to degrees. AngleSideAngle with {A3, S1, S2} gives angle, side,
// side and fits. Two sides swapped would still pass.
constexpr bool writesFitSolver(const TriangleCase& triangleCase) {
    const auto angles = resultIsAngle(triangleCase.solver);
    for (std::size_t i = 0; i < 3; ++i) {
        if (isAngle(triangleCase.written[i]) != angles[i]) {
            return false;
        }
    }
    return true;
}
static_assert(std::ranges::all_of(Cases, writesFitSolver));

SolverOutcome runSolver(Solver solver, const std::array<double, 3>& given) {
    const auto [first, second, third] = given;
    switch (solver) {
    case Solver::AngleSideAngle:
        return solveAngleSideAngle(first, second, third);
    case Solver::SideAngleSide:
        return solveSideAngleSide(first, second, third);
    case Solver::AngleAngleSide:
        return solveAngleAngleSide(first, second, third);
    case Solver::SideSideAngle:
        return solveSideSideAngle(first, second, third);
    case Solver::SideSideSide:
        return solveSideSideSide(first, second, third);
    }
    return noSolutionPossible();
}

double readPart(const TriangleTexts& texts, TrianglePart part) {
    const double value = EntryNumber(texts[index(part)]);
    return isAngle(part) ? value * DegreesToRadians : value;
}

// The way back uses PI rather than the reading factor, and angles have a pattern of their own
// while sides share the area's.
std::string partText(TrianglePart part, double value) {
    if (isAngle(part)) {
        return PatternText(value * 180 / PI, patterns::WrittenBack);
    }
    return PatternText(value, patterns::FigureResult);
}

// A triangle has no side or angle that is zero, negative or NaN; parts like these come only
// from data that describe no triangle (angles of 180 degrees or more in sum, negative sides).
bool allPositive(const std::array<double, 3>& parts) {
    return std::ranges::all_of(parts, [](double part) { return part > 0; });
}

Outcome<TriangleSolution> solveCase(const TriangleCase& triangleCase, const TriangleTexts& texts) {
    std::array<double, 3> given{};
    std::ranges::transform(triangleCase.arguments, given.begin(),
                           [&](TrianglePart part) { return readPart(texts, part); });
    auto outcome = runSolver(triangleCase.solver, given);
    if (auto* refusal = std::get_if<Refusal>(&outcome)) {
        return *refusal;
    }
    const auto& solved = std::get<SolvedParts>(outcome);
    // A solver can return numbers for impossible data, so both its input and its results are
    // checked. Angles of 100 and 90 degrees leave about -10 for the third, which is not zero and
    // so passes solveAngleSideAngle(), yet is refused here.
    if (!allPositive(given) || !allPositive(solved.parts)) {
        return noSolutionPossible();
    }
    TriangleSolution solution;
    for (std::size_t i = 0; i < 3; ++i) {
        const TrianglePart part = triangleCase.written[i];
        solution.boxes.push_back({part, partText(part, solved.parts[i])});
    }
    solution.area = PatternText(solved.area, patterns::FigureResult);
    return solution;
}

// Both name tables are read by index(part), so their order must stay that of the TrianglePart
// enumerators.
constexpr std::array<std::string_view, 6> BoxNames{"LA1", "LA2", "LA3", "LS1", "LS2", "LS3"};
constexpr std::array<std::string_view, 6> AccessibleNames{"Angle 1", "Angle 2", "Angle 3",
                                                          "Side 1",  "Side 2",  "Side 3"};

} // namespace

std::string_view boxName(TrianglePart part) {
    return BoxNames[index(part)];
}
std::string_view accessibleName(TrianglePart part) {
    return AccessibleNames[index(part)];
}

std::ostream& operator<<(std::ostream& out, TrianglePart part) {
    return out << boxName(part);
}

std::ostream& operator<<(std::ostream& out, const TriangleSolution& solution) {
    out << "{";
    for (const auto& box : solution.boxes) {
        out << box.part << "=\"" << box.text << "\" ";
    }
    return out << "area=\"" << solution.area << "\"}";
}

// Three filled boxes match a row whenever at least one is a side; three angles alone fix no size
// and give no value, as do fewer than three boxes. With more filled, the table order decides: when
// all six are, the first row reads A1, A2 and S3, and A3, S1 and S2 are computed anew.
std::optional<Outcome<TriangleSolution>> solveTriangle(const TriangleTexts& texts) {
    const auto filled = [&](TrianglePart part) { return !texts[index(part)].empty(); };
    const auto found = std::ranges::find_if(Cases, [&](const TriangleCase& triangleCase) {
        return std::ranges::all_of(triangleCase.arguments, filled);
    });
    if (found == Cases.end()) {
        return std::nullopt;
    }
    return solveCase(*found, texts);
}

} // namespace quantera::geometry
