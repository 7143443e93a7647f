#pragma once

#include "extraction/xml_reader/svg_values/affine_matrix.h"
#include "extraction/xml_reader/svg_values/svg_viewport.h"

#include <optional>
#include <string_view>

// Reads a transform-origin, as CSS writes it: one, two or three values
// separated by blanks. The first two are the keywords left, center, right,
// top and bottom (any case; two keywords in either order) or lengths and
// percentages of the reference box `box` (x first, then y; a length may
// have no unit, as in SVG attributes); one value alone leaves the other
// at center; a third value, a length along z, moves nothing in a drawing.
// Returns the origin in user units, or nothing for any other text and for
// a keyword or percentage when the box is not known.
std::optional<DrawnPoint> read_transform_origin(std::string_view text,
                                                std::optional<ViewportSize> box);

// The transform about that origin: translate(origin) transform
// translate(-origin).
AffineMatrix about_origin(const AffineMatrix& transform, DrawnPoint origin);
