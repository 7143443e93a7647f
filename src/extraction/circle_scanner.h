#pragma once

#include <string_view>

// Marker of a value not found; found values are never negative.
constexpr double NO_VALUE = -1.0;

struct CircleAttributes {
    double cx = NO_VALUE;
    double cy = NO_VALUE;
    double r = NO_VALUE;
};

// True when all three values were found.
bool is_complete(const CircleAttributes& attributes);

// Finds the first cx="…", cy="…" and r="…" values of a circle piece (its
// text without line end). Patterns are byte-exact and may stand anywhere,
// also at the end of a longer name such as filter=". Only patterns that
// start before the piece's last four bytes count.
CircleAttributes scan_circle_line(std::string_view piece);
