#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "stippler/density/darkness_image.h"
#include "stippler/dots/stipple_dots.h"

namespace dravik::stippler {

// The dot density of every pixel as a whole number, so that the cells' sums
// are exact and come out the same in any order: 0 where no dot may go, and
// from 1 up to `weight_one` (full density) elsewhere.
struct DensityGrid {
    std::size_t width = 0;
    std::size_t height = 0;
    std::vector<std::uint32_t> weight;  // width * height, row by row
    std::uint32_t weight_one = 0;
    std::size_t positive_pixels = 0;  // pixels whose weight is not 0
};

// The tone value of a darkness: the darkness itself, or with `invert` its
// lightness.
double tone_value(double darkness, const ToneLaw& tone);

// The density (0..1) that the tone law gives a pixel of this darkness: the
// tone value to the power gamma, and 0 where 1 - tone value is at least the
// white level.
double tone_density(double darkness, const ToneLaw& tone);

// The image's densities as weights of 1..weight_one; a pixel of some density
// never rounds to 0.
DensityGrid make_density(const DarknessImage& image, const ToneLaw& tone, std::uint32_t weight_one);

}  // namespace dravik::stippler
