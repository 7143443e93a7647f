#include "stippler/image/exif_orientation.h"
#include "stippler/image/image_decoding.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

// The image readers on any bytes: PNG through libpng, JPEG through
// libjpeg-turbo, told apart by their first bytes, and the Exif orientation
// parser on the same bytes as a segment. Every input must give either a
// fault or an image whose darkness holds width x height values in [0, 1],
// within the pixel limit, and nothing may crash, leak or read out of
// bounds (the fuzz build runs under ASan and UBSan). The limit is low so
// that large claimed sizes are refused as they are from a real header.

namespace {

constexpr std::uint64_t FUZZ_PIXEL_LIMIT = 1 << 20;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "image_fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int orientation = dravik::stippler::exif_orientation(data, size);
    if (orientation < 1 || orientation > 8) {
        fail("an orientation out of 1 to 8");
    }
    const dravik::stippler::ImageOutcome outcome =
        dravik::stippler::decode_image(std::span(data, size), FUZZ_PIXEL_LIMIT);
    if (!outcome.ok()) {
        if (!outcome.image.darkness.empty() && outcome.fault.empty()) {
            fail("a fault with an image");
        }
        return 0;
    }
    const dravik::stippler::DarknessImage& image = outcome.image;
    if (image.width == 0 || image.height == 0 || image.width * image.height > FUZZ_PIXEL_LIMIT ||
        image.darkness.size() != image.width * image.height) {
        fail("an image of the wrong size");
    }
    for (const float darkness : image.darkness) {
        if (!(darkness >= 0 && darkness <= 1)) {
            fail("a darkness out of [0, 1]");
        }
    }
    return 0;
}
