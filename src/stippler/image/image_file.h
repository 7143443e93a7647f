#pragma once

#include "stippler/image/image_outcome.h"

#include <cstdint>
#include <string>

namespace dravik::stippler {

// Reads the image file at `path` whole and decodes it (image_decoding.h).
// A fault names the file: "photo.png: truncated PNG data", "photo.png:
// No such file or directory", "photo.png: an empty file", "photo: Is a
// directory".
ImageOutcome read_image_file(const std::string& path, std::uint64_t pixel_limit);

}  // namespace dravik::stippler
