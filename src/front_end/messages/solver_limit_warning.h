#pragma once

#include "extraction/shared/centre_extent.h"

#include <optional>
#include <string>

// The warning for a position file that TSP solvers cannot take whole: two
// of its nodes may lie further apart than the 2,147,483,647 units that
// their distances hold. It names the largest --scale that fits, or says
// that none does. The file is still written and the run succeeds: the
// warning goes to standard error, one line without its line end, and it is
// not a hint, so --quiet keeps it.
//
// `written` is the box of the node lines' coordinates as written, with the
// run's --scale of 10^scale_exponent; nothing when the box fits.
std::optional<std::string> solver_limit_warning(const CentreBox& written, unsigned scale_exponent);
