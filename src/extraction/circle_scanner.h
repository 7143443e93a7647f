#pragma once

#include "position_file/coordinate_field.h"

#include <string_view>

// The three values of one circle piece, each as its field (the text both
// lines show of it). A value not found yet has no field: a field of length
// 0 is the marker of a missing value.
struct CircleAttributes {
    CoordinateField cx;
    CoordinateField cy;
    CoordinateField r;
};

// True when all three values were found.
inline bool is_complete(const CircleAttributes& attributes) {
    return attributes.cx.found() && attributes.cy.found() && attributes.r.found();
}

// Finds the first cx="…", cy="…" and r="…" values of a circle piece (its
// text without line end) and makes their fields. Patterns are byte-exact
// and may stand anywhere, also at the end of a longer name such as
// filter=". Only patterns that start before the piece's last four bytes
// count. The attributes must come in with no value found.
void scan_circle_line(std::string_view piece, CircleAttributes& attributes);
