#pragma once

#include "extraction/shared/centre_extent.h"

#include <optional>

// What TSP solvers can take of a position file. Each rounds every distance
// to a whole unit and holds it in a signed 32-bit integer: linkern and
// Concorde the distance itself, LKH the distance times its PRECISION (100
// unless its parameter file says otherwise), so that LKH stops at a
// hundredth of the others' limit.
constexpr double CONCORDE_DISTANCE_LIMIT = 2147483647.0;
constexpr double LKH_PRECISION = 100.0;
constexpr double LKH_DISTANCE_LIMIT = 21474836.0;
static_assert(LKH_DISTANCE_LIMIT ==
                  static_cast<double>(static_cast<long long>(CONCORDE_DISTANCE_LIMIT /
                                                             LKH_PRECISION)),
              "LKH's limit is the 32-bit limit over its precision, rounded down");

// The limit that dravik keeps the nodes within, so that every solver takes
// them: LKH's.
constexpr double SOLVER_DISTANCE_LIMIT = LKH_DISTANCE_LIMIT;

// The largest distance between two nodes of the box: its diagonal.
double box_diagonal(const CentreBox& box);

// The largest power of ten, up to the largest factor of --scale, that keeps
// a drawing whose diagonal is `drawing_diagonal` units within the solvers'
// limit (at most SOLVER_DISTANCE_LIMIT); nothing when even the drawing as
// it is lies beyond it.
std::optional<unsigned> largest_fitting_exponent(double drawing_diagonal);
