#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "stippler/density/tone_density.h"
#include "stippler/voronoi/site.h"

namespace dravik::stippler {

// `count` sites drawn with the density, in superpixels of `factor` a pixel:
// the pixels' weights laid end to end in the Hilbert order
// (hilbert_order.h) and cut into `count` equal parts, one site at a random
// spot of each part, at an even spot inside its pixel. Any stretch of the
// order so gets its share of the sites to within one. The same seed gives
// the same sites. The grid must have some density and count be above 0.
std::vector<Site> seed_sites(const DensityGrid& grid, unsigned factor, std::size_t count,
                             std::uint64_t seed);

}  // namespace dravik::stippler
