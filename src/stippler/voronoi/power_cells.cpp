/*
 * Adds up mass, moments and area for the power cell of each site, where a superpixel goes to the
 * site with the least squared distance minus weight. add_band_cells takes one row of tiles: for
 * each tile with density, find_candidates narrows the sites down, each superpixel row narrows them
 * again, and the row's lower envelope is cut into runs whose sums add_row_runs adds to the cells.
 * The grid must have been filled from the same sites, since its indices are used directly on them.
 */
#include "stippler/voronoi/power_cells.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace dravik::stippler {

namespace {

// A tile's superpixel centres: [x_low, x_high] × [y_low, y_high].
struct TileBox {
    double x_low, x_high, y_low, y_high;
};

TileBox tile_box(std::size_t column, std::size_t row, std::size_t side, std::size_t width,
                 std::size_t height) {
    auto x0 = double(column * side);
    auto y0 = double(row * side);
    double x1 = double(std::min((column + 1) * side, width));
    double y1 = double(std::min((row + 1) * side, height));
    return {x0 + 0.5, x1 - 0.5, y0 + 0.5, y1 - 0.5};
}

double squared(double value) {
    return value * value;
}

// The distance from v to [low, high], and to its farther end.
double gap(double v, double low, double high) {
    return std::max({0.0, low - v, v - high});
}
// The larger difference is never negative, even for v outside the interval.
double reach(double v, double low, double high) {
    return std::max(v - low, high - v);
}

// Adds superpixel columns [x_begin, x_end) of row y to the cells of the row's
// envelope, run by run: piece k takes the columns x with
// end(k - 1) < x + 0.5 <= end(k).
void add_row_runs(const RowSums& row_sums, std::size_t y, std::size_t x_begin, std::size_t x_end,
                  const TileScratch& scratch, CellSums* sums) {
    const RowEnvelope& envelope = scratch.envelope;
    auto low = double(x_begin);
    auto high = double(x_end);
    double from = low;
    for (std::size_t k = 0; k < envelope.pieces() && from < high; ++k) {
        // The first column past the piece: an end of 3.5 gives 4, so the centre 3.5 still belongs
        // to it, while 3.4 gives 3. The clamp cuts pieces that reach outside the tile and leaves
        // those wholly to its left empty.
        double to = std::clamp(std::floor(envelope.end(k) - 0.5) + 1.0, from, high);
        if (to > from) {
            RunSums run =
                row_sums.run(y, static_cast<std::size_t>(from), static_cast<std::size_t>(to));
            // The envelope numbers its owners by their place in the row's list; scratch.row turns
            // that into a site index.
            CellSums& cell = sums[scratch.row[envelope.owner(k)]];
            cell.mass += run.mass;
            cell.moment_x += run.moment_x;
            // The whole run shares one row, so its moment is mass times y, counted in row indices
            // and not in centres.
            cell.moment_y += run.mass * std::int64_t(y);
            cell.area += run.area;
        }
        from = to;
    }
}

}  // namespace

// Marks each tile that holds a non-zero weight. add_band_cells skips the others, so their
// superpixels add nothing to a cell's area either.
std::vector<std::uint8_t> tiles_with_density(const SampledDensity& density,
                                             const BucketGrid& grid) {
    std::vector<std::uint8_t> dense(grid.columns() * grid.rows(), 0);
    for (std::size_t y = 0; y < density.height(); ++y) {
        const std::uint32_t* weights = density.row(y);
        std::size_t tile_row = y / grid.side();
        for (std::size_t x = 0; x < density.width(); ++x) {
            if (weights[density.column(x)] != 0) {
                dense[tile_row * grid.columns() + x / grid.side()] = 1;
            }
        }
    }
    return dense;
}

