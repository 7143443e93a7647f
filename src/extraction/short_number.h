#pragma once

#include "extraction/byte_words.h"
#include "position_file/coordinate_field.h"

#include <cstddef>
#include <cstdint>

// Short number texts (see position_file/coordinate_field.h): one to
// FIELD_INTEGER_PLACES integer digits, perhaps a point and up to
// FIELD_DECIMALS decimals, such as 882.94. Such a text is recognised from
// one word of eight bytes, and its field is made from the word itself, with
// no conversion to a double and no formatting.

// Marks the bytes of a word that are not ASCII digits: the top bit of each.
inline std::uint64_t non_digit_bytes(std::uint64_t word) {
    const std::uint64_t shifted = word ^ (EVERY_BYTE * '0');  // digits become 0 to 9
    constexpr std::uint64_t above_nine = EVERY_BYTE * (0x80 - 10);
    return (((shifted & LOW_SEVEN_BITS) + above_nine) | shifted) & TOP_BITS;
}

// Reads the value at `start` of a piece of `length` bytes when it is a short
// number text ending in a byte other than a digit or a point, all within the
// piece's next eight bytes: makes its field and returns true. Returns false,
// touching nothing, for any other text, which is then read the usual way. A
// first digit 0 followed by another digit is not short: its field drops the
// zero.
inline bool read_short_number(const char* text, std::size_t start, std::size_t length,
                              CoordinateField& field) {
    if constexpr (!WORDS_AVAILABLE) {
        return false;
    }
    if (length < start + WORD_SIZE) {
        return false;
    }
    const std::uint64_t word = load_word(text + start);
    const std::uint64_t non_digits = non_digit_bytes(word);
    if (non_digits == 0) {
        return false;
    }
    const std::size_t integer_digits = first_marked_byte(non_digits);
    if (integer_digits - 1 >= FIELD_INTEGER_PLACES ||
        (integer_digits > 1 && (word & 0xff) == '0')) {
        return false;
    }
    std::size_t decimals = 0;
    if (((word >> (8 * integer_digits)) & 0xff) == '.') {
        // The byte after the decimals ends the text; a second point does not.
        const std::uint64_t after_point = non_digits & (non_digits - 1);
        if (after_point == 0) {
            return false;
        }
        const std::size_t end = first_marked_byte(after_point);
        decimals = end - integer_digits - 1;
        if (decimals > FIELD_DECIMALS || ((word >> (8 * end)) & 0xff) == '.') {
            return false;
        }
    }
    make_short_field(field, word, integer_digits, decimals);
    return true;
}
