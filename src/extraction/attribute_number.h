#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Reads the number text of one attribute value: the run of ASCII digits and
// points that starts at `start`. Any other byte ends the run; a run that
// reaches the end of the piece is not found (the value may go on beyond it).
std::optional<double> read_attribute_number(std::string_view piece, std::size_t start);

// The same reading for the scanner's loop, without an optional to unpack:
// stores the value and returns true when it is found; returns false and
// leaves `value` as it was otherwise.
bool read_attribute_number(std::string_view piece, std::size_t start, double& value);

// Converts a number text of digits and points to its value: the longest
// leading part made of digits and at most one point, if it holds a digit;
// 0.0 otherwise (an empty text, a lone point, two points first).
double convert_number_text(std::string_view number_text);
