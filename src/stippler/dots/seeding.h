#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "stippler/density/tone_density.h"
#include "stippler/voronoi/site.h"

namespace dravik::stippler {

// `count` sites drawn with the density: each falls in a pixel with chance in
// proportion to its weight, at an even spot inside it, in superpixels of
// `factor` a pixel. The same seed gives the same sites; they come in the
// order of the pixels. The grid must have some density.
std::vector<Site> seed_sites(const DensityGrid& grid, unsigned factor, std::size_t count,
                             std::uint64_t seed);

}  // namespace dravik::stippler
