#pragma once

#include "support/extraction_result.h"

#include <cstddef>
#include <string>

// What the end-to-end tests expect on standard error.

// The hint lines, line ends included, of a run that wrote `positions` nodes
// and met `unknown` circle lines that gave none (empty when nothing was lost).
std::string hint_lines(std::size_t positions, std::size_t unknown, std::size_t cut = 0);

// The hint lines of a run that reads as `reading` does.
std::string hint_lines(const ExtractionResult& reading);

// The lines about the solvers, line ends included, for a run whose node
// lines (each "N X Y" and CR LF, as the position file holds them) were
// written with --scale of 10^scale_exponent: the warning that they lie too
// far apart, the hint that they stand too close (empty when neither).
std::string solver_fit_lines(const std::string& node_lines, unsigned scale_exponent = 0);

// How the program names a file of the directory it runs in on standard
// error: the directory's real path, a slash and the name.
std::string shown_path(const std::string& directory, const std::string& name);
