/*
 * Chooses a reader by comparing the leading bytes with two fixed marks, then hands it the whole
 * span and the pixel limit and returns its outcome unchanged.
 */
#include "stippler/image/image_decoding.h"

#include "stippler/image/jpeg_reader.h"
#include "stippler/image/png_reader.h"

#include <algorithm>
#include <array>

namespace dravik::stippler {

namespace {

constexpr std::array<unsigned char, 8> PNG_SIGNATURE = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1A, '\n'};
constexpr std::array<unsigned char, 3> JPEG_START = {0xFF, 0xD8, 0xFF};

template <std::size_t N>
bool starts_with(std::span<const unsigned char> bytes, const std::array<unsigned char, N>& mark) {
    // The size test must come first, as std::equal reads N bytes from bytes.begin(); shorter
    // input, even empty, just does not match.
    return bytes.size() >= N && std::equal(mark.begin(), mark.end(), bytes.begin());
}

}  // namespace

ImageOutcome decode_image(std::span<const unsigned char> bytes, std::uint64_t pixel_limit) {
    if (starts_with(bytes, PNG_SIGNATURE)) {
        return read_png(bytes, pixel_limit);
    }
    if (starts_with(bytes, JPEG_START)) {
        return read_jpeg(bytes, pixel_limit);
    }
    return image_fault("not a PNG or JPEG image");
}

}  // namespace dravik::stippler
