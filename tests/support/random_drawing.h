#pragma once

#include <cstdint>
#include <string>

// Seeded random drawings made of what the reading rules care about: circle
// elements with their attributes in any order, values with signs, exponents,
// units, blanks and stray quotes, names that end in r, cx or cy, lines that
// a 199-byte piece boundary cuts inside a value, group tags with and
// without transforms (for the lost-dots hint), and carriage returns,
// end-of-text marks, NUL bytes, bytes 0x80-0xFF and UTF-16 text anywhere.
// The same seed always gives the same drawing.
std::string random_drawing(std::uint64_t seed);
