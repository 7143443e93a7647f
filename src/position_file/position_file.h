#pragma once

#include "position_file/coordinate_format.h"

#include <cstdint>
#include <string_view>

// "positions.tsp" in the current directory: a TSPLIB problem of type TSP with
// EUC_2D nodes, CR LF line ends, "EOF" with no line end at the close. The
// count is filled into the reserved DIMENSION field last. Every failure ends
// the run through end_program; a file that fails while being written is
// removed, so no incomplete problem file is left behind.

constexpr const char* POSITION_FILE_NAME = "positions.tsp";

// Creates or empties positions.tsp and writes its header with a blank
// dimension field.
void open_position_file();

// Appends the node line of one accepted circle from the fields of its cx and
// cy (see format_node_line); cy is written negated.
void write_node_line(std::int64_t number, std::string_view cx_field, std::string_view cy_field);

// The same from the short fields of cx and cy.
void write_short_node_line(std::int64_t number, ShortField cx_field, ShortField cy_field);

// Appends "EOF", fills in the count and closes the file.
void finish_position_file(std::int64_t count);

// Closes and removes the incomplete file, after a failure elsewhere.
void abandon_position_file();
