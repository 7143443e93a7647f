#pragma once

#include "stippler/density/darkness_image.h"

namespace dravik::stippler {

// The image turned as an Exif orientation (1 to 8) asks, as viewers show
// it: 2 mirrored left to right, 3 turned half round, 4 mirrored top to
// bottom, 5 mirrored along the falling diagonal, 6 turned a quarter
// clockwise, 7 mirrored along the rising diagonal, 8 turned a quarter
// anticlockwise. 5 to 8 swap width and height. Any other value leaves the
// image as it is.
DarknessImage oriented(DarknessImage image, int orientation);

}  // namespace dravik::stippler
