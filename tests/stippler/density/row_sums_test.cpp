/*
 * Checks that RowSums gives, for a half-open run of superpixels, exactly the sums got by adding
 * their weights one at a time, with both sides built from the same density grid at the same
 * factor.
 */
#include "stippler/density/row_sums.h"

#include <gtest/gtest.h>

#include "stippler/density/supersampling.h"
#include "stippler/support/test_images.h"

namespace dravik::stippler {
namespace {

// Every run of every row against the superpixels added one by one.
TEST(RowSums, RunsMatchTheSuperpixelsOneByOne) {
    DensityGrid grid = make_density(test_images::noise_image(7, 3, 5, 3), ToneLaw{}, 65535);
    for (unsigned factor : {1U, 2U, 3U}) {
        SampledDensity density(grid, factor);
        RowSums sums(grid, factor);
        for (std::size_t y = 0; y < density.height(); ++y) {
            for (std::size_t begin = 0; begin <= density.width(); ++begin) {
                RunSums plain;
                for (std::size_t end = begin; end <= density.width(); ++end) {
                    SCOPED_TRACE(::testing::Message() << "factor " << factor << " row " << y << " ["
                                                      << begin << ", " << end << ")");
                    RunSums run = sums.run(y, begin, end);
                    EXPECT_EQ(run.mass, plain.mass);
                    EXPECT_EQ(run.moment_x, plain.moment_x);
                    EXPECT_EQ(run.area, plain.area);
                    // The comparison comes before the adding, so the first run is empty and must
                    // be all zeros. The run up to the row's end is compared too before the loop
                    // stops here, as there is no superpixel at x = width.
                    if (end == density.width())
                        break;
                    auto weight = std::int64_t{density.weight(end, y)};
                    plain.mass += weight;
                    plain.moment_x += weight * std::int64_t(end);
                    plain.area += weight != 0 ? 1 : 0;
                }
            }
        }
    }
}

}  // namespace
}  // namespace dravik::stippler
