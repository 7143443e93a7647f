/*
 * Groups site indices by tile with a counting sort: count, sum up, place. fill may be called again
 * whenever the sites move, and the ranges that begin and end give hold until then.
 */
#include "stippler/voronoi/bucket_grid.h"

#include <algorithm>
#include <cassert>

namespace dravik::stippler {

// Rounds up, so a partial tile covers the rest: width 10 with side 4 gives 3 columns.
BucketGrid::BucketGrid(std::size_t width, std::size_t height, std::size_t side)
    : side_(side), columns_((width + side - 1) / side), rows_((height + side - 1) / side) {
    assert(side >= 1 && columns_ >= 1 && rows_ >= 1);
    starts_.resize(columns_ * rows_ + 1);
}

std::size_t BucketGrid::tile_of(const Site& site) const {
    auto last_column = double(columns_ - 1);
    auto last_row = double(rows_ - 1);
    // A site on the far edge belongs to the last tile: x = 8 with width 8 and side 4 gives 2,
    // clamped to 1.
    auto column = static_cast<std::size_t>(std::clamp(site.x / double(side_), 0.0, last_column));
    auto row = static_cast<std::size_t>(std::clamp(site.y / double(side_), 0.0, last_row));
    return row * columns_ + column;
}

void BucketGrid::fill(const std::vector<Site>& sites) {
    std::fill(starts_.begin(), starts_.end(), 0);
    for (const Site& site : sites) {
        // Counting one slot ahead makes the running sum give each tile's start: counts 2, 0, 1
        // become offsets 0, 2, 2, 3.
        ++starts_[tile_of(site) + 1];
    }
    for (std::size_t t = 1; t < starts_.size(); ++t) {
        starts_[t] += starts_[t - 1];
    }
    order_.resize(sites.size());
    // A copy moves forward as sites are placed, so starts_ keeps the offsets.
    std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
    for (std::size_t i = 0; i < sites.size(); ++i) {
        order_[next[tile_of(sites[i])]++] = static_cast<std::uint32_t>(i);
    }
}

}  // namespace dravik::stippler
