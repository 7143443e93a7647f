/*
 * Turns an image by filling a second one pixel by pixel. oriented sets the new size, then asks
 * source_of where each shown pixel lies in the stored image, so every target pixel is written
 * exactly once.
 */
#include "stippler/image/orientation.h"

#include <utility>

namespace dravik::stippler {

namespace {

struct SourcePixel {
    std::size_t column;
    std::size_t row;
};

// Where the shown pixel (x, y) comes from in the stored image of the given
// width and height.
SourcePixel source_of(int orientation, std::size_t x, std::size_t y, std::size_t width,
                      std::size_t height) {
    switch (orientation) {
        case 2:
            return {width - 1 - x, y};
        case 3:
            return {width - 1 - x, height - 1 - y};
        case 4:
            return {x, height - 1 - y};
        case 5:
            return {y, x};
        case 6:
            // In a stored image 3 wide and 2 high, shown (0, 0) comes from column 0, row 1: the
            // bottom left corner moves to the top left.
            return {y, height - 1 - x};
        case 7:
            return {width - 1 - y, height - 1 - x};
        default:  // 8
            return {width - 1 - y, x};
    }
}

}  // namespace

DarknessImage oriented(DarknessImage image, int orientation) {
    if (orientation < 2 || orientation > 8) {
        return image;
    }
    DarknessImage shown;
    // With the sides swapped, x stays below the stored height and y below the stored width, so the
    // unsigned subtractions in source_of cannot wrap.
    const bool swaps = orientation >= 5;
    shown.width = swaps ? image.height : image.width;
    shown.height = swaps ? image.width : image.height;
    shown.darkness.resize(image.darkness.size());
    for (std::size_t y = 0; y < shown.height; ++y) {
        for (std::size_t x = 0; x < shown.width; ++x) {
            const SourcePixel from = source_of(orientation, x, y, image.width, image.height);
            shown.darkness[y * shown.width + x] =
                image.darkness[from.row * image.width + from.column];
        }
    }
    return shown;
}

}  // namespace dravik::stippler
