#include "stippler/image/pixel_limit.h"

namespace dravik::stippler {

std::optional<std::string> pixel_limit_fault(std::uint64_t width, std::uint64_t height,
                                             std::uint64_t limit) {
    if (width == 0 || height == 0) {
        return "an image of no pixel";
    }
    // Both sides are below 2^32 in either format, so the product fits.
    if (width * height > limit) {
        return std::to_string(width) + " x " + std::to_string(height) +
               " pixels, more than the limit of " + std::to_string(limit) + " (see --max-pixels)";
    }
    return std::nullopt;
}

}  // namespace dravik::stippler
