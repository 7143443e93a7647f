#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// A field of the usual seven characters held in one word, the first
// character in its lowest byte (on every machine: store_short_field puts
// the bytes in that order also where a word keeps its highest byte first):
// the characters in the first seven bytes, a zero byte last. 0 stands for no
// field.
using ShortField = std::uint64_t;
constexpr std::size_t SHORT_FIELD_LENGTH = 7;

// Stores the seven characters of a short field and `next` after them.
inline void store_short_field(char* out, ShortField field, char next) {
    const std::uint64_t bytes =
        field | (std::uint64_t{static_cast<unsigned char>(next)} << (8 * SHORT_FIELD_LENGTH));
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &bytes, sizeof bytes);
    } else {
        for (std::size_t index = 0; index < sizeof bytes; ++index) {
            out[index] = static_cast<char>(bytes >> (8 * index) & 0xff);
        }
    }
}

// Room for any coordinate text: up to 309 integer digits, sign, point, decimals.
constexpr std::size_t COORDINATE_TEXT_CAPACITY = 320;

// Writes a value as printf's "%7.3f" does, whatever the locale: rounded to
// three decimals from the exact value of the double (ties to even), a minus
// sign for every negative value and negative zero, right-aligned in a field
// of at least seven characters. Returns the length of the text.
std::size_t format_coordinate(char* out, double value);

// Copies a field to `out` and returns the end of the copy. Fields of the
// usual seven characters are copied without a call to the library.
inline char* copy_coordinate_field(char* out, std::string_view field) {
    constexpr std::size_t usual_width = 7;
    if (field.size() == usual_width) {
        std::memcpy(out, field.data(), usual_width);
    } else {
        std::memcpy(out, field.data(), field.size());
    }
    return out + field.size();
}

// Writes the field of -value, given the field of a value that is not
// negative (a text with no minus sign): the same text with a minus sign
// before its first digit, as format_coordinate(out, -value) writes it.
// Returns its length.
std::size_t negate_coordinate_field(char* out, std::string_view field);

// The same text, always made by std::to_chars; the reference for the above.
std::size_t format_coordinate_by_to_chars(char* out, double value);
