#pragma once

#include <string>
#include <string_view>

// Drawings of the form that both readers read the same way: well-formed
// XML, one complete circle element a line with cx, cy and r in double
// quotes, in any order and among other attributes, values of digits and at
// most one point, no transform, and the word "circle" nowhere else; other
// elements, comments, blank lines, indentation and CR LF line ends between.
// Every line stays shorter than the default reader's 199-byte pieces.
//
// The drawing is made from the choice bytes, one decision a byte, so that a
// fuzzer's input and a seeded generator's bytes both make such drawings;
// when the bytes run out, the drawing is closed.
std::string common_form_drawing(std::string_view choices);

// The choice bytes of a seeded generator: the same seed, the same bytes.
std::string seeded_choices(std::uint64_t seed, std::size_t count);
