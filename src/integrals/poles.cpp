/*
 * Works out where an integrand has poles, as single points or a repeating series, and tests
 * whether two bounds reach one.
 */
#include "integrals/poles.hpp"

#include <algorithm>
#include <cmath>

namespace quantera::integrals {

bool Poles::anyBetween(double bound1, double bound2) const {
    const double low = std::min(bound1, bound2);
    const double high = std::max(bound1, bound2);
    const bool pointWithin = std::any_of(points.begin(), points.end(),
                                         [&](double pole) { return low <= pole && pole <= high; });
    if (pointWithin || period <= 0) {
        return pointWithin;
    }
    // With offset 1, period 3 and low 2, ceil(1/3) = 1 gives 4, so bounds 2 to 4 hold a pole and 2
    // to 3 do not.
    const double firstAtOrAboveLow = offset + std::ceil((low - offset) / period) * period;
    return firstAtOrAboveLow <= high;
}

Poles powerProductPoles(double a, double b, double m, double p) {
    Poles poles;
    if (b == 0) {
        if (m <= -1) {
            poles.points.push_back(0);
        }
        return poles;
    }
    const double root = -a / b;
    // Both factors vanish at X = 0, so their powers add: m = 1 with p = -2 gives -1, a pole, while
    // m = 2 gives 0 and none.
    if (root == 0) {
        if (m + p <= -1) {
            poles.points.push_back(0);
        }
        return poles;
    }
    if (m <= -1) {
        poles.points.push_back(0);
    }
    if (p <= -1) {
        poles.points.push_back(root);
    }
    return poles;
}

std::vector<double> quadraticZeros(double a, double b, double c) {
    // Tested first, since the formula below divides by 2 * c.
    if (c == 0) {
        if (b == 0) {
            return {};
        }
        return {-a / b};
    }
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) {
        return {};
    }
    const double root = std::sqrt(discriminant);
    return {(-b - root) / (2 * c), (-b + root) / (2 * c)};
}

Poles periodicPoles(double offset, double period) {
    return Poles{{}, offset, period};
}

} // namespace quantera::integrals
