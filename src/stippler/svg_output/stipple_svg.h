#pragma once

#include "stippler/dots/stipple_dots.h"

#include <string>
#include <vector>

namespace dravik::stippler {

// How the dots are drawn: the image's pixels times `scale` are the
// drawing's user units; a dot's radius goes from `smallest_radius` where
// its tone is 0 to `largest_radius` where it is 1, in a straight line.
struct DotDrawing {
    double scale = 1;
    double width = 0;  // the drawing's size in user units
    double height = 0;
    double smallest_radius = 0;
    double largest_radius = 0;
    bool invert = false;  // the tone is the lightness, not the darkness
    std::string comment;  // the settings, for the comment after the XML declaration
};

// The whole drawing as dravik's line reader takes it: the XML declaration,
// the settings in a comment, the svg element with width, height and
// viewBox, then one <circle cx=".." cy=".." r=".."/> a line and the end
// tag. No other line holds the word of the element the reader looks for,
// and the comment holds no "--".
std::string stipple_svg(const std::vector<Dot>& dots, const DotDrawing& drawing);

}  // namespace dravik::stippler
