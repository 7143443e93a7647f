#pragma once

#include "extraction/xml_reader/svg_values/affine_matrix.h"
#include "extraction/xml_reader/svg_values/svg_viewport.h"

#include <optional>
#include <string_view>

// Reads the value of the CSS transform property, as an inline style gives
// it: "none", or a list of the two-dimensional functions matrix(a, b, c,
// d, e, f), translate(x[, y]), translateX(x), translateY(y), scale(x[, y]),
// scaleX(x), scaleY(y), rotate(angle), skew(x[, y]), skewX(angle) and
// skewY(angle), with blanks or nothing between them. As CSS has it, and
// unlike the transform attribute, the arguments are separated by commas;
// translations are lengths with a unit (see svg_length.h) or percentages
// of the reference box `box`, angles have one of the units deg, grad, rad
// and turn; 0 needs no unit. Names and units are matched without regard
// to case. Returns the matrix of the whole list (the first function
// outermost), or nothing for any other text, a three-dimensional function
// among them, and for a percentage when the box is not known.
std::optional<AffineMatrix> read_css_transform(std::string_view text,
                                               std::optional<ViewportSize> box);
