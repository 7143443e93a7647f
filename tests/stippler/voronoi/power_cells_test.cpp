/*
 * Checks the tiled computation of the power cells against a brute-force search over all sites.
 * Each case makes a noise density and random sites from one seed, adds up the cells band by band,
 * and compares every site's mass, moments and area with the plain result. The sums are made of
 * integers, so they must agree exactly, with no tolerance.
 */
#include "stippler/voronoi/power_cells.h"

#include <gtest/gtest.h>

#include <limits>

#include "stippler/dots/random_sequence.h"
#include "stippler/support/test_images.h"

namespace dravik::stippler {
namespace {

// The plain way: every superpixel of some weight to the site of the least
// power distance among all sites, the first of equals.
std::vector<CellSums> plain_cells(const SampledDensity& density, const std::vector<Site>& sites) {
    std::vector<CellSums> cells(sites.size());
    for (std::size_t y = 0; y < density.height(); ++y) {
        for (std::size_t x = 0; x < density.width(); ++x) {
            // Widened to 64 bits before the products with x and y below, which could outgrow a
            // narrower type.
            auto weight = std::int64_t{density.weight(x, y)};
            // Skipping here also keeps the superpixel out of the area, which thus counts only
            // superpixels of some weight.
            if (weight == 0)
                continue;
            std::size_t best = 0;
            double least = std::numeric_limits<double>::infinity();
            for (std::size_t i = 0; i < sites.size(); ++i) {
                // Distances are measured from the superpixel's centre, but the moments below use
                // the bare index x or y, without the half.
                double dx = double(x) + 0.5 - sites[i].x;
                double dy = double(y) + 0.5 - sites[i].y;
                // A larger weight draws superpixels in: a site at distance 3 with weight -4 has
                // the power 9 + 4 = 13 and loses to one at distance 3.5 with weight 0, which has
                // 12.25.
                double power = dx * dx + dy * dy - sites[i].weight;
                // Strictly less, so that the lowest index wins a tie; the tiled way has to settle
                // ties alike.
                if (power < least) {
                    least = power;
                    best = i;
                }
            }
            cells[best].mass += weight;
            cells[best].moment_x += weight * std::int64_t(x);
            cells[best].moment_y += weight * std::int64_t(y);
            ++cells[best].area;
        }
    }
    return cells;
}

// Each site draws x, y and its weight in that order from one sequence, so a seed fixes them all. A
// spread of 0 makes the weights equal, which leaves the plain nearest site.
std::vector<Site> random_sites(std::size_t count, double width, double height, double spread,
                               std::uint64_t seed) {
    std::vector<Site> sites;
    std::uint64_t state = seed;
    for (std::size_t i = 0; i < count; ++i) {
        double x = next_unit(state) * width;
        double y = next_unit(state) * height;
        sites.push_back({x, y, -next_unit(state) * spread});
    }
    return sites;
}

// The tiles, the candidates, the row envelopes and the runs give every
// cell the sums of the plain way, whatever the tile side, the factor, the
// weights and the holes in the density.
TEST(PowerCells, CellsMatchThePlainNearestSite) {
    struct Case {
        std::size_t width, height;
        unsigned factor;
        std::size_t sites;
        double spread;  // weights from -spread to 0
        std::size_t side;
        unsigned zero_every;
    };
    // Among the cases are a lone site, tiles of side 1, a tile side of 64, and weights down to
    // -200, at which a site can lose even its own position to another.
    const Case cases[] = {
        {40, 30, 1, 60, 0, 5, 0},  {40, 30, 1, 60, 30, 5, 4}, {23, 17, 3, 90, 10, 7, 3},
        {31, 9, 2, 5, 200, 3, 0},  {16, 16, 1, 1, 0, 4, 2},   {50, 20, 1, 300, 5, 1, 0},
        {12, 40, 2, 40, 0, 64, 0}, {45, 45, 1, 2, 0, 6, 0},
    };
    unsigned seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.width << "x" << c.height << " factor " << c.factor << " sites " << c.sites
                     << " spread " << c.spread << " side " << c.side);
        DensityGrid grid = make_density(
            test_images::noise_image(c.width, c.height, seed, c.zero_every), ToneLaw{}, 65535);
        SampledDensity density(grid, c.factor);
        RowSums row_sums(grid, c.factor);
        // The sites are spread over the density's width and height, not the image's, since
        // superpixels are the units of the search. The seed moves on only here, after the image of
        // the same case has used it.
        std::vector<Site> sites = random_sites(c.sites, double(density.width()),
                                               double(density.height()), c.spread, seed++);
        BucketGrid buckets(density.width(), density.height(), c.side);
        buckets.fill(sites);
        std::vector<std::uint8_t> dense = tiles_with_density(density, buckets);
        // The sums start at zero and are shared by all bands: a cell that reaches across several
        // bands gathers a part from each, so it is complete only after the last.
        std::vector<CellSums> cells(sites.size());
        TileScratch scratch;
        for (std::size_t band = 0; band < buckets.rows(); ++band) {
            add_band_cells(density, row_sums, buckets, dense, sites, band, scratch, cells.data());
        }
        std::vector<CellSums> plain = plain_cells(density, sites);
        for (std::size_t i = 0; i < sites.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(cells[i].mass, plain[i].mass);
            EXPECT_EQ(cells[i].moment_x, plain[i].moment_x);
            EXPECT_EQ(cells[i].moment_y, plain[i].moment_y);
            EXPECT_EQ(cells[i].area, plain[i].area);
        }
    }
}

}  // namespace
}  // namespace dravik::stippler
