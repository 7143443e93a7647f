#pragma once

#include <cstddef>

namespace dravik::stippler {

// The orientation tag (0x0112) of a JPEG's APP1 Exif segment: how the
// stored rows must be turned to show the picture upright, 1 (as stored) to
// 8, as TIFF numbers them. `segment` is the segment's data after its
// length: "Exif\0\0", then a TIFF header and its first directory. Every
// offset is checked against the segment's size; a segment that is not
// Exif, is cut short or has no valid tag gives 1.
int exif_orientation(const unsigned char* segment, std::size_t size);

}  // namespace dravik::stippler
