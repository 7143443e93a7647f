#pragma once

#include "stippler/image/image_outcome.h"

#include <cstdint>
#include <span>

namespace dravik::stippler {

// Reads an image held in memory, its format told by its first bytes, not
// by any name: PNG's signature, or JPEG's start of image and a marker.
// Anything else is "not a PNG or JPEG image".
ImageOutcome decode_image(std::span<const unsigned char> bytes, std::uint64_t pixel_limit);

}  // namespace dravik::stippler
