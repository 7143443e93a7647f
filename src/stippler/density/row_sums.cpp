/*
 * Builds prefix sums along each pixel row once, then answers a run of superpixels from them. The
 * constructor fills three tables; run() cuts its range into a partial pixel at each end, summed
 * directly, and the whole pixels between, taken as a difference of two table entries. The object
 * keeps a pointer into the grid's weights, so the grid must outlive it with its weights unmoved.
 */
#include "stippler/density/row_sums.h"

#include <cassert>

namespace dravik::stippler {

RowSums::RowSums(const DensityGrid& grid, unsigned factor)
    : width_(grid.width), factor_(factor), weight_(grid.weight.data()) {
    // One entry more than the pixels of a row: entry 0 stays at the zero that resize gives it and
    // starts each row's sums afresh.
    std::size_t entries = (grid.width + 1) * grid.height;
    mass_.resize(entries);
    moment_.resize(entries);
    count_.resize(entries);
    for (std::size_t row = 0; row < grid.height; ++row) {
        const std::uint32_t* weights = weight_ + row * width_;
        for (std::size_t column = 0; column < width_; ++column) {
            std::uint64_t weight = weights[column];
            mass_[at(row, column + 1)] = mass_[at(row, column)] + weight;
            moment_[at(row, column + 1)] = moment_[at(row, column)] + weight * column;
            count_[at(row, column + 1)] = count_[at(row, column)] + (weight != 0 ? 1 : 0);
        }
    }
}

RunSums RowSums::run(std::size_t row, std::size_t begin, std::size_t end) const {
    assert(begin <= end && end <= width_ * factor_);
    RunSums sums;
    if (begin == end) {
        return sums;
    }
    std::size_t pixel_row = row / factor_;
    const std::uint32_t* weights = weight_ + pixel_row * width_;
    auto add_part = [&](std::size_t pixel, std::size_t from, std::size_t to) {
        // Superpixels [from, to) of one pixel: their columns add up to
        // (from + to - 1) * count / 2.
        auto weight = std::int64_t{weights[pixel]};
        if (weight == 0 || from == to) {
            return;
        }
        auto count = std::int64_t(to - from);
        sums.mass += weight * count;
        sums.moment_x += weight * (std::int64_t(from + to - 1) * count / 2);
        sums.area += count;
    };
    std::size_t first = begin / factor_;
    std::size_t last = (end - 1) / factor_;
    // Within a single pixel the two end parts below would overlap and count too much.
    if (first == last) {
        add_part(first, begin, end);
        return sums;
    }
    add_part(first, begin, (first + 1) * factor_);
    add_part(last, last * factor_, end);
    // Whole pixels first + 1 .. last - 1: each adds weight * factor to the
    // mass and weight * (factor^2 * pixel + factor * (factor - 1) / 2) to
    // the moment.
    auto mass = std::int64_t(mass_[at(pixel_row, last)] - mass_[at(pixel_row, first + 1)]);
    auto moment = std::int64_t(moment_[at(pixel_row, last)] - moment_[at(pixel_row, first + 1)]);
    auto count = std::int64_t(count_[at(pixel_row, last)] - count_[at(pixel_row, first + 1)]);
    auto f = std::int64_t{factor_};
    sums.mass += mass * f;
    // With factor 2 and weights 3, 0, 5, 2, the run [1, 7) has pixels 1 and 2 whole: mass 5 and
    // moment 10 give 10 * 4 + 5 * 1 = 45, which is 5 * (4 + 5).
    sums.moment_x += moment * f * f + mass * (f * (f - 1) / 2);
    sums.area += count * f;
    return sums;
}

}  // namespace dravik::stippler
