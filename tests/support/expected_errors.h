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

// How the program names a file of the directory it runs in on standard
// error: the directory's real path, a slash and the name.
std::string shown_path(const std::string& directory, const std::string& name);
