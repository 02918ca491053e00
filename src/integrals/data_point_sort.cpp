#include "integrals/data_point_sort.hpp"

#include <cstddef>

namespace quantera::integrals {
namespace {

struct Range {
    int lo;
    int hi;
};

// Positions count from 1, as the procedure does; the scans are bounded by the whole list,
// not by the range being partitioned.
class Positions {
public:
    explicit Positions(std::vector<DataPoint>& points)
        : points_(points), n_(static_cast<int>(points.size())) {}

    int count() const { return n_; }
    DataPoint& at(int position) { return points_[static_cast<std::size_t>(position - 1)]; }
    double x(int position) const { return points_[static_cast<std::size_t>(position - 1)].x; }

private:
    std::vector<DataPoint>& points_;
    int n_;
};

// Moves the pivot (the pair at lo) to its final place and returns that place; smaller X end
// before it, larger after it.
int partition(Positions& list, int lo, int hi) {
    const int n = list.count();
    const DataPoint pivot = list.at(lo);
    int i = lo;
    int j = hi;
    for (;;) {
        while (j >= 1 && list.x(j) > pivot.x) {
            --j;
        }
        if (j <= i) {
            list.at(i) = pivot;
            return i;
        }
        list.at(i) = list.at(j);
        ++i;
        while (i <= n && list.x(i) < pivot.x) {
            ++i;
        }
        if (j < i) {
            list.at(j) = pivot;
            return j;
        }
        list.at(j) = list.at(i);
        --j;
    }
}

} // namespace

// The smaller part is always sorted first while the larger waits, so the pending ranges never
// grow beyond about log2(n) entries.
void sortByX(std::vector<DataPoint>& points) {
    Positions list(points);
    std::vector<Range> pending{{1, list.count()}};
    while (!pending.empty()) {
        auto [lo, hi] = pending.back();
        pending.pop_back();
        while (hi > lo) {
            const int i = partition(list, lo, hi);
            if (i - lo < hi - i) {
                pending.push_back({i + 1, hi});
                hi = i - 1;
            } else {
                pending.push_back({lo, i - 1});
                lo = i + 1;
            }
        }
    }
}

} // namespace quantera::integrals
