#pragma once

#include "position_file/field/coordinate_field.h"
#include "position_file/field/scaled_short_field.h"
#include "position_file/tsplib/node_numbers.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

constexpr std::size_t NODE_LINE_CAPACITY =
    NodeNumbers::CAPACITY + 2 * (COORDINATE_TEXT_CAPACITY + 1) + 4;

// Writes the node line "%d %7.3f %7.3f" with the number, cx and the negation
// of cy, ended by CR LF, from the fields of cx and cy; cy must not be
// negative (no scanned value is). The number's text comes from `numbers`,
// the writer's own. Returns its length.
std::size_t format_node_line(char* out, NodeNumbers& numbers, std::int64_t number,
                             const CoordinateField& cx, const CoordinateField& cy);

// The same from the scaled fields of short fields (--scale), written
// straight from the short fields.
std::size_t format_node_line(char* out, NodeNumbers& numbers, std::int64_t number,
                             const ScaledShortField& cx, const ScaledShortField& cy);

// The same line from the fields of cx and of -cy, for a cy of any sign (the
// XML reader's values may be negative). Returns its length.
std::size_t format_node_line_from_negated(char* out, NodeNumbers& numbers, std::int64_t number,
                                          const CoordinateField& cx,
                                          const CoordinateField& negated_cy);

// The node line less its number and the blank after it: the field of cx, a
// blank, the field of -cy and CR LF, for a cy that is not negative. Lines
// whose numbers are not known yet are made this way, and numbered later
// with number_node_tail. Returns its length.
std::size_t format_node_tail(char* out, const CoordinateField& cx, const CoordinateField& cy);

// The same from the scaled fields of short fields.
std::size_t format_node_tail(char* out, const ScaledShortField& cx, const ScaledShortField& cy);

// Tails of up to this many bytes are copied whole: SHORT_NODE_TAIL bytes
// from the tail's start must be readable.
constexpr std::size_t SHORT_NODE_TAIL = 32;
static_assert(SHORT_NODE_TAIL + NodeNumbers::CAPACITY <= NODE_LINE_CAPACITY,
              "a short tail's copy fits a line's room");

// Writes the node line of `number` whose tail format_node_tail made: the
// same bytes as format_node_line. `out` has room for NODE_LINE_CAPACITY
// bytes, and SHORT_NODE_TAIL bytes from the tail's start are readable
// (the bytes beyond a short tail are copied too, beyond the line's end,
// for the next line to overwrite). Returns its length.
std::size_t number_node_tail(char* out, NodeNumbers& numbers, std::int64_t number,
                             std::string_view tail);
