#pragma once

#include <cstddef>
#include <vector>

#include "stippler/density/row_sums.h"
#include "stippler/density/supersampling.h"
#include "stippler/dots/stipple_dots.h"
#include "stippler/voronoi/site.h"

namespace dravik::stippler {

// Moves the sites, iteration after iteration, to the weighted centroids of
// their cells on the sampled grid, until they move less than the settings'
// settled movement or the iterations are done. With Relaxation::CAPACITY the
// cells are power cells whose weights are nudged each iteration toward an
// equal share of the density for every site; with LLOYD they are Voronoi
// cells. The result is the same for every thread count. Reports to the
// listener (may be null) after each iteration.
void relax_sites(const SampledDensity& density, const RowSums& row_sums, std::vector<Site>& sites,
                 const StippleSettings& settings, ProgressListener* listener);

}  // namespace dravik::stippler
