#include "geometry/triangle_solvers.hpp"

#include "core/numbers.hpp"

#include <cmath>
#include <limits>

namespace quantera::geometry {
namespace {

// Impossible data runs into infinities and NaN on the way to its refusal, never into a trap.
static_assert(std::numeric_limits<double>::is_iec559);

constexpr double RightAngle = 90 * DegreesToRadians;

Refusal noSolutionIsPossible() {
    return {"No solution is possible", "Check Inputs"};
}
Refusal sineOfOne() {
    return {"No solution is possible.", "Check Inputs"};
}

double squared(double x) {
    return std::pow(x, 2);
}

// The principal value, between -90 and 90 degrees; NaN beyond +-1.
double arcSin(double s) {
    return std::atan(s / std::pow(-s * s + 1, 0.5));
}

} // namespace

Refusal noSolutionPossible() {
    return {"No solution possible", "Check Inputs"};
}

SolverOutcome solveAngleSideAngle(double alpha, double beta, double c) {
    const double gamma = PI - alpha - beta;
    if (gamma == 0) {
        return noSolutionPossible();
    }
    const double a = c * std::sin(alpha) / std::sin(gamma);
    const double b = c * std::sin(beta) / std::sin(gamma);
    return SolvedParts{{gamma, a, b}, 0.5 * a * b * std::sin(gamma)};
}

SolverOutcome solveSideAngleSide(double b, double c, double alpha) {
    const double a = std::pow(squared(b) + squared(c) - 2 * b * c * std::cos(alpha), 0.5);
    if (a == 0) {
        return noSolutionPossible();
    }
    const double s = std::sin(alpha) / a * c;
    if (s == 1) {
        return sineOfOne();
    }
    // A sine cannot tell an obtuse angle opposite c from its acute partner; the angle
    // opposite b is then surely acute, so it is the one taken from its sine.
    if (squared(c) >= squared(a) + squared(b)) {
        const double beta = arcSin(std::sin(alpha) / a * b);
        const double gamma = PI - alpha - beta;
        return SolvedParts{{a, gamma, beta}, 0.5 * a * c * std::sin(beta)};
    }
    const double gamma = arcSin(s);
    const double beta = PI - alpha - gamma;
    return SolvedParts{{a, gamma, beta}, 0.5 * a * c * std::sin(beta)};
}

SolverOutcome solveAngleAngleSide(double chi, double psi, double s) {
    const double zeta = PI - psi - chi;
    if (chi == 0) {
        return noSolutionPossible();
    }
    const double oppositeZeta = s * std::sin(zeta) / std::sin(chi);
    const double oppositePsi = s * std::sin(psi) / std::sin(chi);
    return SolvedParts{{zeta, oppositeZeta, oppositePsi},
                       0.5 * oppositeZeta * oppositePsi * std::sin(chi)};
}

SolverOutcome solveSideSideAngle(double a, double b, double alpha) {
    const double h = b * std::sin(alpha);
    if (a < h || b < h) {
        return noSolutionIsPossible();
    }
    const double s = std::sin(alpha) / a * b;
    if (s == 1) {
        return sineOfOne();
    }
    // An obtuse angle lies opposite the longest side, and the foot of the height then falls
    // outside the third side, which becomes the difference of the two legs.
    const bool obtuse = alpha > RightAngle;
    if (obtuse && a <= b) {
        return noSolutionIsPossible();
    }
    const double legA = std::pow(squared(a) - squared(h), 0.5);
    const double legB = std::pow(squared(b) - squared(h), 0.5);
    const double c = obtuse ? legA - legB : legA + legB;
    const double beta = arcSin(s);
    const double gamma = PI - alpha - beta;
    return SolvedParts{{c, beta, gamma}, 0.5 * a * b * std::sin(gamma)};
}

SolverOutcome solveSideSideSide(double a, double b, double c) {
    const double x = (squared(b) + squared(c) - squared(a)) / 2 / b / c;
    // Beyond +-1 the sides do not close; at +-1 they lie flat on one line.
    if (!(std::abs(x) < 1)) {
        return noSolutionPossible();
    }
    const double A1 = -std::atan(x / std::pow(-x * x + 1, 0.5)) + PI / 2;
    // As in solveSideAngleSide: when the angle at vertex 2 may be right or obtuse, the angle
    // at vertex 3 is the one surely acute.
    if (squared(b) >= squared(a) + squared(c)) {
        const double A3 = arcSin(std::sin(A1) / a * c);
        const double A2 = PI - A1 - A3;
        return SolvedParts{{A1, A2, A3}, 0.5 * a * b * std::sin(A3)};
    }
    const double A2 = arcSin(std::sin(A1) / a * b);
    const double A3 = PI - A1 - A2;
    return SolvedParts{{A1, A2, A3}, 0.5 * a * b * std::sin(A3)};
}

} // namespace quantera::geometry
