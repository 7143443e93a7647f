// Colour to lightness by sRGB luminance, against values worked out by hand
// from the sRGB curve.

#include "stippler/image/srgb_lightness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using dravik::stippler::encoded_of_linear;
using dravik::stippler::lightness_of_grey;
using dravik::stippler::lightness_of_rgba;
using dravik::stippler::linear_of_encoded;

// Full scale of a 16-bit channel, used for the colours as well as for alpha.
constexpr std::uint16_t OPAQUE = 65535;

TEST(SrgbLightness, TheCurveAndItsInverse) {
    EXPECT_NEAR(linear_of_encoded(0.5), 0.21404, 1e-5);
    // 0.04 lies just under the sRGB threshold of 0.04045, on the straight part of the curve; 0.5
    // above is on the power part.
    EXPECT_NEAR(linear_of_encoded(0.04), 0.04 / 12.92, 1e-12);
    // The step is 1/16, exact in binary, so the loop reaches 1 itself.
    for (double encoded = 0; encoded <= 1; encoded += 0.0625) {
        EXPECT_NEAR(encoded_of_linear(linear_of_encoded(encoded)), encoded, 1e-9);
    }
}

TEST(SrgbLightness, ColoursGreysAndTransparency) {
    struct Case {
        const char* name;
        std::uint16_t red, green, blue, alpha;
        float lightness;
    };
    // Blending over white comes before the curve is undone: half transparent red becomes (1, 0.5,
    // 0.5), with luminance 0.2126 + 0.7874 * 0.2140 = 0.3811, which encodes to 0.6508. Blending
    // linear light would give about 0.80.
    const std::vector<Case> cases = {
        {"white", OPAQUE, OPAQUE, OPAQUE, OPAQUE, 1},
        {"black", 0, 0, 0, OPAQUE, 0},
        {"a grey is its own value", 32768, 32768, 32768, OPAQUE, 32768.0F / OPAQUE},
        {"red", OPAQUE, 0, 0, OPAQUE, 0.49844F},
        {"green", 0, OPAQUE, 0, OPAQUE, 0.86248F},
        {"blue", 0, 0, OPAQUE, OPAQUE, 0.29789F},
        {"transparent black is white", 0, 0, 0, 0, 1},
        {"half transparent black is mid grey", 0, 0, 0, 32768, 1 - 32768.0F / OPAQUE},
        {"half transparent red over white", OPAQUE, 0, 0, 32768, 0.65083F},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(lightness_of_rgba(row.red, row.green, row.blue, row.alpha), row.lightness,
                    2e-5);
    }
    // A fully transparent black and an opaque white must both come out as white.
    EXPECT_FLOAT_EQ(lightness_of_grey(0, 0), 1);
    EXPECT_FLOAT_EQ(lightness_of_grey(OPAQUE, OPAQUE), 1);
}

}  // namespace
