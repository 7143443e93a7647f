#include "stippler/dots/stipple_dots.h"

namespace dravik::stippler {

// A stand-in until the relaxation lands: dots on a plain raster of the dark
// pixels, so that the command around it can be built and tested.
StippleResult stipple_dots(const DarknessImage& image, const StippleSettings& settings,
                           ProgressListener* /*listener*/) {
    StippleResult result;
    std::vector<std::size_t> dark;
    for (std::size_t i = 0; i < image.darkness.size(); ++i) {
        if (1.0 - image.darkness[i] < settings.tone.white_level) dark.push_back(i);
    }
    if (dark.empty() || settings.dots == 0) {
        result.outcome = dark.empty() ? StippleOutcome::NO_DARK_PIXEL : StippleOutcome::PLACED;
        return result;
    }
    for (std::size_t k = 0; k < settings.dots; ++k) {
        std::size_t pixel = dark[k * dark.size() / settings.dots];
        double x = static_cast<double>(pixel % image.width) + 0.5;
        double y = static_cast<double>(pixel / image.width) + 0.5;
        result.dots.push_back({x, y, image.darkness[pixel]});
    }
    return result;
}

}  // namespace dravik::stippler
