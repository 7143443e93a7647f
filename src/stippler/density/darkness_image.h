#pragma once

#include <cstddef>
#include <vector>

namespace dravik::stippler {

// A picture as the stippler sees it: how dark each pixel is, 0 for white
// and 1 for black, row by row from the top left corner.
struct DarknessImage {
    std::size_t width = 0;
    std::size_t height = 0;
    std::vector<float> darkness;  // width * height values in [0, 1]
};

}  // namespace dravik::stippler
