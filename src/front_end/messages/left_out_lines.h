#pragma once

#include "extraction/shared/left_out_circles.h"

#include <string>
#include <vector>

// The lines of the XML reader's hint that say which circles the drawing
// holds but does not show, one line for each reason with its count, in the
// order of LeftOutReason, such as
//   dravik: 1557 circles inside symbol elements were drawn by no use and gave no node
//   dravik: 3 hidden circles (display:none) gave no node
// Empty when no circle was left out.
std::vector<std::string> left_out_lines(const LeftOutCircles& left_out);
