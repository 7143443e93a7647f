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

// The tone law whose line comes closest to the photograph (bench/README.md,
// "The stippler"): density as the darkness to the power 2.05, a little
// steeper than the square, which gives a tour ink in proportion to the
// darkness.
inline constexpr double DEFAULT_GAMMA = 2.05;
// Iterations at the most, and the mean movement (pixels) at which the dots
// count as settled before that. From the stratified seed eight iterations
// bring the dots per band to the tone law within about a percent; more make
// the dots regular (bench/README.md, "The stippler").
inline constexpr unsigned DEFAULT_ITERATIONS = 8;
inline constexpr double DEFAULT_SETTLED_MOVEMENT = 0.001;
// The most threads that share the work: each keeps sums for every dot
// (32 bytes a dot), so more would cost memory without speed.
inline constexpr unsigned MAX_THREADS = 16;
// The most dots one run places (the cells are counted in 32 bits).
inline constexpr std::size_t MAX_DOTS = 100'000'000;

// How darkness becomes dot density.
struct ToneLaw {
    double gamma = DEFAULT_GAMMA;  // density = darkness ^ gamma
    bool invert = false;           // light areas take the dots: darkness read as 1 - darkness
    // A pixel at least this light (1 - darkness, after invert) gets no dot.
    double white_level = 1.0;
};

// How the dots settle. CAPACITY: every cell is given an equal share of the
// density (power cells whose weights follow the shares), which keeps the
// dots' density to the tone law and avoids the regular crystals of long
// Lloyd runs. LLOYD: plain weighted Voronoi cells, for comparison.
enum class Relaxation { CAPACITY, LLOYD };

struct StippleSettings {
    std::size_t dots = 0;  // at most MAX_DOTS
    std::uint64_t seed = 0;
    unsigned threads = 1;  // 0 counts as 1, above MAX_THREADS as that; the dots do not depend on it
    ToneLaw tone;
    unsigned iterations = DEFAULT_ITERATIONS;  // 0: the seeded dots as drawn
    double settled_movement = DEFAULT_SETTLED_MOVEMENT;
    Relaxation method = Relaxation::CAPACITY;
};

// What a run has done so far, for a progress line.
struct StippleProgress {
    unsigned iteration = 0;
    unsigned iterations_planned = 0;
    double movement = 0;      // how far the dots moved in this iteration: the mean, in pixels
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
// law: seeded by drawing from the density, then relaxed (see Relaxation) on
// a grid of superpixels fine enough for cells of CELL_SUPERPIXELS
// (density/supersampling.h). No dot stands on a pixel of no density while
// there is one of some density to go to. The same image and settings give
// the same dots on every thread count. `listener` (may be null) hears after
// each iteration.
StippleResult stipple_dots(const DarknessImage& image, const StippleSettings& settings,
                           ProgressListener* listener);

}  // namespace dravik::stippler
