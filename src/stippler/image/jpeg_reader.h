#pragma once

#include "stippler/image/image_outcome.h"

#include <cstdint>
#include <span>

namespace dravik::stippler {

// Reads a whole JPEG file held in memory through libjpeg-turbo: grey, YCbCr
// or RGB, and CMYK or YCCK (inverted as Adobe writes it when an Adobe
// marker is there), baseline or progressive; then turns the picture as its
// Exif orientation says. Its size is checked against `pixel_limit` from
// the header, before anything is allocated for the pixels; a file of more
// than MOST_JPEG_SCANS scans is refused, so that no file takes long. A
// file that ends early is "truncated JPEG data"; a warning that the data
// is corrupt (a bad code, a marker in the data) is a fault as an error
// is: "corrupt JPEG data (" the library's reason ")". Other warnings are
// not shown.
ImageOutcome read_jpeg(std::span<const unsigned char> bytes, std::uint64_t pixel_limit);

constexpr int MOST_JPEG_SCANS = 1000;

}  // namespace dravik::stippler
