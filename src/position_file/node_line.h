#pragma once

#include "position_file/coordinate_format.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

constexpr std::size_t NODE_LINE_CAPACITY = 24 + 2 * COORDINATE_TEXT_CAPACITY;

// Writes the node line "%d %7.3f %7.3f" with the number, cx and the negation
// of cy, ended by CR LF, from the fields of cx and cy as format_coordinate
// writes them; cy must not be negative (as no scanned value is). Returns its
// length.
std::size_t format_node_line(char* out, std::int64_t number, std::string_view cx_field,
                             std::string_view cy_field);

// The same line from the short fields of cx and cy.
std::size_t format_node_line_from_short_fields(char* out, std::int64_t number, ShortField cx_field,
                                               ShortField cy_field);
