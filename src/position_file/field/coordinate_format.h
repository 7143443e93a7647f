#pragma once

#include "position_file/field/coordinate_field.h"

#include <cstddef>
#include <cstdint>

// Writes a value as printf's "%7.3f" does, whatever the locale: rounded to
// FIELD_DECIMALS decimals from the exact value of the double (ties to even),
// a minus sign for every negative value and negative zero, right-aligned in
// a field of at least FIELD_WIDTH characters. Returns the length of the
// text; `out` has room for COORDINATE_TEXT_CAPACITY bytes.
std::size_t format_coordinate(char* out, double value);

// The same, into a field.
inline void format_field(CoordinateField& field, double value) {
    field.length = format_coordinate(field.text, value);
}

// Writes the field of a value that is a whole number of thousandths, not
// negative, as format_coordinate writes that value. Returns the length.
std::size_t format_thousandths(char* out, std::uint64_t thousandths);

// The same text, always made by std::to_chars; the reference for the above.
std::size_t format_coordinate_by_to_chars(char* out, double value);
