#pragma once

#include "position_file/field/coordinate_field.h"

#include <cstddef>

constexpr std::size_t PROGRESS_LINE_CAPACITY = 3 * COORDINATE_TEXT_CAPACITY + 64;

// Writes the progress line of an accepted circle,
// " pos.: %7.3f %7.3f / rad.: %7.3f" with cx, cy and r as found, then 13
// blanks and a carriage return, so that the next text overwrites it.
// Returns its length.
std::size_t format_progress_line(char* out, const CoordinateField& cx, const CoordinateField& cy,
                                 const CoordinateField& r);
