#pragma once

#include <cstddef>

#include "stippler/density/darkness_image.h"

namespace dravik::stippler::test_images {

// Every pixel of one darkness.
DarknessImage flat_image(std::size_t width, std::size_t height, float darkness);

// Darkness from 0 at the left edge to 1 at the right, pixel centres sampled.
DarknessImage ramp_image(std::size_t width, std::size_t height);

// Darkness of the splitmix64 sequence from `seed`, a pixel in `zero_every`
// (if not 0) left white.
DarknessImage noise_image(std::size_t width, std::size_t height, unsigned seed,
                          unsigned zero_every);

}  // namespace dravik::stippler::test_images
