// The JPEG reader on tiny pictures that libjpeg-turbo writes: grey, RGB and
// CMYK, baseline and progressive, and every Exif orientation turned as a
// viewer shows it.

#include "stippler/image/jpeg_reader.h"
#include "stippler/image/pixel_limit.h"
#include "stippler/support/image_writing.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

using dravik::stippler::DEFAULT_PIXEL_LIMIT;
using dravik::stippler::ImageOutcome;
using dravik::stippler::read_jpeg;

ImageOutcome read(const std::string& file) {
    return read_jpeg(std::span(reinterpret_cast<const unsigned char*>(file.data()), file.size()),
                     DEFAULT_PIXEL_LIMIT);
}

// A picture of 8 x 8 blocks, each of one colour: JPEG keeps a flat block
// all but exactly at quality 100.
JpegPicture blocks(std::uint32_t columns, std::uint32_t rows, int components,
                   const std::vector<std::uint8_t>& colours) {
    JpegPicture picture{columns * 8, rows * 8, components, false, {}, 0};
    const auto channels = static_cast<std::size_t>(components);
    for (std::uint32_t y = 0; y < picture.height; ++y) {
        for (std::uint32_t x = 0; x < picture.width; ++x) {
            const std::size_t block = (y / 8) * columns + x / 8;
            for (std::size_t c = 0; c < channels; ++c) {
                picture.samples.push_back(colours[block * channels + c]);
            }
        }
    }
    return picture;
}

// The darkness at the middle of each block, row by row.
std::vector<float> block_darkness(const ImageOutcome& outcome) {
    std::vector<float> darkness;
    for (std::size_t y = 4; y < outcome.image.height; y += 8) {
        for (std::size_t x = 4; x < outcome.image.width; x += 8) {
            darkness.push_back(outcome.image.darkness[y * outcome.image.width + x]);
        }
    }
    return darkness;
}

// sRGB lightness of yellow: the luminance 0.2126 + 0.7152 encoded back.
constexpr float YELLOW_LIGHTNESS = 0.96757F;

TEST(JpegReader, GreyColourAndCmykGiveTheirDarkness) {
    struct Case {
        const char* name;
        JpegPicture picture;
        std::vector<float> darkness;
    };
    // Adobe's CMYK is written inverted, 255 no ink: black, yellow, white.
    const std::vector<Case> cases = {
        {"grey", blocks(3, 1, 1, {0, 128, 255}), {1, 1 - 128.0F / 255, 0}},
        {"RGB", blocks(2, 1, 3, {255, 0, 0, 255, 255, 255}), {1 - 0.49844F, 0}},
        {"CMYK",
         blocks(3, 1, 4, {255, 255, 255, 0, 255, 255, 0, 255, 255, 255, 255, 255}),
         {1, 1 - YELLOW_LIGHTNESS, 0}},
    };
    for (Case row : cases) {
        SCOPED_TRACE(row.name);
        for (const bool progressive : {false, true}) {
            SCOPED_TRACE(progressive ? "progressive" : "baseline");
            row.picture.progressive = progressive;
            const ImageOutcome outcome = read(jpeg_file(row.picture));
            ASSERT_TRUE(outcome.ok()) << outcome.fault;
            EXPECT_EQ(outcome.image.width, row.picture.width);
            EXPECT_EQ(outcome.image.height, row.picture.height);
            const std::vector<float> darkness = block_darkness(outcome);
            ASSERT_EQ(darkness.size(), row.darkness.size());
            for (std::size_t i = 0; i < darkness.size(); ++i) {
                EXPECT_NEAR(darkness[i], row.darkness[i], 0.02) << "block " << i;
            }
        }
    }
}

// Six blocks of distinct greys, 3 wide and 2 high as stored, read with each
// orientation: the blocks where a viewer shows them.
TEST(JpegReader, ExifOrientationTurnsThePictureAsViewersShowIt) {
    const std::vector<std::uint8_t> greys = {0, 50, 100, 150, 200, 250};
    // The stored blocks, a b c over d e f, as each orientation shows them.
    struct Case {
        int orientation;
        std::size_t columns;
        std::vector<std::size_t> shown;
    };
    const std::vector<Case> cases = {
        {1, 3, {0, 1, 2, 3, 4, 5}}, {2, 3, {2, 1, 0, 5, 4, 3}}, {3, 3, {5, 4, 3, 2, 1, 0}},
        {4, 3, {3, 4, 5, 0, 1, 2}}, {5, 2, {0, 3, 1, 4, 2, 5}}, {6, 2, {3, 0, 4, 1, 5, 2}},
        {7, 2, {5, 2, 4, 1, 3, 0}}, {8, 2, {2, 5, 1, 4, 0, 3}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.orientation);
        JpegPicture picture = blocks(3, 2, 1, greys);
        picture.exif_orientation = row.orientation;
        const ImageOutcome outcome = read(jpeg_file(picture));
        ASSERT_TRUE(outcome.ok()) << outcome.fault;
        EXPECT_EQ(outcome.image.width, row.columns * 8);
        EXPECT_EQ(outcome.image.height, 48 / (row.columns * 8) * 8);
        const std::vector<float> darkness = block_darkness(outcome);
        ASSERT_EQ(darkness.size(), row.shown.size());
        for (std::size_t i = 0; i < darkness.size(); ++i) {
            EXPECT_NEAR(darkness[i], 1 - greys[row.shown[i]] / 255.0F, 0.02) << "block " << i;
        }
    }
}

}  // namespace
