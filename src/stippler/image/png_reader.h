#pragma once

#include "stippler/image/image_outcome.h"

#include <cstdint>
#include <span>

namespace dravik::stippler {

// Reads a whole PNG file held in memory through libpng: grey, grey with
// alpha, RGB, RGBA and palette images (with or without tRNS), 1 to 16 bits,
// interlaced or not. Its size is checked against `pixel_limit` from the
// header, before anything is allocated for the pixels. Faults: "truncated
// PNG data", or "corrupt PNG data (" libpng's reason ")"; libpng's
// warnings are not shown.
ImageOutcome read_png(std::span<const unsigned char> bytes, std::uint64_t pixel_limit);

}  // namespace dravik::stippler
