/*
 * Puts a circle's centre and the scale factor into a note's text, each number rounded to six
 * significant digits.
 */
#include "extraction/xml_reader/unscalable_circle.h"

#include "extraction/xml_reader/placed_note.h"

#include <cstdio>

namespace {

// A value in the shortest form that "%g" gives it.
std::string shown_value(double value) {
    // The longest finite results, such as -1.79769e+308, take 13 characters, so length never
    // exceeds the buffer.
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%g", value);
    return {text, static_cast<std::size_t>(length)};
}

}  // namespace

std::string unscalable_circle_note(std::string_view drawing_name, double cx, double cy,
                                   double factor) {
    return placed_note(drawing_name, 0, 0,
                       "the circle at (" + shown_value(cx) + ", " + shown_value(cy) +
                           ") is beyond the numbers dravik writes at --scale=" +
                           shown_value(factor) + "; it is an unknown position");
}
