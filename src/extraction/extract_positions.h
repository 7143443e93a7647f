#pragma once

#include <cstdint>
#include <string>

// Number of circles accepted so far; the last node written has this number.
extern std::int64_t position_count;

// The extraction run: reads the named drawing piece by piece, writes one node
// of positions.tsp for every complete circle piece, shows it in the progress
// line, reports each incomplete one as an unknown position, and finishes the
// position file. Returns only on success; every failure ends the run through
// end_program.
void extract_positions(const std::string& file_name);
