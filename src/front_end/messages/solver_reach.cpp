/*
 * Measures a box's diagonal and tries the scale factors on such a length, to find how far a
 * drawing can grow within the solvers' limit.
 */
#include "front_end/messages/solver_reach.h"

#include "extraction/shared/circle_writing.h"

#include <cmath>

double box_diagonal(const CentreBox& box) {
    if (box.empty) {
        return 0.0;
    }
    return std::hypot(box.most_x - box.least_x, box.most_y - box.least_y);
}

std::optional<unsigned> largest_fitting_exponent(double drawing_diagonal) {
    std::optional<unsigned> fitting;
    // Larger factors come later, so the last fit stands.
    for (unsigned exponent = 0; exponent <= MOST_SCALE_EXPONENT; ++exponent) {
        if (drawing_diagonal * SCALE_FACTORS[exponent] <= SOLVER_DISTANCE_LIMIT) {
            fitting = exponent;
        }
    }
    return fitting;
}
