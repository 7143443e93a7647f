#pragma once

#include "stippler/command/command_line.h"
#include "stippler/svg_output/stipple_svg.h"

namespace dravik::stippler {

// The drawing's size, scale, radii and comment for the command's options
// and an image of `width` x `height` pixels:
// - the size: the image's pixels; --width=W: W wide, the height in the
//   image's aspect; --size=WxH: the largest size of the image's aspect
//   that fits in W x H;
// - the radii: --radius as given; else from 0.15 to 0.4 times the mean dot
//   spacing, sqrt(width * height / dots) in the drawing's units, so that
//   the darkest dots stay apart where the dots are densest;
// - the comment: the program, its version and every setting the dots
//   depend on (threads do not), with no "--".
DotDrawing drawing_layout(const StippleCommand& command, std::size_t width, std::size_t height);

constexpr double DEFAULT_SMALLEST_RADIUS = 0.15;  // times the mean dot spacing
constexpr double DEFAULT_LARGEST_RADIUS = 0.4;

}  // namespace dravik::stippler
