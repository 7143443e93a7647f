#pragma once

#include <optional>
#include <string_view>

// The factor of -s/--scale as both commands take it: a power of ten from 1
// to 10^MOST_SCALE_EXPONENT (circle_writing.h), written in digits as a one
// and up to that many zeros ("1", "10", ... "1000000"). Gives its power of
// ten, or nothing for any other text ("", "7", "010", "1e3", "+10").
std::optional<unsigned> read_scale_factor(std::string_view text);
