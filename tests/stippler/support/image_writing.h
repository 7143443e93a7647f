#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Tiny PNG and JPEG files written with libpng and libjpeg-turbo, for the
// readers' tests and the fuzzer's seeds.

struct PngPicture {
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    int colour_type = 0;  // PNG_COLOR_TYPE_GRAY, _RGB, _PALETTE, _GRAY_ALPHA, _RGB_ALPHA
    int bit_depth = 8;    // 1, 2, 4, 8 or 16
    bool interlaced = false;
    // The samples row by row, each channel of each pixel one value below
    // 2^bit_depth; for a palette image the indexes.
    std::vector<std::uint16_t> samples;
    std::vector<std::uint8_t> palette;        // RGB triples
    std::vector<std::uint8_t> palette_alpha;  // tRNS of a palette image
};

std::string png_file(const PngPicture& picture);

struct JpegPicture {
    std::uint32_t width = 8;
    std::uint32_t height = 8;
    int components = 1;  // 1 grey, 3 RGB, 4 CMYK (written with Adobe's inverted inks)
    bool progressive = false;
    std::vector<std::uint8_t> samples;  // row by row, `components` a pixel
    int exif_orientation = 0;           // 1 to 8: an Exif segment with that tag; 0: none
};

std::string jpeg_file(const JpegPicture& picture);

// The Exif segment's data (after its length) that holds the orientation
// tag, in little-endian ("II") or big-endian ("MM") TIFF order.
std::string exif_segment(int orientation, bool big_end_first);

// A PNG of which only the signature and IHDR are true: the header claims
// width x height pixels of 8-bit grey, and no image data follows.
std::string png_header_only(std::uint32_t width, std::uint32_t height);
