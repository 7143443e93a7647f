#pragma once

#include "tour_drawer/problem/point.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// How the line is drawn.
struct DrawingStyle {
    // The line's width, in the drawing's units.
    double stroke_width = 1;
    // The picture's width in pixels, its height following the line's aspect;
    // when not given, one pixel a unit of the drawing.
    std::optional<double> width_pixels;
};

// The SVG drawing of the closed tour through `vertices` (in tour order, as
// read from the problem file: thousandths of its unit, y up) as one polygon
// in the drawing's own coordinates: each coordinate divided by `scale`, y
// negated back (SVG's y points down), so that the line lies over the dots of
// the drawing that dravik read. The view box is the line's extent with a
// margin of 10 units on every side; the root's width and height are the
// view box's size, or the width given and the height that keeps the aspect.
std::string tour_svg(std::span<const Point> vertices, std::uint32_t scale,
                     const DrawingStyle& style);
