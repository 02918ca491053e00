#pragma once
// The order in which integrals from data points visit their pairs: a quicksort without
// recursion on X alone. It is not stable, and the order it leaves pairs of equal X in decides
// the running integral at those points, so it must stay exactly this procedure.

#include "core/xy_pairs.hpp"

#include <vector>

namespace quantera::integrals {

// The pairs as the X,Y reader gives them.
using DataPoint = XYPair;

// Ascending X; the pairs move together.
void sortByX(std::vector<DataPoint>& points);

} // namespace quantera::integrals
