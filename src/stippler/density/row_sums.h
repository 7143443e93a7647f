#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "stippler/density/tone_density.h"

namespace dravik::stippler {

// The sums of a run of superpixels along one row.
struct RunSums {
    std::int64_t mass = 0;      // their weights
    std::int64_t moment_x = 0;  // weight times superpixel column
    std::int64_t area = 0;      // how many have some weight
};

// Running sums along each row of the density, so that any run of
// superpixels (`factor` a pixel, each with its pixel's weight) is summed in
// a few steps however long it is.
class RowSums {
  public:
    RowSums(const DensityGrid& grid, unsigned factor);

    // The sums of superpixel columns [begin, end) of superpixel row `row`.
    [[nodiscard]] RunSums run(std::size_t row, std::size_t begin, std::size_t end) const;

  private:
    // Where the sums before pixel `column` of pixel row `row` are kept.
    [[nodiscard]] std::size_t at(std::size_t row, std::size_t column) const {
        return row * (width_ + 1) + column;
    }

    std::size_t width_;
    unsigned factor_;
    const std::uint32_t* weight_;
    // For each row, width + 1 sums of the pixels before each column: of the
    // weights, of weight times column, and of the pixels of some weight.
    std::vector<std::uint64_t> mass_;
    std::vector<std::uint64_t> moment_;
    std::vector<std::uint32_t> count_;
};

}  // namespace dravik::stippler
