#pragma once
// Where an integrand grows so fast that no integral across the point exists. The closed forms
// of the tables stay finite on both sides of such a point, so without this check a divergent
// integral would show a finite value. Singularities that still have an integral (the root in
// 1 / SQR(a + bX)) are not poles here: the arithmetic itself refuses them where it meets them.

#include <vector>

namespace quantera::integrals {

struct Poles {
    std::vector<double> points;
    // When period > 0, also every offset + k * period for whole k.
    double offset = 0;
    double period = 0;

    // True when a pole lies in the closed interval between the two bounds, in either order.
    bool anyBetween(double bound1, double bound2) const;
};

// The poles of X^m * (a + bX)^p: at X = 0 and X = -a/b, wherever the powers that meet there add
// up to -1 or less.
Poles powerProductPoles(double a, double b, double m, double p);

// The real zeros of a + bX + cX^2.
std::vector<double> quadraticZeros(double a, double b, double c);

Poles periodicPoles(double offset, double period);

} // namespace quantera::integrals
