/*
 * Sweeps a row's parabolas from left to right over a stack of those lowest somewhere so far, each
 * with its start. A newcomer pops the ones it hides, then goes on top, so the work is linear in n.
 */
#include "stippler/voronoi/row_envelope.h"

#include <cassert>
#include <limits>

namespace dravik::stippler {

namespace {

// Where parabola b becomes lower than parabola a, for a.x < b.x.
double crossing(const double* x, const double* h, std::uint32_t a, std::uint32_t b) {
    // With x 0 and 4 and h 0 and 8, the lifts are 0 and 24 and the crossing is 24 / 8 = 3, where
    // both are 9.
    double lift_a = h[a] + x[a] * x[a];
    double lift_b = h[b] + x[b] * x[b];
    return (lift_b - lift_a) / (2.0 * (x[b] - x[a]));
}

}  // namespace

void RowEnvelope::build(const double* x, const double* h, std::size_t n) {
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    owners_.clear();
    ends_.clear();
    if (n == 0) {
        return;
    }
    // starts[k] is where owners_[k] begins; ends_ is made from it at the end.
    std::vector<double>& starts = ends_;
    owners_.push_back(0);
    starts.push_back(-INFINITE);
    for (std::uint32_t q = 1; q < n; ++q) {
        assert(x[q] >= x[q - 1]);
        double start = -INFINITE;
        bool kept = true;
        while (!owners_.empty()) {
            std::uint32_t top = owners_.back();
            if (x[q] == x[top]) {
                if (h[q] >= h[top]) {
                    kept = false;
                    break;
                }
                owners_.pop_back();
                starts.pop_back();
                continue;
            }
            start = crossing(x, h, top, q);
            if (start > starts.back()) {
                break;
            }
            // From its own start on, the top is already no lower than q, so it keeps no interval.
            owners_.pop_back();
            starts.pop_back();
            start = -INFINITE;
        }
        if (!kept) {
            continue;
        }
        owners_.push_back(q);
        starts.push_back(start);
    }
    // Starts -inf, 3, 7 become ends 3, 7, inf.
    for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
        starts[k] = starts[k + 1];
    }
    starts.back() = INFINITE;
}

}  // namespace dravik::stippler
