#include "stippler/density/tone_density.h"

#include <gtest/gtest.h>

#include "stippler/density/supersampling.h"

namespace dravik::stippler {
namespace {

TEST(ToneDensity, FollowsTheToneLaw) {
    struct Case {
        double darkness;
        ToneLaw tone;
        double density;
    };
    const Case cases[] = {
        {0.5, {2.0, false, 1.0}, 0.25}, {0.5, {1.0, false, 1.0}, 0.5},
        {0.0, {2.0, false, 1.0}, 0.0},  {1.0, {2.0, false, 1.0}, 1.0},
        {0.2, {2.0, true, 1.0}, 0.64},   // invert: the lightness 0.8 takes the law
        {1.0, {2.0, true, 1.0}, 0.0},    // black, inverted: white
        {0.05, {1.0, false, 0.9}, 0.0},  // lightness 0.95 is above the white level
        {0.1, {1.0, false, 0.9}, 0.0},   // lightness 0.9 is at it
        {0.2, {1.0, false, 0.9}, 0.2},  {1.5, {1.0, false, 1.0}, 1.0},  // held to [0, 1]
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "darkness " << c.darkness << " gamma " << c.tone.gamma << " invert "
                     << c.tone.invert << " white " << c.tone.white_level);
        EXPECT_NEAR(tone_density(c.darkness, c.tone), c.density, 1e-12);
    }
}

TEST(ToneDensity, SomeDensityNeverRoundsToNoWeight) {
    DarknessImage image{3, 1, {0.0F, 0.001F, 1.0F}};
    DensityGrid grid = make_density(image, ToneLaw{}, 1000);
    EXPECT_EQ(grid.weight, (std::vector<std::uint32_t>{0, 1, 1000}));
    EXPECT_EQ(grid.positive_pixels, 2U);
}

TEST(Supersampling, GivesEachCellEnoughSuperpixels) {
    struct Case {
        std::size_t width, height, positive, dots;
        unsigned factor;
    };
    const Case cases[] = {
        {1000, 1000, 1'000'000, 20'000, 2},  // 50 pixels a cell
        {1000, 1000, 1'000'000, 15'625, 1},  // 64 exactly
        {4000, 4000, 16'000'000, 1'000'000, 2},
        {1, 1, 1, 1, 8},                             // one pixel, one dot
        {100, 100, 10, 100, 26},                     // ten dark pixels
        {20000, 20000, 400'000'000, 10'000'000, 1},  // beyond the limit: as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " " << c.dots);
        EXPECT_EQ(supersample_factor(c.width, c.height, c.positive, c.dots), c.factor);
    }
}

}  // namespace
}  // namespace dravik::stippler
