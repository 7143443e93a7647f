// The PNG reader on tiny pictures of every colour type and bit depth that
// libpng writes, interlaced and not: each pixel's darkness.

#include "stippler/image/png_reader.h"
#include "stippler/image/pixel_limit.h"
#include "stippler/support/image_writing.h"

#include <png.h>

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

using dravik::stippler::DEFAULT_PIXEL_LIMIT;
using dravik::stippler::ImageOutcome;
using dravik::stippler::read_png;

// The span views the string's bytes without copying them, so the file must live until read_png
// returns; a temporary argument does.
ImageOutcome read(const std::string& file) {
    return read_png(std::span(reinterpret_cast<const unsigned char*>(file.data()), file.size()),
                    DEFAULT_PIXEL_LIMIT);
}

// sRGB lightness of pure red, green and blue: their luminance 0.2126,
// 0.7152 and 0.0722 encoded back.
constexpr float RED_LIGHTNESS = 0.49844F;
constexpr float GREEN_LIGHTNESS = 0.86248F;
// Worked for blue: 1.055 * 0.0722^(1 / 2.4) - 0.055 = 1.055 * 0.3345 - 0.055 = 0.2979.
constexpr float BLUE_LIGHTNESS = 0.29789F;

// The expected darkness has one value per pixel, row by row, whatever the number of samples per
// pixel.
struct PngCase {
    const char* name;
    PngPicture picture;
    std::vector<float> darkness;
};

// Samples are given at their own depth, and a grey's darkness is 1 - sample / (2^depth - 1): 1 of
// 2 bits gives 2/3, 51 of 8 bits gives 0.8. Alpha blends over white, so black at alpha 51 has
// darkness 0.2. The palette holds black, white, red and grey 128 as RGB triples; its tRNS list
// covers entries 0 and 1 only, and entry 3 beyond it stays opaque.
std::vector<PngCase> png_cases() {
    const std::vector<std::uint8_t> palette = {0, 0, 0, 255, 255, 255, 255, 0, 0, 128, 128, 128};
    return {
        {"grey 1 bit", {4, 1, PNG_COLOR_TYPE_GRAY, 1, false, {0, 1, 1, 0}, {}, {}}, {1, 0, 0, 1}},
        {"grey 2 bits",
         {4, 1, PNG_COLOR_TYPE_GRAY, 2, false, {0, 1, 2, 3}, {}, {}},
         {1, 2.0F / 3, 1.0F / 3, 0}},
        {"grey 4 bits", {2, 1, PNG_COLOR_TYPE_GRAY, 4, false, {0, 15}, {}, {}}, {1, 0}},
        {"grey 8 bits", {3, 1, PNG_COLOR_TYPE_GRAY, 8, false, {0, 51, 255}, {}, {}}, {1, 0.8F, 0}},
        {"grey 16 bits",
         {2, 1, PNG_COLOR_TYPE_GRAY, 16, false, {0, 16384}, {}, {}},
         {1, 1 - 16384.0F / 65535}},
        {"grey and alpha",
         {3, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {0, 255, 0, 0, 0, 51}, {}, {}},
         {1, 0, 0.2F}},
        {"grey and alpha 16 bits",
         {1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, {0, 32768}, {}, {}},
         {32768.0F / 65535}},
        {"RGB",
         {3, 1, PNG_COLOR_TYPE_RGB, 8, false, {255, 0, 0, 0, 255, 0, 0, 0, 255}, {}, {}},
         {1 - RED_LIGHTNESS, 1 - GREEN_LIGHTNESS, 1 - BLUE_LIGHTNESS}},
        {"RGB 16 bits",
         {2, 1, PNG_COLOR_TYPE_RGB, 16, false, {65535, 0, 0, 0, 0, 0}, {}, {}},
         {1 - RED_LIGHTNESS, 1}},
        {"RGBA",
         {2, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, false, {255, 0, 0, 255, 0, 0, 0, 0}, {}, {}},
         {1 - RED_LIGHTNESS, 0}},
        {"palette",
         {4, 1, PNG_COLOR_TYPE_PALETTE, 8, false, {0, 1, 2, 3}, palette, {}},
         {1, 0, 1 - RED_LIGHTNESS, 1 - 128.0F / 255}},
        {"palette of 2 bits with tRNS",
         {3, 1, PNG_COLOR_TYPE_PALETTE, 2, false, {0, 0, 3}, palette, {255, 0}},
         {1, 1, 1 - 128.0F / 255}},
    };
}

TEST(PngReader, EveryColourTypeAndDepthGivesItsDarkness) {
    for (const PngCase& row : png_cases()) {
        SCOPED_TRACE(row.name);
        const ImageOutcome outcome = read(png_file(row.picture));
        ASSERT_TRUE(outcome.ok()) << outcome.fault;
        EXPECT_EQ(outcome.image.width, row.picture.width);
        EXPECT_EQ(outcome.image.height, row.picture.height);
        ASSERT_EQ(outcome.image.darkness.size(), row.darkness.size());
        for (std::size_t i = 0; i < row.darkness.size(); ++i) {
            // The tolerance is tight enough to notice 16-bit samples cut to 8 bits: 16384 / 65535
            // is 0.2500, but 64 / 255 is 0.2510.
            EXPECT_NEAR(outcome.image.darkness[i], row.darkness[i], 2e-4) << "pixel " << i;
        }
    }
}

// A picture of distinct greys, each row a ramp offset by its row, read
// interlaced and not: every pass of Adam7 lands where it belongs.
TEST(PngReader, InterlacedPicturesReadAsTheirPlainCopies) {
    for (const int depth : {8, 16}) {
        SCOPED_TRACE(depth);
        // Neither 11 nor 9 is a multiple of 8, so the 8 x 8 pattern of Adam7 is cut off at both
        // edges and some passes have short rows.
        PngPicture picture{11, 9, PNG_COLOR_TYPE_GRAY, depth, false, {}, {}, {}};
        for (std::uint16_t y = 0; y < 9; ++y) {
            for (std::uint16_t x = 0; x < 11; ++x) {
                // The largest sample is 98 * 2 = 196, so the values stay distinct and fit in 8
                // bits as well as 16.
                picture.samples.push_back(static_cast<std::uint16_t>((y * 11 + x) * 2));
            }
        }
        const ImageOutcome plain = read(png_file(picture));
        picture.interlaced = true;
        const std::string interlaced_file = png_file(picture);
        const ImageOutcome interlaced = read(interlaced_file);
        ASSERT_TRUE(plain.ok() && interlaced.ok()) << plain.fault << interlaced.fault;
        EXPECT_EQ(interlaced.image.darkness, plain.image.darkness);
        // Pixel 12 is row 1, column 1, with sample 24. This ties the plain copy to a known value,
        // since two equally wrong pictures would pass the comparison above. At 16 bits one grey
        // step is about 1.5e-5, so 1e-6 tells neighbouring values apart.
        EXPECT_NEAR(plain.image.darkness[12], 1 - 24.0 / (depth == 8 ? 255 : 65535), 1e-6);
    }
}

}  // namespace
