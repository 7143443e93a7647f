/*
 * Runs stipple_dots from image to finished dots on small generated pictures and checks the result
 * from outside. The tests take their settings from one helper and change single fields before the
 * call. They cover where dots may lie, the outcome when nothing can be drawn, repeatability by
 * seed, how dots share out over tones, their spacing, and the progress reports with the early
 * stop.
 */
#include "stippler/dots/stipple_dots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "stippler/density/tone_density.h"
#include "stippler/support/test_images.h"

namespace dravik::stippler {
namespace {

// Fields not set here, such as the tone law and the iterations, keep their defaults until a test
// changes them.
StippleSettings settings_for(std::size_t dots) {
    StippleSettings settings;
    settings.dots = dots;
    settings.seed = 11;
    settings.threads = 2;
    return settings;
}

// Every dot inside the image, on a pixel of some density, with its darkness.
void expect_placed(const DarknessImage& image, const StippleSettings& settings,
                   const StippleResult& result) {
    // A failed ASSERT returns from this helper only, so the caller's loop still goes on to its
    // next case.
    ASSERT_EQ(result.outcome, StippleOutcome::PLACED);
    ASSERT_EQ(result.dots.size(), settings.dots);
    for (const Dot& dot : result.dots) {
        ASSERT_GE(dot.x, 0.0);
        ASSERT_GE(dot.y, 0.0);
        ASSERT_LE(dot.x, double(image.width));
        ASSERT_LE(dot.y, double(image.height));
        // A dot may lie exactly on the right or bottom edge, where the cast alone would index one
        // past the row: x = 64.0 in a width of 64 becomes column 63.
        auto x = std::min(static_cast<std::size_t>(dot.x), image.width - 1);
        auto y = std::min(static_cast<std::size_t>(dot.y), image.height - 1);
        float darkness = image.darkness[y * image.width + x];
        ASSERT_GT(tone_density(darkness, settings.tone), 0.0) << dot.x << " " << dot.y;
        // Exact equality holds because widening a float to double loses nothing.
        ASSERT_EQ(dot.darkness, double(darkness));
    }
}

TEST(StippleDots, PlacesExactlyTheCountOnPixelsOfSomeDensity) {
    // The left half white, a white hole in the right half's middle.
    DarknessImage halves = test_images::flat_image(64, 32, 0.6F);
    for (std::size_t y = 0; y < 32; ++y) {
        for (std::size_t x = 0; x < 64; ++x) {
            // The hole is 16 x 16, so of the 32 x 32 right half 1024 - 256 = 768 pixels can take
            // the 700 dots.
            bool hole = x >= 40 && x < 56 && y >= 8 && y < 24;
            if (x < 32 || hole)
                halves.darkness[y * 64 + x] = 0.0F;
        }
    }
    DarknessImage dark_pixel = test_images::flat_image(9, 9, 0.0F);
    // Index 40 is 4 * 9 + 4, the centre pixel, which must hold all 50 dots.
    dark_pixel.darkness[40] = 1.0F;
    struct Case {
        const char* name;
        DarknessImage image;
        std::size_t dots;
    };
    const Case cases[] = {
        {"one pixel, one dot", test_images::flat_image(1, 1, 1.0F), 1},
        {"one pixel, many dots", test_images::flat_image(1, 1, 0.5F), 300},
        {"more dots than pixels", test_images::ramp_image(8, 8), 500},
        {"one dot", test_images::ramp_image(64, 64), 1},
        {"two dots", test_images::flat_image(5, 40, 0.3F), 2},
        {"halves and a hole", halves, 700},
        {"one dark pixel", dark_pixel, 50},
        {"noise with white pixels", test_images::noise_image(50, 30, 2, 3), 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StippleSettings settings = settings_for(c.dots);
        expect_placed(c.image, settings, stipple_dots(c.image, settings, nullptr));
    }
}

TEST(StippleDots, NoDotAndTheReasonWhenNoPixelHasDensity) {
    struct Case {
        const char* name;
        DarknessImage image;
        ToneLaw tone;
    };
    // Each case removes the density in another way: by the image, by the inversion, by the white
    // level (darkness 0.1 is lightness 0.9, above 0.8), or by having no pixels at all.
    const Case cases[] = {
        {"white", test_images::flat_image(30, 20, 0.0F), {}},
        {"black, inverted", test_images::flat_image(30, 20, 1.0F), {2.0, true, 1.0}},
        {"light grey above the white level",
         test_images::flat_image(30, 20, 0.1F),
         {2.0, false, 0.8}},
        {"no pixels", DarknessImage{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StippleSettings settings = settings_for(100);
        settings.tone = c.tone;
        StippleResult result = stipple_dots(c.image, settings, nullptr);
        EXPECT_EQ(result.outcome, StippleOutcome::NO_DARK_PIXEL);
        EXPECT_TRUE(result.dots.empty());
    }
}

TEST(StippleDots, TheSameSeedGivesTheSameDotsAndAnotherOthers) {
    DarknessImage image = test_images::noise_image(40, 40, 9, 0);
    StippleSettings settings = settings_for(300);
    StippleResult first = stipple_dots(image, settings, nullptr);
    StippleResult second = stipple_dots(image, settings, nullptr);
    settings.seed += 1;
    StippleResult other = stipple_dots(image, settings, nullptr);
    std::size_t bytes = first.dots.size() * sizeof(Dot);
    // The sizes must agree before memcmp, which reads the byte count of the first result from both
    // buffers.
    ASSERT_EQ(second.dots.size(), first.dots.size());
    EXPECT_EQ(0, std::memcmp(first.dots.data(), second.dots.data(), bytes));
    EXPECT_NE(0, std::memcmp(first.dots.data(), other.dots.data(), bytes));
}

// The share of the dots in each column band against the tone law's share of
// the density: within a few percent where a band holds some hundreds of dots.
TEST(StippleDots, DotsPerBandFollowTheToneLaw) {
    const std::size_t side = 128;
    const std::size_t bands = 4;
    DarknessImage image = test_images::ramp_image(side, side);
    for (double gamma : {1.0, 2.0}) {
        SCOPED_TRACE(gamma);
        StippleSettings settings = settings_for(3000);
        settings.tone.gamma = gamma;
        StippleResult result = stipple_dots(image, settings, nullptr);
        std::vector<double> counted(bands, 0);
        for (const Dot& dot : result.dots) {
            // Multiplying before dividing keeps the integer band right: column 40 gives 40 * 4 /
            // 128 = 1. A dot on the right edge, x = 128, would give band 4, so it is held to 3.
            counted[std::min(bands - 1, static_cast<std::size_t>(dot.x) * bands / side)] += 1;
        }
        std::vector<double> law(bands, 0);
        double total = 0;
        for (std::size_t x = 0; x < side; ++x) {
            // Row 0 stands for the whole image, so the expected shares rely on every row of the
            // ramp being alike.
            double density = tone_density(image.darkness[x], settings.tone);
            law[x * bands / side] += density;
            total += density;
        }
        // The lightest band holds too few dots to count.
        for (std::size_t band = 1; band < bands; ++band) {
            SCOPED_TRACE(band);
            double expected = law[band] / total * double(settings.dots);
            // The tolerance grows with the band: 1000 expected dots allow 40 either way.
            EXPECT_NEAR(counted[band], expected, 0.04 * expected);
        }
    }
}

// On a flat image the dots keep their distance: the mean distance to the
// nearest other, against that of a hexagonal packing of the same density.
TEST(StippleDots, FlatGreyGivesEvenSpacing) {
    DarknessImage image = test_images::flat_image(64, 64, 0.5F);
    StippleSettings settings = settings_for(400);
    StippleResult result = stipple_dots(image, settings, nullptr);
    double sum = 0;
    for (const Dot& dot : result.dots) {
        double nearest = std::numeric_limits<double>::infinity();
        for (const Dot& other : result.dots) {
            // Comparing addresses, not positions, skips only the dot itself; two dots on the same
            // spot still count as a distance of 0.
            if (&other == &dot)
                continue;
            nearest = std::min(nearest, std::hypot(other.x - dot.x, other.y - dot.y));
        }
        sum += nearest;
    }
    // In a hexagonal packing each dot owns sqrt(3) / 2 * d * d of the area. For 400 dots on 4096
    // pixels that gives d of about 3.44, so the mean must exceed about 2.89. Dots strewn at random
    // would average near 1.6, a ratio of about 0.47.
    double hexagonal = std::sqrt(2.0 * 64 * 64 / (std::sqrt(3.0) * 400));
    EXPECT_GT(sum / 400 / hexagonal, 0.84);
}

// Keeps a copy of every report in order of arrival. The push_back takes no lock, so calls must not
// overlap.
class RecordedProgress : public ProgressListener {
  public:
    void report(const StippleProgress& progress) override {
        reports.push_back(progress);
    }
    std::vector<StippleProgress> reports;
};

TEST(StippleDots, ReportsEveryIteration) {
    DarknessImage image = test_images::ramp_image(32, 32);
    StippleSettings settings = settings_for(100);
    settings.iterations = 7;
    // A threshold of 0 rules out the early stop, so seven planned iterations must give seven
    // reports, numbered from 1.
    settings.settled_movement = 0;
    RecordedProgress progress;
    stipple_dots(image, settings, &progress);
    ASSERT_EQ(progress.reports.size(), 7U);
    for (unsigned i = 0; i < 7; ++i) {
        EXPECT_EQ(progress.reports[i].iteration, i + 1);
        EXPECT_EQ(progress.reports[i].iterations_planned, 7U);
        EXPECT_GE(progress.reports[i].seconds_left, 0.0);
    }
    // Only the first and last movements are compared; the ones between may rise and fall.
    EXPECT_LT(progress.reports.back().movement, progress.reports.front().movement);
    EXPECT_EQ(progress.reports.back().seconds_left, 0.0);

    // Settled dots stop before the iterations are done.
    settings.iterations = 1000;
    settings.settled_movement = 0.05;
    progress.reports.clear();
    stipple_dots(image, settings, &progress);
    ASSERT_FALSE(progress.reports.empty());
    EXPECT_LT(progress.reports.size(), 1000U);
    // The iteration that falls below the threshold is itself reported, so the last report shows
    // the movement that ended the run.
    EXPECT_LT(progress.reports.back().movement, 0.05);
}

}  // namespace
}  // namespace dravik::stippler
