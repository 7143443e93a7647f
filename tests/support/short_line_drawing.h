#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Seeded drawings for the tests of --scale: circle lines with cx, cy and r
// in any order among other attributes (names that end in cx or cy too, a
// value given twice), value texts of every kind the line reader takes
// (short ones, many decimals, leading zeros, "", ".", "12.", ".5",
// "12.5.3", runs of more than fifteen digits), circle lines that lack a
// value, and other lines. Every line stays under 150 bytes with every
// value's point moved six places, far from the 199 bytes where the reader
// cuts lines, so that moving the points changes no piece.
std::string short_line_drawing(std::uint64_t seed);

// The drawing with the cx and cy values that the default reader takes
// (the first cx=" and cy=" of each circle line whose text ends before the
// line does) rewritten with their points moved `places` to the right
// (reference_moved_point). Lines must be shorter than a piece.
std::string drawing_with_moved_points(std::string_view drawing, unsigned places);
