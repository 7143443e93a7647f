#pragma once

#include <string>
#include <string_view>

// The plain conversions that the number reading and the coordinate
// formatting are held against, by the tests and by number_fuzz.

// The value of a number text of digits and points: its leading part of
// digits and at most one point, by std::from_chars; 0.0 when that part holds
// no digit.
double reference_number_value(std::string_view number_text);

// A number text with its point moved `places` to the right, written out
// character by character as a person would: the leading part of digits and
// at most one point, its digits in order, zeros appended when the decimals
// run out, and the point put back only when decimals are left ("12.5" at 3
// gives "12500", "1.23456" at 1 "12.3456", "" at 2 "00").
std::string reference_moved_point(std::string_view number_text, unsigned places);

// "%7.3f" of a value: std::to_chars with three fixed decimals, padded with
// blanks to seven characters.
std::string reference_field(double value);
