/*
 * Compares the diagonal of the written box with the solvers' limit and, when it is larger, words
 * the warning with the scale that would fit.
 */
#include "front_end/messages/solver_limit_warning.h"

#include "extraction/shared/circle_writing.h"
#include "front_end/messages/solver_reach.h"

#include <cstdio>

namespace {

// Beyond this, a distance is shown with an exponent.
constexpr double MOST_WHOLE_UNITS = 1e15;

// A distance in whole units, "3535533906", or, when it is very large, in
// three significant digits, "8.59e+303".
std::string whole_units(double distance) {
    // Enough for both forms: below 1e15 the whole number has at most 16 digits.
    char text[64];
    const int length =
        std::snprintf(text, sizeof text, distance < MOST_WHOLE_UNITS ? "%.0f" : "%.3g", distance);
    return {text, static_cast<std::size_t>(length)};
}

}  // namespace

std::optional<std::string> solver_limit_warning(const CentreBox& written, unsigned scale_exponent) {
    const double diagonal = box_diagonal(written);
    if (!(diagonal > SOLVER_DISTANCE_LIMIT)) {
        return std::nullopt;
    }
    std::string line = "dravik: the nodes of the position file lie up to " + whole_units(diagonal) +
                       " units apart; LKH stops beyond " + whole_units(LKH_DISTANCE_LIMIT) +
                       " units, linkern and Concorde beyond " +
                       whole_units(CONCORDE_DISTANCE_LIMIT) + "; ";
    // Dividing by the run's factor gives the drawing's own diagonal: 30000000 written at a factor
    // of 100 is 300000, which fits at 10 but not at 100, so the line names --scale=10.
    const std::optional<unsigned> fitting =
        largest_fitting_exponent(diagonal / SCALE_FACTORS[scale_exponent]);
    if (fitting) {
        line += "--scale=" + whole_units(SCALE_FACTORS[*fitting]) +
                " is the largest that fits them all";
    } else {
        line += "no --scale fits, as the drawing itself is that large";
    }
    return line;
}
