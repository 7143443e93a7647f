#pragma once

#include "position_file/tsplib/position_target.h"

#include <sys/types.h>

#include <cstdint>

// The DIMENSION line holds seven blanks while the file is written; its
// count is filled in last, from the first blank on.
constexpr off_t DIMENSION_MARK = 54;
constexpr off_t DIMENSION_FIELD_WIDTH = 7;

// Writes the count into the dimension field of the file, whose length is
// `file_end`. A count of more than seven digits widens the field:
// everything after it moves toward the end by the extra digits. Returns 0,
// or the errno of a read or write that failed.
int write_dimension(PositionTarget& target, std::int64_t count, off_t file_end);
