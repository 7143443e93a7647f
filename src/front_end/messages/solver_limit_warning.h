#pragma once

#include "extraction/shared/centre_extent.h"

#include <optional>
#include <string>

// The warning for a position file that some TSP solver cannot take whole:
// two of its nodes may lie further apart than LKH's distances hold
// (solver_reach.h). It says where each solver stops and names the largest
// --scale that fits them all, or says that none does. The file is still
// written and the run succeeds: the warning goes to standard error, one
// line without its line end, and it is not a hint, so --quiet keeps it.
//
// `written` is the box of the node lines' coordinates as written, with the
// run's --scale of 10^scale_exponent; nothing when the box fits.
std::optional<std::string> solver_limit_warning(const CentreBox& written, unsigned scale_exponent);
