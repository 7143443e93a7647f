#pragma once

#include <cstdint>

namespace dravik::stippler {

// A dot as the cells see it, in superpixels: the centre of superpixel (i, j)
// is (i + 0.5, j + 0.5). A superpixel belongs to the site of the least power
// distance, its squared distance less the site's weight. Weights are never
// above 0, so the power distance is never less than the squared distance.
struct Site {
    double x = 0;
    double y = 0;
    double weight = 0;
};

// The sums of one cell over its superpixels of some density, exact whole
// numbers: the same in any order of adding.
struct CellSums {
    std::int64_t mass = 0;      // the weights
    std::int64_t moment_x = 0;  // weight times column
    std::int64_t moment_y = 0;  // weight times row
    std::int64_t area = 0;      // the superpixels of some density
};

}  // namespace dravik::stippler
