#pragma once

#include <string>
#include <string_view>

// The plain conversions that the number reading and the coordinate
// formatting are held against, by the tests and by number_fuzz.

// The value of a number text of digits and points: its leading part of
// digits and at most one point, by std::from_chars; 0.0 when that part holds
// no digit.
double reference_number_value(std::string_view number_text);

// "%7.3f" of a value: std::to_chars with three fixed decimals, padded with
// blanks to seven characters.
std::string reference_field(double value);
