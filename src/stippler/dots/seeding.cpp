#include "stippler/dots/seeding.h"

#include <algorithm>
#include <cassert>

#include "stippler/dots/hilbert_order.h"
#include "stippler/dots/random_sequence.h"

namespace dravik::stippler {

std::vector<Site> seed_sites(const DensityGrid& grid, unsigned factor, std::size_t count,
                             std::uint64_t seed) {
    std::uint64_t total = 0;
    for (std::uint32_t weight : grid.weight) {
        total += weight;
    }
    assert(total > 0 && count > 0);
    std::vector<std::uint32_t> order = hilbert_order(grid.width, grid.height);
    std::uint64_t state = seed;
    std::vector<Site> sites;
    sites.reserve(count);
    std::uint64_t below = 0;  // the weight of the pixels before order[step]
    std::size_t step = 0;
    for (std::size_t k = 0; k < count; ++k) {
        // Dot k falls at an even spot of the k-th of count equal parts of
        // the weight, along the order.
        double part = (double(k) + next_unit(state)) / double(count) * double(total);
        auto draw = std::min(static_cast<std::uint64_t>(part), total - 1);
        while (below + grid.weight[order[step]] <= draw) {
            below += grid.weight[order[step++]];
        }
        std::uint32_t pixel = order[step];
        std::size_t row = pixel / grid.width;
        double x = double(pixel % grid.width) + next_unit(state);
        double y = double(row) + next_unit(state);
        sites.push_back({x * factor, y * factor, 0.0});
    }
    return sites;
}

}  // namespace dravik::stippler
