#pragma once

#include "extraction/shared/centre_extent.h"

#include <cstdint>
#include <optional>
#include <string>

// The hint for dots that stand too close for a TSP solver: solvers round
// every distance to a whole unit, so dots a few units apart give a tour of
// the wrong picture (knots, a longer line), and a larger --scale keeps it
// true. The hint goes to standard error, one line without its line end,
// and --quiet silences it.
//
// The dots' spacing is estimated from the box of the node lines'
// coordinates as written (`written`, with the run's --scale of
// 10^scale_exponent) and the number of nodes: the spacing the dots would
// have if they were spread evenly over the box, that is the side of a
// square grid of as many dots that fills the box's area, or, for dots on a
// line (a box of no area), the box's diagonal shared among them, whichever
// is larger. The hint says so. It comes when that spacing is below
// MIN_WRITTEN_SPACING units as written, for a run of at least
// FEWEST_SPACED_NODES nodes whose dots are not all on one point, and names
// the smallest --scale that lifts it to MIN_WRITTEN_SPACING or more within
// the solvers' limit (or, when none does, the largest that fits, if that
// is more than the run's). Measured with linkern on stipples, spacings of
// this size and more leave no crossing and no length to gain.
constexpr double MIN_WRITTEN_SPACING = 50.0;

// Fewer dots than this make a drawing too small for its tour's rounding
// to show: the hint stays silent.
constexpr std::int64_t FEWEST_SPACED_NODES = 300;

std::optional<std::string> spacing_hint(const CentreBox& written, std::int64_t nodes,
                                        unsigned scale_exponent);

// The spacing estimate above, in the box's units.
double estimated_spacing(const CentreBox& box, std::int64_t nodes);
