#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "stippler/density/row_sums.h"
#include "stippler/density/supersampling.h"
#include "stippler/voronoi/bucket_grid.h"
#include "stippler/voronoi/row_envelope.h"
#include "stippler/voronoi/site.h"

namespace dravik::stippler {

// For each tile of the grid: 1 when some superpixel of it has density.
std::vector<std::uint8_t> tiles_with_density(const SampledDensity& density, const BucketGrid& grid);

// What one thread reuses from tile to tile.
struct TileScratch {
    std::vector<std::uint32_t> found;  // sites near the tile
    std::vector<double> nearest;       // their least power distance to the tile
    std::vector<std::uint32_t> candidates;
    std::vector<double>
        row_gap;  // per candidate: least squared x distance to the tile, less weight
    std::vector<double> row_reach;   // and the greatest
    std::vector<std::uint32_t> row;  // the candidates of one row
    std::vector<double> x;
    std::vector<double> h;
    RowEnvelope envelope;
};

// The sites that can be the nearest (least power distance) of some point of
// tile (column, row): every one whose least power distance to the tile is
// not above the least of the sites' greatest ones. Sorted by x, then index,
// into scratch.candidates. Needs at least one site.
void find_candidates(const std::vector<Site>& sites, const BucketGrid& grid, std::size_t column,
                     std::size_t row, std::size_t width, std::size_t height, TileScratch& scratch);

// Adds every superpixel of some density in the tile row `band` to the sums
// of the site it belongs to (sums: one a site).
void add_band_cells(const SampledDensity& density, const RowSums& row_sums, const BucketGrid& grid,
                    const std::vector<std::uint8_t>& dense_tiles, const std::vector<Site>& sites,
                    std::size_t band, TileScratch& scratch, CellSums* sums);

}  // namespace dravik::stippler
