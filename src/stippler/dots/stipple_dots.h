#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "stippler/density/darkness_image.h"

namespace dravik::stippler {

// A dot in the image's pixel units: (0, 0) is the top left corner of the top
// left pixel, (width, height) the bottom right corner of the last one.
// `darkness` is the image's darkness where the dot stands, for its radius.
struct Dot {
    double x = 0;
    double y = 0;
    double darkness = 0;
};

// How darkness becomes dot density.
struct ToneLaw {
    double gamma = 2.0;        // density = darkness ^ gamma
    bool invert = false;       // light areas take the dots
    double white_level = 1.0;  // a pixel at least this light (1 - darkness) gets no dot
};

struct StippleSettings {
    std::size_t dots = 0;
    std::uint64_t seed = 0;
    unsigned threads = 1;
    ToneLaw tone;
};

// What a run has done so far, for a progress line.
struct StippleProgress {
    unsigned iteration = 0;
    unsigned iterations_planned = 0;
    double movement = 0;      // how far the dots still move, in pixels
    double seconds_left = 0;  // an estimate
};

class ProgressListener {
public:
    virtual ~ProgressListener() = default;
    virtual void report(const StippleProgress& progress) = 0;
};

enum class StippleOutcome {
    PLACED,         // dots holds settings.dots dots
    NO_DARK_PIXEL,  // after the tone law no pixel has any density: no dot can be placed
};

struct StippleResult {
    StippleOutcome outcome = StippleOutcome::PLACED;
    std::vector<Dot> dots;
};

// Places exactly settings.dots dots on the image, with density by the tone
// law. The same image and settings give the same dots on every thread count.
// `listener` may be null.
StippleResult stipple_dots(const DarknessImage& image, const StippleSettings& settings,
                           ProgressListener* listener);

}  // namespace dravik::stippler
