#pragma once

#include "extraction/xml_reader/svg_values/affine_matrix.h"

#include <optional>
#include <string_view>

// Reads the value of a transform attribute: a list of matrix(a b c d e f),
// translate(x [y]), scale(x [y]), rotate(angle [cx cy]), skewX(angle) and
// skewY(angle), separated by blanks or a comma, their numbers separated by
// blanks, a comma, or nothing where the next number's sign or point starts
// it. Angles are in degrees. A list of nothing but blanks is the identity.
// Returns the matrix of the whole list (the first transform outermost), or
// nothing when the text is not such a list.
std::optional<AffineMatrix> read_svg_transform(std::string_view text);

// A turn by the angle in degrees about 0,0, exact for multiples of 90.
AffineMatrix turning_by(double degrees);

// The tangent of a skew angle in degrees, exact for multiples of 45;
// nothing for a right angle, whose skew is endless.
std::optional<double> skew_of(double degrees);
