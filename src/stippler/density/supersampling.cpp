/*
 * Picks how finely to split pixels and maps superpixel columns back to pixel columns.
 */
#include "stippler/density/supersampling.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace dravik::stippler {

unsigned supersample_factor(std::size_t width, std::size_t height, std::size_t positive_pixels,
                            std::size_t dots) {
    std::size_t pixels = width * height;
    if (pixels == 0 || positive_pixels == 0) {
        return 1;
    }
    // For 1000 x 1000 pixels, all positive, and 20000 dots, sqrt(1.28) rounds up to 2, while room
    // is 11.
    double wanted =
        std::ceil(std::sqrt(double(CELL_SUPERPIXELS) * double(dots) / double(positive_pixels)));
    double room = std::floor(std::sqrt(double(SUPERPIXEL_LIMIT) / double(pixels)));
    // The 1.0 is applied last, as room is 0 for an image of more pixels than SUPERPIXEL_LIMIT.
    return static_cast<unsigned>(std::max(1.0, std::min(wanted, room)));
}

SampledDensity::SampledDensity(const DensityGrid& grid, unsigned factor)
    : grid_(&grid), factor_(factor), width_(grid.width * factor), height_(grid.height * factor) {
    assert(factor >= 1);
    columns_.resize(width_);
    for (std::size_t x = 0; x < width_; ++x) {
        columns_[x] = static_cast<std::uint32_t>(x / factor);
    }
}

}  // namespace dravik::stippler
