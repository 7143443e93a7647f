#include <gtest/gtest.h>

#include <cstring>

#include "stippler/dots/stipple_dots.h"
#include "stippler/support/test_images.h"

namespace dravik::stippler {
namespace {

// The threads share the pixel work; the dots come out the same to the byte
// on every thread count, for both relaxations.
TEST(StippleThreads, EveryThreadCountGivesTheSameDots) {
    DarknessImage image = test_images::noise_image(96, 80, 4, 7);
    for (Relaxation method : {Relaxation::CAPACITY, Relaxation::LLOYD}) {
        StippleSettings settings;
        settings.dots = 700;
        settings.seed = 3;
        settings.iterations = 12;
        settings.method = method;
        settings.threads = 1;
        StippleResult one = stipple_dots(image, settings, nullptr);
        ASSERT_EQ(one.dots.size(), 700U);
        for (unsigned threads : {2U, 3U, 8U}) {
            SCOPED_TRACE(threads);
            settings.threads = threads;
            StippleResult many = stipple_dots(image, settings, nullptr);
            ASSERT_EQ(many.dots.size(), one.dots.size());
            EXPECT_EQ(
                0, std::memcmp(many.dots.data(), one.dots.data(), one.dots.size() * sizeof(Dot)));
        }
    }
}

}  // namespace
}  // namespace dravik::stippler
