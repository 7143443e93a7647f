/*
 * Turns steps along a Hilbert curve into row-major pixel indices. hilbert_order walks the blocks
 * covering the image, takes each block's points from hilbert_point, shifts them to the block's
 * place and keeps those inside the image.
 */
#include "stippler/dots/hilbert_order.h"

#include <cassert>
#include <utility>

namespace dravik::stippler {

namespace {

// The point at distance d along the Hilbert curve of a side × side square
// (side a power of two).
void hilbert_point(std::size_t side, std::size_t d, std::size_t& x, std::size_t& y) {
    x = 0;
    y = 0;
    // Each pass reads two bits of d, lowest first, and doubles the square. With side 2, d = 0, 1,
    // 2, 3 gives (0,0), (0,1), (1,1), (1,0).
    for (std::size_t s = 1; s < side; s *= 2) {
        std::size_t rx = 1 & (d / 2);
        std::size_t ry = 1 & (d ^ rx);
        if (ry == 0) {
            // x and y are both below s here, so the unsigned subtractions cannot wrap.
            if (rx == 1) {
                x = s - 1 - x;
                y = s - 1 - y;
            }
            std::swap(x, y);
        }
        x += s * rx;
        y += s * ry;
        d /= 4;
    }
}

}  // namespace

std::vector<std::uint32_t> hilbert_order(std::size_t width, std::size_t height) {
    assert(width * height <= std::size_t{UINT32_MAX});
    std::vector<std::uint32_t> order;
    order.reserve(width * height);
    // Rounded up, so a partial block still counts: width 100 gives 2 columns.
    std::size_t block_columns = (width + HILBERT_BLOCK - 1) / HILBERT_BLOCK;
    std::size_t block_rows = (height + HILBERT_BLOCK - 1) / HILBERT_BLOCK;
    for (std::size_t row = 0; row < block_rows; ++row) {
        for (std::size_t k = 0; k < block_columns; ++k) {
            std::size_t column = row % 2 == 0 ? k : block_columns - 1 - k;
            for (std::size_t d = 0; d < HILBERT_BLOCK * HILBERT_BLOCK; ++d) {
                std::size_t x = 0;
                std::size_t y = 0;
                hilbert_point(HILBERT_BLOCK, d, x, y);
                x += column * HILBERT_BLOCK;
                y += row * HILBERT_BLOCK;
                // Blocks at the right and bottom edges may overhang the image.
                if (x < width && y < height) {
                    order.push_back(static_cast<std::uint32_t>(y * width + x));
                }
            }
        }
    }
    return order;
}

}  // namespace dravik::stippler
