/*
 * Turns darkness into a tone value, then a density, then a whole-number weight for each pixel, and
 * counts the pixels given some weight.
 */
#include "stippler/density/tone_density.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace dravik::stippler {

double tone_value(double darkness, const ToneLaw& tone) {
    double value = std::clamp(darkness, 0.0, 1.0);
    return tone.invert ? 1.0 - value : value;
}

double tone_density(double darkness, const ToneLaw& tone) {
    double value = tone_value(darkness, tone);
    // At white level 0.98 a tone value of 0.01 has lightness 0.99 and gets no density.
    if (1.0 - value >= tone.white_level || value <= 0.0) {
        return 0.0;
    }
    return std::pow(value, tone.gamma);
}

DensityGrid make_density(const DarknessImage& image, const ToneLaw& tone,
                         std::uint32_t weight_one) {
    assert(image.darkness.size() == image.width * image.height);
    assert(weight_one >= 1);
    DensityGrid grid{image.width, image.height, {}, weight_one, 0};
    grid.weight.resize(image.darkness.size());
    for (std::size_t i = 0; i < image.darkness.size(); ++i) {
        double density = tone_density(double(image.darkness[i]), tone);
        // The negated test also skips a NaN, which keeps the weight 0 from resize.
        if (!(density > 0.0)) {
            continue;
        }
        double scaled = std::round(density * weight_one);
        // With weight_one 1000, a density of 0.0001 scales to 0.1, rounds to 0 and is raised to 1.
        grid.weight[i] = static_cast<std::uint32_t>(std::clamp(scaled, 1.0, double(weight_one)));
        ++grid.positive_pixels;
    }
    return grid;
}

}  // namespace dravik::stippler
