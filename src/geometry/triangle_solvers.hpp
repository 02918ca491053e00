#pragma once
// The five ways of solving a triangle from three known parts. Angles are in radians. Each
// solver returns the three unknown parts in a fixed order and the area, or the refusal.

#include "core/refusal.hpp"

#include <array>

namespace quantera::geometry {

// Angles are typed in degrees and read with this factor, not with PI / 180.
inline constexpr double DegreesToRadians = 0.0174533;

// The refusal for parts that describe no triangle at all.
Refusal noSolutionPossible();

struct SolvedParts {
    std::array<double, 3> parts;
    double area;
};

using SolverOutcome = Outcome<SolvedParts>;

// Two angles and the side between them: returns the third angle, the side opposite alpha,
// the side opposite beta.
SolverOutcome solveAngleSideAngle(double alpha, double beta, double c);
// Two sides and the angle between them: returns the side opposite alpha, the angle opposite c,
// the angle opposite b.
SolverOutcome solveSideAngleSide(double b, double c, double alpha);
// Two angles and the side opposite chi: returns the third angle, the side opposite it, the
// side opposite psi.
SolverOutcome solveAngleAngleSide(double chi, double psi, double s);
// Two sides and the angle opposite a: returns the third side, the angle opposite b, the angle
// opposite the third side.
SolverOutcome solveSideSideAngle(double a, double b, double alpha);
// Three sides: returns the angles opposite a, b and c.
SolverOutcome solveSideSideSide(double a, double b, double c);

} // namespace quantera::geometry
