#pragma once

#include "extraction/xml_reader/svg_values/svg_viewport.h"

#include <optional>
#include <string_view>

// Which extent of the viewport 100% of a length is: its width (x, cx,
// width), its height (y, cy, height), or for a radius its diagonal over
// the square root of 2.
enum class Extent { WIDTH, HEIGHT, DIAGONAL };

// A length or a percentage of the viewport's extent (see svg_length.h), in
// user units; nothing when it is neither, or a percentage of a viewport
// whose size the drawing does not give.
std::optional<double> length_in_viewport(std::string_view text,
                                         const std::optional<ViewportSize>& viewport,
                                         Extent extent);
