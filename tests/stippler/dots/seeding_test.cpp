/*
 * Draws 500 sites from a noise grid at two factors, maps each back to its grid cell and asks that
 * the cell have weight, then repeats the draw with the same seed and with another.
 */
#include "stippler/dots/seeding.h"

#include <gtest/gtest.h>

#include <cstring>

#include "stippler/support/test_images.h"

namespace dravik::stippler {
namespace {

TEST(Seeding, DrawsTheCountOnPixelsOfSomeDensityTheSameForTheSameSeed) {
    DensityGrid grid = make_density(test_images::noise_image(20, 10, 3, 2), ToneLaw{}, 65535);
    for (unsigned factor : {1U, 3U}) {
        SCOPED_TRACE(factor);
        std::vector<Site> sites = seed_sites(grid, factor, 500, 7);
        ASSERT_EQ(sites.size(), 500U);
        for (const Site& site : sites) {
            // Sites lie on the grid enlarged by factor, so the division leads back to the cell: at
            // factor 3, x = 31.5 falls in column 10.
            auto x = static_cast<std::size_t>(site.x / factor);
            auto y = static_cast<std::size_t>(site.y / factor);
            ASSERT_LT(x, grid.width);
            ASSERT_LT(y, grid.height);
            EXPECT_NE(grid.weight[y * grid.width + x], 0U);
        }
        std::vector<Site> again = seed_sites(grid, factor, 500, 7);
        std::vector<Site> other = seed_sites(grid, factor, 500, 8);
        EXPECT_EQ(0, std::memcmp(sites.data(), again.data(), sites.size() * sizeof(Site)));
        EXPECT_NE(0, std::memcmp(sites.data(), other.data(), sites.size() * sizeof(Site)));
    }
}

}  // namespace
}  // namespace dravik::stippler
