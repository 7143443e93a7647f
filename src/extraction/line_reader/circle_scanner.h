#pragma once

#include "extraction/line_reader/scaled_number.h"
#include "position_file/field/coordinate_field.h"

#include <cstdint>
#include <string_view>

// The three values of one circle piece, each as its field (the text both
// lines show of it). A value not found yet has no field: a field of length
// 0 is the marker of a missing value. scan_common_circle_line sets where
// the text of the r value ends (common_end, for the lost-dots hint), which
// also marks the piece as a common line, whose values are all short;
// scan_circle_line leaves common_end 0 and sets where the texts of the cx
// and cy values it takes start and whether they were short (for their
// scaled fields, scaled_number.h, and for the hint), which no common line
// needs: for it they stay unset.
struct CircleAttributes {
    CoordinateField cx;
    CoordinateField cy;
    CoordinateField r;
    ValueText cx_text;
    ValueText cy_text;
    std::uint8_t common_end = 0;
};

// Lines are indented by at most this many blanks or tabs where the shape of
// a circle line is looked for first.
constexpr std::size_t MOST_INDENTATION = 16;

// The number of blanks and tabs that the text starts with, at most
// MOST_INDENTATION.
inline std::size_t line_indentation(std::string_view text) {
    const std::size_t most = text.size() < MOST_INDENTATION ? text.size() : MOST_INDENTATION;
    std::size_t blanks = 0;
    while (blanks < most && (text[blanks] == ' ' || text[blanks] == '\t')) {
        ++blanks;
    }
    return blanks;
}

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

// The same scan for the shape that nearly every line of a stipple has,
// `<circle cx="…" cy="…" r="…"` with short values (see short_number.h) and
// at most MOST_INDENTATION blanks or tabs before it: returns true and fills
// the attributes, just as scan_circle_line does, when the piece starts so;
// returns false, the attributes left with no value found, otherwise. For
// such a piece the two scans cannot differ: its first equals sign is that of
// cx=", whose value holds none, so the next one is that of cy=", and the
// next that of r="; and each pattern starts before the piece's last four
// bytes, as a value and the byte that ends it follow it. The piece holds the
// word circle too.
bool scan_common_circle_line(std::string_view piece, CircleAttributes& attributes);
