#pragma once

#include <cstddef>

// Room for any coordinate text: up to 309 integer digits, sign, point, decimals.
constexpr std::size_t COORDINATE_TEXT_CAPACITY = 320;

// Writes a value as printf's "%7.3f" does, whatever the locale: rounded to
// three decimals from the exact value of the double (ties to even), a minus
// sign for every negative value and negative zero, right-aligned in a field
// of at least seven characters. Returns the length of the text.
std::size_t format_coordinate(char* out, double value);

// The same text, always made by std::to_chars; the reference for the above.
std::size_t format_coordinate_by_to_chars(char* out, double value);
