#pragma once

#include "extraction/short_number.h"

#include <string_view>

// Marker of a value not found; found values are never negative.
constexpr double NO_VALUE = -1.0;
// Marker of a value found as a short number text: its field says it all.
constexpr double SHORT_VALUE = -2.0;

struct CircleAttributes {
    double cx = NO_VALUE;
    double cy = NO_VALUE;
    double r = NO_VALUE;
    // The values' "%7.3f" fields, where their texts are short numbers (see
    // short_number.h) and the value is SHORT_VALUE; 0 where the field is
    // still to be made from the value.
    ShortField cx_field = 0;
    ShortField cy_field = 0;
    ShortField r_field = 0;
    int short_values = 0;  // how many of the values are SHORT_VALUE
};

// True when all three values were found as short number texts.
inline bool has_short_fields(const CircleAttributes& attributes) {
    return attributes.short_values == 3;
}

// True when all three values were found.
bool is_complete(const CircleAttributes& attributes);

// Finds the first cx="…", cy="…" and r="…" values of a circle piece (its
// text without line end). Patterns are byte-exact and may stand anywhere,
// also at the end of a longer name such as filter=". Only patterns that
// start before the piece's last four bytes count.
CircleAttributes scan_circle_line(std::string_view piece);
