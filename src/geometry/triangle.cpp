#include "geometry/triangle.hpp"

#include "core/numbers.hpp"
#include "geometry/triangle_solvers.hpp"

#include <algorithm>

namespace quantera::geometry {
namespace {

using enum TrianglePart;

enum class Solver { AngleSideAngle, SideAngleSide, AngleAngleSide, SideSideAngle, SideSideSide };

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
constexpr std::array<bool, 3> ResultIsAngle(Solver solver) {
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

constexpr bool WritesFitSolver(const TriangleCase& triangleCase) {
    const auto angles = ResultIsAngle(triangleCase.solver);
    for (std::size_t i = 0; i < 3; ++i) {
        if (IsAngle(triangleCase.written[i]) != angles[i]) {
            return false;
        }
    }
    return true;
}
static_assert(std::ranges::all_of(Cases, WritesFitSolver));

SolverOutcome RunSolver(Solver solver, const std::array<double, 3>& given) {
    const auto [first, second, third] = given;
    switch (solver) {
    case Solver::AngleSideAngle:
        return SolveAngleSideAngle(first, second, third);
    case Solver::SideAngleSide:
        return SolveSideAngleSide(first, second, third);
    case Solver::AngleAngleSide:
        return SolveAngleAngleSide(first, second, third);
    case Solver::SideSideAngle:
        return SolveSideSideAngle(first, second, third);
    case Solver::SideSideSide:
        return SolveSideSideSide(first, second, third);
    }
    return NoSolutionPossible();
}

double ReadPart(const TriangleTexts& texts, TrianglePart part) {
    const double value = EntryNumber(texts[Index(part)]);
    return IsAngle(part) ? value * DegreesToRadians : value;
}

std::string PartText(TrianglePart part, double value) {
    if (IsAngle(part)) {
        return PatternText(value * 180 / PI, patterns::WrittenBack);
    }
    return PatternText(value, patterns::FigureResult);
}

// A triangle has no side or angle that is zero, negative or NaN; parts like these come only
// from data that describe no triangle (angles of 180 degrees or more in sum, negative sides).
bool AllPositive(const std::array<double, 3>& parts) {
    return std::ranges::all_of(parts, [](double part) { return part > 0; });
}

Outcome<TriangleSolution> SolveCase(const TriangleCase& triangleCase, const TriangleTexts& texts) {
    std::array<double, 3> given{};
    std::ranges::transform(triangleCase.arguments, given.begin(),
                           [&](TrianglePart part) { return ReadPart(texts, part); });
    auto outcome = RunSolver(triangleCase.solver, given);
    if (auto* refusal = std::get_if<Refusal>(&outcome)) {
        return *refusal;
    }
    const auto& solved = std::get<SolvedParts>(outcome);
    if (!AllPositive(given) || !AllPositive(solved.parts)) {
        return NoSolutionPossible();
    }
    TriangleSolution solution;
    for (std::size_t i = 0; i < 3; ++i) {
        const TrianglePart part = triangleCase.written[i];
        solution.boxes.push_back({part, PartText(part, solved.parts[i])});
    }
    solution.area = PatternText(solved.area, patterns::FigureResult);
    return solution;
}

constexpr std::array<std::string_view, 6> BoxNames{"LA1", "LA2", "LA3", "LS1", "LS2", "LS3"};
constexpr std::array<std::string_view, 6> AccessibleNames{"Angle 1", "Angle 2", "Angle 3",
                                                          "Side 1",  "Side 2",  "Side 3"};

} // namespace

std::string_view BoxName(TrianglePart part) {
    return BoxNames[Index(part)];
}
std::string_view AccessibleName(TrianglePart part) {
    return AccessibleNames[Index(part)];
}

std::ostream& operator<<(std::ostream& out, TrianglePart part) {
    return out << BoxName(part);
}

std::ostream& operator<<(std::ostream& out, const TriangleSolution& solution) {
    out << "{";
    for (const auto& box : solution.boxes) {
        out << box.part << "=\"" << box.text << "\" ";
    }
    return out << "area=\"" << solution.area << "\"}";
}

std::optional<Outcome<TriangleSolution>> SolveTriangle(const TriangleTexts& texts) {
    const auto filled = [&](TrianglePart part) { return !texts[Index(part)].empty(); };
    const auto found = std::ranges::find_if(Cases, [&](const TriangleCase& triangleCase) {
        return std::ranges::all_of(triangleCase.arguments, filled);
    });
    if (found == Cases.end()) {
        return std::nullopt;
    }
    return SolveCase(*found, texts);
}

} // namespace quantera::geometry
