#pragma once
// The order in which integrals from data points visit their pairs: a quicksort without
// recursion on X alone. It is not stable, and the order it leaves pairs of equal X in decides
// the running integral at those points, so it must stay exactly this procedure.

#include <ostream>
#include <vector>

namespace quantera::integrals {

struct DataPoint {
    double x = 0;
    double y = 0;

    friend bool operator==(const DataPoint&, const DataPoint&) = default;
    friend std::ostream& operator<<(std::ostream& out, const DataPoint& point) {
        return out << "(" << point.x << "," << point.y << ")";
    }
};

// Ascending X; the pairs move together.
void SortByX(std::vector<DataPoint>& points);

} // namespace quantera::integrals
