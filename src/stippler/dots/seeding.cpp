#include "stippler/dots/seeding.h"

#include <algorithm>
#include <cassert>

#include "stippler/dots/random_sequence.h"

namespace dravik::stippler {

std::vector<Site> seed_sites(const DensityGrid& grid, unsigned factor, std::size_t count,
                             std::uint64_t seed) {
    std::uint64_t total = 0;
    for (std::uint32_t weight : grid.weight)
        total += weight;
    assert(total > 0);
    std::uint64_t state = seed;
    std::vector<std::uint64_t> draws(count);
    for (std::uint64_t& draw : draws)
        draw = next_random(state) % total;
    std::sort(draws.begin(), draws.end());

    std::vector<Site> sites;
    sites.reserve(count);
    std::uint64_t below = 0;  // the weight of the pixels before `pixel`
    std::size_t pixel = 0;
    for (std::uint64_t draw : draws) {
        while (below + grid.weight[pixel] <= draw)
            below += grid.weight[pixel++];
        double x = double(pixel % grid.width) + next_unit(state);
        double y = double(pixel / grid.width) + next_unit(state);
        sites.push_back({x * factor, y * factor, 0.0});
    }
    return sites;
}

}  // namespace dravik::stippler
