#pragma once

#include "tour_drawer/problem/point.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// How the line is drawn.
struct DrawingStyle {
    // The line's width, in the drawing's units; when not given, a tenth of
    // the dots' spacing (even_spacing over the line's box).
    std::optional<double> stroke_width;
    // The picture's width in pixels, its height following the view box's
    // aspect; when not given, the larger side is DEFAULT_PICTURE_SIDE.
    std::optional<double> width_pixels;
};

// The pixels of the larger side of a picture whose width is not given:
// any renderer shows it (rsvg-convert refuses sides above 32767).
constexpr double DEFAULT_PICTURE_SIDE = 1000;

// The SVG drawing of the closed tour through `vertices` (in tour order, as
// read from the problem file: thousandths of its unit, y up) as one polygon
// in the drawing's own coordinates: each coordinate divided by `scale`, y
// negated back (SVG's y points down), so that the line lies over the dots of
// the drawing that dravik read. The view box is the line's extent with a
// margin of a fiftieth of its larger side on every side (10 units for a
// line of no extent); the root's width and height are in pixels, from the
// style, and keep the view box's aspect. Everything but the coordinates is
// in proportion to the line's extent, so a problem k times larger draws the
// same picture.
std::string tour_svg(std::span<const Point> vertices, std::uint32_t scale,
                     const DrawingStyle& style);
