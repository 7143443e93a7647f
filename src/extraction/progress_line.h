#pragma once

#include "position_file/coordinate_format.h"

#include <cstddef>
#include <string_view>

constexpr std::size_t PROGRESS_LINE_CAPACITY = 3 * COORDINATE_TEXT_CAPACITY + 64;

// Writes the progress line of an accepted circle,
// " pos.: %7.3f %7.3f / rad.: %7.3f" with cx, cy and r as found, then 13
// blanks and a carriage return, so that the next text overwrites it. The
// values come as the fields that format_coordinate writes for them.
// Returns its length.
std::size_t format_progress_line_from_fields(char* out, std::string_view cx_field,
                                             std::string_view cy_field, std::string_view r_field);

// The same line for three values that have short fields: the line's frame
// is copied whole and the fields are put in their fixed places.
std::size_t format_progress_line_from_short_fields(char* out, ShortField cx_field,
                                                   ShortField cy_field, ShortField r_field);
