#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "stippler/voronoi/site.h"

namespace dravik::stippler {

// Square tiles of `side` superpixels over the sampled grid, each with the
// sites that stand in it: the bucket grid through which a superpixel finds
// its nearest site.
class BucketGrid {
  public:
    BucketGrid(std::size_t width, std::size_t height, std::size_t side);

    // Sorts the sites into the tiles, in the order of their indices.
    void fill(const std::vector<Site>& sites);

    [[nodiscard]] std::size_t side() const {
        return side_;
    }
    [[nodiscard]] std::size_t columns() const {
        return columns_;
    }
    [[nodiscard]] std::size_t rows() const {
        return rows_;
    }
    // The indices of the sites of tile (column, row): [begin, end).
    [[nodiscard]] const std::uint32_t* begin(std::size_t column, std::size_t row) const {
        return order_.data() + starts_[row * columns_ + column];
    }
    [[nodiscard]] const std::uint32_t* end(std::size_t column, std::size_t row) const {
        return order_.data() + starts_[row * columns_ + column + 1];
    }

  private:
    [[nodiscard]] std::size_t tile_of(const Site& site) const;

    std::size_t side_;
    std::size_t columns_;
    std::size_t rows_;
    std::vector<std::uint32_t> starts_;  // columns * rows + 1 offsets into order_
    std::vector<std::uint32_t> order_;   // site indices, tile after tile
};

}  // namespace dravik::stippler
