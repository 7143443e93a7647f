#include "stippler/dots/capacity_relaxation.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>

#include "stippler/dots/band_threads.h"
#include "stippler/voronoi/bucket_grid.h"
#include "stippler/voronoi/power_cells.h"

namespace dravik::stippler {

namespace {

// How many sites a tile of the bucket grid holds on average.
constexpr double SITES_PER_TILE = 4.0;
// A site's mass grows by about 1.7 times the density for each unit its
// weight rises (the six sides of a hexagonal cell); the weights take this
// share of the step that would even the masses out.
constexpr double WEIGHT_STEP = 0.5 / 1.7;

std::size_t tile_side(const SampledDensity& density, std::size_t sites) {
    double area = double(density.width()) * double(density.height()) / double(sites);
    double side = std::round(std::sqrt(SITES_PER_TILE * area));
    return static_cast<std::size_t>(std::clamp(side, 4.0, 512.0));
}

// Each thread's cell sums, added up site by site: whole numbers, so the
// order of the threads does not matter.
void add_up(const std::vector<std::vector<CellSums>>& parts, std::vector<CellSums>& total) {
    for (std::size_t i = 0; i < total.size(); ++i) {
        CellSums sum;
        for (const std::vector<CellSums>& part : parts) {
            sum.mass += part[i].mass;
            sum.moment_x += part[i].moment_x;
            sum.moment_y += part[i].moment_y;
            sum.area += part[i].area;
        }
        total[i] = sum;
    }
}

// Moves each site with mass to its centroid and, for CAPACITY, steps its
// weight toward the mean mass. Returns the mean movement in superpixels.
double move_sites(const std::vector<CellSums>& cells, Relaxation method, double density_mean,
                  std::vector<Site>& sites) {
    std::int64_t total_mass = 0;
    for (const CellSums& cell : cells) {
        total_mass += cell.mass;
    }
    double share = double(total_mass) / double(sites.size());
    double movement = 0;
    double highest = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < sites.size(); ++i) {
        const CellSums& cell = cells[i];
        Site& site = sites[i];
        if (cell.mass > 0) {
            double x = double(cell.moment_x) / double(cell.mass) + 0.5;
            double y = double(cell.moment_y) / double(cell.mass) + 0.5;
            movement += std::hypot(x - site.x, y - site.y);
            site.x = x;
            site.y = y;
        }
        if (method == Relaxation::CAPACITY) {
            double density = cell.area > 0 ? double(cell.mass) / double(cell.area) : density_mean;
            site.weight += WEIGHT_STEP * (share - double(cell.mass)) / density;
        }
        highest = std::max(highest, site.weight);
    }
    // Power cells do not change when every weight moves alike: keep the
    // highest at 0.
    for (Site& site : sites) {
        site.weight -= highest;
    }
    return movement / double(sites.size());
}

}  // namespace

void relax_sites(const SampledDensity& density, const RowSums& row_sums, std::vector<Site>& sites,
                 const StippleSettings& settings, ProgressListener* listener) {
    assert(!sites.empty());
    auto started = std::chrono::steady_clock::now();
    unsigned threads = std::clamp(settings.threads, 1U, MAX_THREADS);
    BucketGrid grid(density.width(), density.height(), tile_side(density, sites.size()));
    std::vector<std::uint8_t> dense_tiles = tiles_with_density(density, grid);
    std::vector<std::vector<CellSums>> parts(threads);
    std::vector<TileScratch> scratch(threads);
    std::vector<CellSums> cells(sites.size());
    double density_mean = 0;
    for (unsigned iteration = 1; iteration <= settings.iterations; ++iteration) {
        grid.fill(sites);
        for (std::vector<CellSums>& part : parts) {
            part.assign(sites.size(), CellSums{});
        }
        run_bands(threads, grid.rows(), [&](std::size_t band, unsigned slot) {
            add_band_cells(density, row_sums, grid, dense_tiles, sites, band, scratch[slot],
                           parts[slot].data());
        });
        add_up(parts, cells);
        if (iteration == 1) {
            std::int64_t mass = 0;
            std::int64_t area = 0;
            for (const CellSums& cell : cells) {
                mass += cell.mass;
                area += cell.area;
            }
            density_mean = double(mass) / double(std::max<std::int64_t>(area, 1));
        }
        double movement =
            move_sites(cells, settings.method, density_mean, sites) / double(density.factor());
        if (listener != nullptr) {
            std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
            double left = elapsed.count() / iteration * (settings.iterations - iteration);
            listener->report({iteration, settings.iterations, movement, left});
        }
        if (movement < settings.settled_movement) {
            break;
        }
    }
}

}  // namespace dravik::stippler
