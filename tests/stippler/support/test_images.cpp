/*
 * Makes synthetic darkness images, stored row by row. The ramp and the noise both start from a
 * flat image of the right size and then overwrite every pixel.
 */
#include "stippler/support/test_images.h"

#include <cstdint>

#include "stippler/dots/random_sequence.h"

namespace dravik::stippler::test_images {

DarknessImage flat_image(std::size_t width, std::size_t height, float darkness) {
    return {width, height, std::vector<float>(width * height, darkness)};
}

DarknessImage ramp_image(std::size_t width, std::size_t height) {
    DarknessImage image = flat_image(width, height, 0);
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            // Four columns give 0.125, 0.375, 0.625 and 0.875, so neither 0 nor 1 itself occurs.
            image.darkness[y * width + x] = float((double(x) + 0.5) / double(width));
        }
    }
    return image;
}

DarknessImage noise_image(std::size_t width, std::size_t height, unsigned seed,
                          unsigned zero_every) {
    DarknessImage image = flat_image(width, height, 0);
    std::uint64_t state = seed;
    for (float& darkness : image.darkness) {
        std::uint64_t value = next_random(state);
        // The test for 0 comes first, as a remainder by 0 is undefined. The darkness is a further
        // draw, not the value tested here.
        bool white = zero_every != 0 && value % zero_every == 0;
        darkness = white ? 0.0F : float(next_unit(state));
    }
    return image;
}

}  // namespace dravik::stippler::test_images
