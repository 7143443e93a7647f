/*
 * Takes the larger of an area-based and a diagonal-based spacing.
 */
#include "front_end/messages/even_spacing.h"

#include <algorithm>
#include <cmath>

double even_spacing(double width, double height, std::size_t count) {
    // One dot would make both divisors zero.
    if (count < 2) {
        return 0;
    }
    const auto dots = static_cast<double>(count);
    const double across_area = std::sqrt(width * height) / (std::sqrt(dots) - 1.0);
    const double along_diagonal = std::hypot(width, height) / (dots - 1.0);
    // Five dots on a 100 by 0 box: 0 and 25 give 25.
    return std::max(across_area, along_diagonal);
}
