#include "tour_drawer/crossings/segment_meeting.h"

#include "tour_drawer/crossings/wide_product.h"

#include <algorithm>

namespace {

// Whether p lies in the bounding box of the segment from a to b: for a point
// on the segment's line, whether it lies on the segment.
bool in_box(const Point& a, const Point& b, const Point& p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Whether the bounding boxes of the two segments overlap (touching counts).
bool boxes_overlap(const Point& a, const Point& b, const Point& c, const Point& d) {
    return std::max(std::min(a.x, b.x), std::min(c.x, d.x)) <=
               std::min(std::max(a.x, b.x), std::max(c.x, d.x)) &&
           std::max(std::min(a.y, b.y), std::min(c.y, d.y)) <=
               std::min(std::max(a.y, b.y), std::max(c.y, d.y));
}

}  // namespace

int orientation(const Point& a, const Point& b, const Point& c) {
    // Each difference is below 2 * COORDINATE_LIMIT < 2^61, each product
    // below 2^122, their difference below 2^123: no overflow in 128 bits.
    const WideProduct cross = static_cast<WideProduct>(b.x - a.x) * (c.y - a.y) -
                              static_cast<WideProduct>(b.y - a.y) * (c.x - a.x);
    return (cross > 0) - (cross < 0);
}

bool segments_meet(const Point& a, const Point& b, const Point& c, const Point& d) {
    // Most pairs that a caller asks about lie apart: the boxes tell at once.
    if (!boxes_overlap(a, b, c, d)) {
        return false;
    }
    const int c_side = orientation(a, b, c);
    const int d_side = orientation(a, b, d);
    const int a_side = orientation(c, d, a);
    const int b_side = orientation(c, d, b);
    if (c_side * d_side < 0 && a_side * b_side < 0) {
        return true;  // a proper crossing
    }
    // Otherwise they meet only where an end of one lies on the other.
    return (c_side == 0 && in_box(a, b, c)) || (d_side == 0 && in_box(a, b, d)) ||
           (a_side == 0 && in_box(c, d, a)) || (b_side == 0 && in_box(c, d, b));
}
