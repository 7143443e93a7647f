#pragma once

#include <string>
#include <string_view>

// The note for a circle whose centre, times the factor of --scale, is
// beyond every number a double holds, so that its node line cannot be
// written: "drawing.svg: the circle at (1e+305, 20) is beyond the numbers
// dravik writes at --scale=1000; it is an unknown position".
std::string unscalable_circle_note(std::string_view drawing_name, double cx, double cy,
                                   double factor);
