#pragma once

#include "tour_drawer/problem/point.h"

// Whether two closed segments of the plane have a point in common, decided
// exactly on whole coordinates (thousandths, below COORDINATE_LIMIT):
// a proper crossing, an end of one on the other, ends in common, or
// collinear segments that overlap. A segment may be a single point (both
// ends the same), which meets what passes through it.

// The side of the line from a through b on which c lies: 1 on the left
// (counter-clockwise), -1 on the right, 0 on the line. Computed in 128 bits,
// so that it is exact for every coordinate below COORDINATE_LIMIT.
int orientation(const Point& a, const Point& b, const Point& c);

// Whether the segment from a to b and the one from c to d meet.
bool segments_meet(const Point& a, const Point& b, const Point& c, const Point& d);
