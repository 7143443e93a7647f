/*
 * Reduces a 16-bit pixel to one lightness value. Grey pixels are only composited over white;
 * coloured ones are linearised, weighted into a luminance and encoded back. Opaque colours take
 * their linear values from a shared table, translucent ones compute them afresh.
 */
#include "stippler/image/srgb_lightness.h"

#include <array>
#include <cmath>
#include <memory>

namespace dravik::stippler {

namespace {

constexpr double SAMPLE_TOP = 65535.0;

// Linear light of every opaque 16-bit sample, made once: an opaque colour
// pixel then costs one power function, its way back.
const std::array<double, 65536>& linear_table() {
    // Built on the first call, which the language makes safe between threads, and kept on the heap
    // because its 65536 doubles take 512 KiB.
    static const std::unique_ptr<std::array<double, 65536>> table = [] {
        auto values = std::make_unique<std::array<double, 65536>>();
        for (std::size_t sample = 0; sample < values->size(); ++sample) {
            (*values)[sample] = linear_of_encoded(static_cast<double>(sample) / SAMPLE_TOP);
        }
        return values;
    }();
    return *table;
}

// The sample composited over white, encoded, in [0, 1].
double over_white(std::uint16_t sample, std::uint16_t alpha) {
    const double opacity = alpha / SAMPLE_TOP;
    // Alpha 0 gives 1 (white) whatever the sample is; alpha 65535 gives the sample's own value.
    return (sample / SAMPLE_TOP) * opacity + (1.0 - opacity);
}

}  // namespace

double linear_of_encoded(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double encoded_of_linear(double linear) {
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

float lightness_of_rgba(std::uint16_t red, std::uint16_t green, std::uint16_t blue,
                        std::uint16_t alpha) {
    // The three weights add up to 1, so equal channels would come back as their own value; this
    // way saves the power functions and their rounding.
    if (red == green && green == blue) {
        return lightness_of_grey(red, alpha);
    }
    double luminance = 0;
    if (alpha == UINT16_MAX) {
        const std::array<double, 65536>& linear = linear_table();
        luminance = 0.2126 * linear[red] + 0.7152 * linear[green] + 0.0722 * linear[blue];
    } else {
        luminance = 0.2126 * linear_of_encoded(over_white(red, alpha)) +
                    0.7152 * linear_of_encoded(over_white(green, alpha)) +
                    0.0722 * linear_of_encoded(over_white(blue, alpha));
    }
    // Opaque pure red has luminance 0.2126, which encodes to a lightness of about 0.498.
    const double lightness = encoded_of_linear(luminance);
    // Rounding in the sums and powers may land just outside [0, 1].
    return static_cast<float>(lightness < 0 ? 0 : lightness > 1 ? 1 : lightness);
}

float lightness_of_grey(std::uint16_t grey, std::uint16_t alpha) {
    return static_cast<float>(over_white(grey, alpha));
}

}  // namespace dravik::stippler
