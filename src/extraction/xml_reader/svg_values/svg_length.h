#pragma once

#include <optional>
#include <string_view>

// Reads a length of SVG in user units: a number (see svg_number.h) with no
// unit, "px", or an absolute unit of CSS, converted at 96 user units to the
// inch: "in", "cm", "mm", "Q" (a quarter millimetre), "pt" (1/72 in) and
// "pc" (12 pt). Units are matched without regard to case, and blanks around
// the length are allowed. Returns nothing for any other text: a percentage,
// a relative unit such as "em", a word, an empty value.
std::optional<double> read_svg_length(std::string_view text);