// Searches the tiles in growing square rings and keeps the sites that may own some point of the
// tile. The bound is the least of the sites' farthest power distances: a site whose nearest one
// exceeds it loses everywhere in the tile. For centres 0.5 to 3.5 both ways and weights 0, a site
// at (2, 2) gives the bound 4.5, and one at (6, 2), at least 6.25 away, is dropped.
void find_candidates(const std::vector<Site>& sites, const BucketGrid& grid, std::size_t column,
                     std::size_t row, std::size_t width, std::size_t height, TileScratch& scratch) {
    assert(!sites.empty());
    TileBox box = tile_box(column, row, grid.side(), width, height);
    scratch.found.clear();
    scratch.nearest.clear();
    // Stays infinite until a site turns up, so empty rings never end the search.
    double bound = std::numeric_limits<double>::infinity();
    std::size_t last_ring =
        std::max({column, grid.columns() - 1 - column, row, grid.rows() - 1 - row});
    for (std::size_t ring = 0; ring <= last_ring; ++ring) {
        std::size_t c0 = column >= ring ? column - ring : 0;
        std::size_t r0 = row >= ring ? row - ring : 0;
        std::size_t c1 = std::min(column + ring, grid.columns() - 1);
        std::size_t r1 = std::min(row + ring, grid.rows() - 1);
        for (std::size_t r = r0; r <= r1; ++r) {
            // Added on the left rather than subtracted on the right, as row - ring would wrap
            // below zero.
            bool edge_row = r + ring == row || r == row + ring;
            // Inside the ring's square only its left and right tiles are new.
            std::size_t step = edge_row || c1 == c0 ? 1 : c1 - c0;
            for (std::size_t c = c0; c <= c1; c += step) {
                // Where the grid's edge clips the ring, c0 or c1 is an inner tile that an earlier
                // ring has already visited; taking it again would list its sites twice.
                if (!edge_row && c + ring != column && c != column + ring) {
                    continue;
                }
                for (const std::uint32_t* it = grid.begin(c, r); it != grid.end(c, r); ++it) {
                    const Site& site = sites[*it];
                    double near = squared(gap(site.x, box.x_low, box.x_high)) +
                                  squared(gap(site.y, box.y_low, box.y_high)) - site.weight;
                    double far = squared(reach(site.x, box.x_low, box.x_high)) +
                                 squared(reach(site.y, box.y_low, box.y_high)) - site.weight;
                    bound = std::min(bound, far);
                    scratch.found.push_back(*it);
                    scratch.nearest.push_back(near);
                }
            }
        }
        // Every site beyond this ring is at least ring * side away.
        if (squared(double(ring * grid.side())) > bound) {
            // Stopping here relies on no weight being above 0, because the test sets a plain
            // distance against a bound with weights taken off.
            break;
        }
    }
    scratch.candidates.clear();
    for (std::size_t k = 0; k < scratch.found.size(); ++k) {
        // Tested only now, since the bound may have fallen after a site was found. The site that
        // set the bound passes, so the list is never empty.
        if (scratch.nearest[k] <= bound) {
            scratch.candidates.push_back(scratch.found[k]);
        }
    }
    // Ascending x carries over to the arrays given to the envelope; the index settles ties, so the
    // order does not depend on the path of the rings.
    std::sort(scratch.candidates.begin(), scratch.candidates.end(),
              [&sites](std::uint32_t a, std::uint32_t b) {
                  return sites[a].x < sites[b].x || (sites[a].x == sites[b].x && a < b);
              });
}

// Adds to sums without clearing them, and overwrites scratch for each tile, so calls that run at
// the same time need their own of both.
void add_band_cells(const SampledDensity& density, const RowSums& row_sums, const BucketGrid& grid,
                    const std::vector<std::uint8_t>& dense_tiles, const std::vector<Site>& sites,
                    std::size_t band, TileScratch& scratch, CellSums* sums) {
    std::size_t side = grid.side();
    std::size_t y_begin = band * side;
    std::size_t y_end = std::min(y_begin + side, density.height());
    for (std::size_t column = 0; column < grid.columns(); ++column) {
        if (dense_tiles[band * grid.columns() + column] == 0) {
            continue;
        }
        find_candidates(sites, grid, column, band, density.width(), density.height(), scratch);
        std::size_t n = scratch.candidates.size();
        std::size_t x_begin = column * side;
        std::size_t x_end = std::min(x_begin + side, density.width());
        TileBox box = tile_box(column, band, side, density.width(), density.height());
        // Across the row, each candidate's least and greatest squared distance.
        scratch.row_gap.resize(n);
        scratch.row_reach.resize(n);
        for (std::size_t k = 0; k < n; ++k) {
            const Site& site = sites[scratch.candidates[k]];
            // This part does not change from row to row, so it is computed once a tile. The weight
            // is already taken off, and each row adds only its vertical part.
            scratch.row_gap[k] = squared(gap(site.x, box.x_low, box.x_high)) - site.weight;
            scratch.row_reach[k] = squared(reach(site.x, box.x_low, box.x_high)) - site.weight;
        }
        for (std::size_t y = y_begin; y < y_end; ++y) {
            double centre_y = double(y) + 0.5;
            // The row's own candidates: as find_candidates, for this row alone.
            double bound = std::numeric_limits<double>::infinity();
            for (std::size_t k = 0; k < n; ++k) {
                double dy = squared(centre_y - sites[scratch.candidates[k]].y);
                bound = std::min(bound, scratch.row_reach[k] + dy);
            }
            scratch.row.clear();
            scratch.x.clear();
            scratch.h.clear();
            for (std::size_t k = 0; k < n; ++k) {
                const Site& site = sites[scratch.candidates[k]];
                double dy = squared(centre_y - site.y);
                // A tie with the bound stays in, so at least the site that set it remains.
                if (scratch.row_gap[k] + dy > bound) {
                    continue;
                }
                scratch.row.push_back(scratch.candidates[k]);
                scratch.x.push_back(site.x);
                // Along the row the power distance is (x - site.x)^2 + h, a parabola for each
                // site, and the lowest one owns the superpixel. The three lists must stay in step,
                // as owners are looked up by position.
                scratch.h.push_back(dy - site.weight);
            }
            scratch.envelope.build(scratch.x.data(), scratch.h.data(), scratch.row.size());
            add_row_runs(row_sums, y, x_begin, x_end, scratch, sums);
        }
    }
}

}  // namespace dravik::stippler
