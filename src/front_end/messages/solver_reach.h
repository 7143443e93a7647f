#pragma once

#include "extraction/shared/centre_extent.h"

#include <optional>

// What TSP solvers can take of a position file: linkern and LKH round
// every distance into a signed 32-bit integer, so no two nodes may lie
// further apart than this many units.
constexpr double SOLVER_DISTANCE_LIMIT = 2147483647.0;

// The largest distance between two nodes of the box: its diagonal.
double box_diagonal(const CentreBox& box);

// The largest power of ten, up to the largest factor of --scale, that keeps
// a drawing whose diagonal is `drawing_diagonal` units within the solvers'
// limit; nothing when even the drawing as it is lies beyond it.
std::optional<unsigned> largest_fitting_exponent(double drawing_diagonal);
