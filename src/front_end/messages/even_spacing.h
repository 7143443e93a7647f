#pragma once

#include <cstddef>

// How far apart `count` dots stand when they are spread evenly over a box of
// `width` by `height` (any unit; the result is in the same): a square grid
// over the box, sqrt(width * height) / (sqrt(count) - 1), or, for dots
// along a thin box, its diagonal / (count - 1), whichever is larger. The
// measure dravik's spacing hint gives (the example heart: 9.6 units, where
// its median distance to the nearest dot is 5.6). Zero for fewer than two
// dots or a box of no size. Proportional: a box k times larger gives k times
// the spacing.
double even_spacing(double width, double height, std::size_t count);
