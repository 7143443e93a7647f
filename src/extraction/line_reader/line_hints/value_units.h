#pragma once

#include <cstddef>
#include <string_view>

// True when the value text that starts at `start` of a piece's text goes on
// after its number with a letter or a percent sign: a unit (`1in`, `3px`),
// a percentage (`50%`) or an exponent (`1e3`), all of which the line reader
// drops, reading the number before them. The number text is the digits and
// points from `start` on.
bool value_has_unit(std::string_view text, std::size_t start);
