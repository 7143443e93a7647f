#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "stippler/density/tone_density.h"

namespace dravik::stippler {

// How many superpixels a cell should hold on average at the least, so that
// the cells computed on the grid stay close to the true ones.
inline constexpr std::size_t CELL_SUPERPIXELS = 64;
// The most superpixels a run works on, whatever the image and the count.
inline constexpr std::size_t SUPERPIXEL_LIMIT = std::size_t{1} << 27;

// The number of superpixels across a pixel (1 for none): the least factor
// that gives each of `dots` cells CELL_SUPERPIXELS superpixels of some
// density on average, held to SUPERPIXEL_LIMIT superpixels in all.
unsigned supersample_factor(std::size_t width, std::size_t height, std::size_t positive_pixels,
                            std::size_t dots);

// The density on a grid `factor` times finer than the image's: every
// superpixel takes its pixel's weight.
class SampledDensity {
  public:
    SampledDensity(const DensityGrid& grid, unsigned factor);

    [[nodiscard]] std::size_t width() const {
        return width_;
    }
    [[nodiscard]] std::size_t height() const {
        return height_;
    }
    [[nodiscard]] unsigned factor() const {
        return factor_;
    }
    [[nodiscard]] std::uint32_t weight_one() const {
        return grid_->weight_one;
    }
    // The weights of the superpixels of row `y`, read through column().
    [[nodiscard]] const std::uint32_t* row(std::size_t y) const {
        return grid_->weight.data() + (y / factor_) * grid_->width;
    }
    // The image column of superpixel column `x`.
    [[nodiscard]] std::uint32_t column(std::size_t x) const {
        return columns_[x];
    }
    [[nodiscard]] std::uint32_t weight(std::size_t x, std::size_t y) const {
        return row(y)[column(x)];
    }

  private:
    const DensityGrid* grid_;
    unsigned factor_;
    std::size_t width_;
    std::size_t height_;
    std::vector<std::uint32_t> columns_;
};

}  // namespace dravik::stippler
