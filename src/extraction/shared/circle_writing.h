#pragma once

#include <array>

// How every accepted circle is written, whichever reader found it: the node
// line's coordinates times a power of ten (--scale), the console's progress
// line with the drawing's own values, or none (--quiet).

// The factors a run may scale by: 10^0 to 10^MOST_SCALE_EXPONENT.
constexpr unsigned MOST_SCALE_EXPONENT = 6;
constexpr std::array<double, MOST_SCALE_EXPONENT + 1> SCALE_FACTORS = {1e0, 1e1, 1e2, 1e3,
                                                                       1e4, 1e5, 1e6};

struct CircleWriting {
    unsigned scale_exponent = 0;  // the node line's cx and cy are times 10^scale_exponent
    bool progress_lines = true;   // the console shows every accepted circle
};

// The factor that the node lines' coordinates are multiplied by.
constexpr double scale_factor(const CircleWriting& writing) {
    return SCALE_FACTORS[writing.scale_exponent];
}
