#include "stippler/dots/stipple_dots.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "stippler/density/row_sums.h"
#include "stippler/density/supersampling.h"
#include "stippler/density/tone_density.h"
#include "stippler/dots/capacity_relaxation.h"
#include "stippler/dots/seeding.h"

namespace dravik::stippler {

namespace {

// The weight of full density: as fine as 16 bits, held low enough that no
// cell's moments can leave 63 bits (superpixels × weight × coordinate).
std::uint32_t weight_one_for(const DarknessImage& image, unsigned factor) {
    double superpixels = double(image.width) * double(image.height) * factor * factor;
    double coordinate = double(std::max(image.width, image.height)) * factor;
    double room = std::floor(double(std::numeric_limits<std::int64_t>::max()) / 2 /
                             (superpixels * coordinate));
    return static_cast<std::uint32_t>(std::clamp(room, 1.0, 65535.0));
}

// The pixel of some density nearest to pixel (x, y), searched ring by ring
// around it; of two as near, the first in rows, then columns.
std::size_t nearest_dense_pixel(const DensityGrid& grid, std::size_t x, std::size_t y) {
    std::size_t best = grid.weight.size();
    double best_distance = std::numeric_limits<double>::infinity();
    std::size_t widest = std::max(grid.width, grid.height);
    // Every pixel of ring r is at least r away.
    for (std::size_t ring = 1; ring <= widest && double(ring) * double(ring) <= best_distance;
         ++ring) {
        std::size_t x0 = x >= ring ? x - ring : 0;
        std::size_t y0 = y >= ring ? y - ring : 0;
        std::size_t x1 = std::min(x + ring, grid.width - 1);
        std::size_t y1 = std::min(y + ring, grid.height - 1);
        for (std::size_t py = y0; py <= y1; ++py) {
            bool edge_row = py + ring == y || py == y + ring;
            std::size_t step = edge_row || x1 == x0 ? 1 : x1 - x0;
            for (std::size_t px = x0; px <= x1; px += step) {
                bool on_ring = edge_row || px + ring == x || px == x + ring;
                if (!on_ring || grid.weight[py * grid.width + px] == 0) {
                    continue;
                }
                double dx = double(px) - double(x);
                double dy = double(py) - double(y);
                double distance = dx * dx + dy * dy;
                if (distance < best_distance ||
                    (distance == best_distance && py * grid.width + px < best)) {
                    best_distance = distance;
                    best = py * grid.width + px;
                }
            }
        }
    }
    assert(best < grid.weight.size());
    return best;
}

// The dots in pixels, each moved off a pixel of no density to the centre of
// the nearest one of some density, with the image's darkness there.
std::vector<Dot> place_dots(const std::vector<Site>& sites, const DensityGrid& grid,
                            const DarknessImage& image, unsigned factor) {
    std::vector<Dot> dots;
    dots.reserve(sites.size());
    for (const Site& site : sites) {
        double x = std::clamp(site.x / factor, 0.0, double(image.width));
        double y = std::clamp(site.y / factor, 0.0, double(image.height));
        auto px = std::min(static_cast<std::size_t>(x), image.width - 1);
        auto py = std::min(static_cast<std::size_t>(y), image.height - 1);
        std::size_t pixel = py * image.width + px;
        if (grid.weight[pixel] == 0) {
            pixel = nearest_dense_pixel(grid, px, py);
            std::size_t row = pixel / image.width;
            x = double(pixel % image.width) + 0.5;
            y = double(row) + 0.5;
        }
        dots.push_back({x, y, double(image.darkness[pixel])});
    }
    return dots;
}

}  // namespace

StippleResult stipple_dots(const DarknessImage& image, const StippleSettings& settings,
                           ProgressListener* listener) {
    assert(image.darkness.size() == image.width * image.height);
    assert(settings.dots <= MAX_DOTS);
    StippleResult result;
    // Which pixels have density does not depend on the weight's scale.
    DensityGrid grid = make_density(image, settings.tone, 1);
    if (grid.positive_pixels == 0) {
        result.outcome = StippleOutcome::NO_DARK_PIXEL;
        return result;
    }
    if (settings.dots == 0) {
        return result;
    }
    unsigned factor =
        supersample_factor(image.width, image.height, grid.positive_pixels, settings.dots);
    grid = make_density(image, settings.tone, weight_one_for(image, factor));
    std::vector<Site> sites = seed_sites(grid, factor, settings.dots, settings.seed);
    SampledDensity density(grid, factor);
    if (settings.iterations > 0) {
        RowSums row_sums(grid, factor);
        relax_sites(density, row_sums, sites, settings, listener);
    }
    result.dots = place_dots(sites, grid, image, factor);
    return result;
}

}  // namespace dravik::stippler
