#pragma once

#include "extraction/line_reader/byte_words.h"
#include "position_file/field/coordinate_field.h"

#include <cstddef>
#include <cstdint>

// Short number texts (see position_file/field/coordinate_field.h): one to
// SHORT_INTEGER_DIGITS integer digits, perhaps a point and up to
// FIELD_DECIMALS decimals, such as 882.94, 2319.1 or 3276.953. Such a text
// is recognised from one word of eight bytes (and, for a text of eight
// characters, the byte after it), and its field is made from the word
// itself, with no conversion to a double and no formatting.

// Marks the bytes of a word that are not ASCII digits: the top bit of each.
//
// A has-between test done as the exact has-more-than test of SWAR: XOR with
// eight '0' bytes (0x30) maps exactly the digits '0' to '9' onto 0 to 9, and
// every other byte onto a value of 10 or more ('.' onto 0x1e, '"' onto
// 0x12). A byte x is then above nine when its top bit is set, or when adding
// 0x80 - 10 to its low seven bits reaches the top bit; that sum is at most
// 0xf5, so it never carries into the next byte. For `882.94" `:
//
//     word                          0x202234392e323838   ' ' " 4 9 . 2 8 8
//     shifted = word ^ 0x3030..     0x101204091e020808   digits now 0 to 9
//     (s & 0x7f..) + 0x7676..       0x86887a7f94787e7e   top bit where s & 0x7f >= 10
//     (... | shifted) & 0x8080..    0x8080000080000000   the point, the quote, the blank
inline std::uint64_t non_digit_bytes(std::uint64_t word) {
    const std::uint64_t shifted = word ^ (EVERY_BYTE * '0');  // digits become 0 to 9
    constexpr std::uint64_t above_nine = EVERY_BYTE * (0x80 - 10);
    return (((shifted & LOW_SEVEN_BITS) + above_nine) | shifted) & TOP_BITS;
}

// True for a byte that goes on a number text: a digit or a point.
inline bool is_number_byte(char byte) {
    return (byte >= '0' && byte <= '9') || byte == '.';
}

// Reads the value at `start` of a piece of `length` bytes when it is a short
// number text that a byte of the piece other than a digit or a point ends,
// within the next eight bytes or, for a text of eight characters, with the
// ninth: makes its field and returns the length of the text. Returns 0,
// touching nothing, for any other text, which is then read the usual way. A first digit 0
// followed by another digit is not short: its field drops the zero.
//
// This is the reading in one word; read_short_number_by_bytes below is the
// same reading byte by byte, and read_short_number takes one of them.
inline std::size_t read_short_number_by_words(const char* text, std::size_t start,
                                              std::size_t length, CoordinateField& field) {
    // Near the end of the piece the word is the piece's last eight bytes,
    // moved toward the low end so that the text starts in its lowest byte:
    // the bytes beyond the piece come in as zeros, which end any text, and
    // a text that such a zero ends is turned down below as running to the
    // end of the piece.
    const std::size_t left = length - start;
    std::uint64_t word = 0;
    if (start + WORD_BYTES <= length) [[likely]] {
        word = load_word(text + start);
    } else if (length >= WORD_BYTES && start < length) {
        word = load_word(text + length - WORD_BYTES) >> (8 * (WORD_BYTES - left));
    } else {
        return 0;
    }
    const std::uint64_t non_digits = non_digit_bytes(word);
    if (non_digits == 0) {
        return 0;  // eight digits
    }
    // The first non-digit ends the integer digits: one to four of them.
    // As the count is unsigned, 0 - 1 is the largest value, so one test
    // turns down both no digit and more than four.
    const std::size_t integer_digits = first_marked_byte(non_digits);
    if (integer_digits - 1 >= SHORT_INTEGER_DIGITS ||
        (integer_digits > 1 && (word & 0xff) == '0')) {
        return 0;
    }
    // With a point after them, the decimals end at the second mark: x & (x -
    // 1) clears the lowest set bit, the point's, so for `882.94" `
    // 0x8080000080000000 becomes 0x8080000000000000, whose first marked
    // byte is 6, the quote. With no second mark the decimals fill the word:
    // the end is byte 8. Found and chosen without a branch, as texts with
    // and without decimals come mixed where trailing zeros are dropped, and
    // texts of eight characters and shorter ones where the canvas reaches
    // 1000.
    const bool has_point = ((word >> (8 * integer_digits)) & 0xff) == '.';
    const std::size_t point_end = first_marked_byte_or_end(non_digits & (non_digits - 1));
    const std::size_t point_mask = 0 - static_cast<std::size_t>(has_point);  // all ones, or 0
    const std::size_t end = integer_digits + ((point_end - integer_digits) & point_mask);
    const std::size_t decimals = end - integer_digits - static_cast<std::size_t>(has_point);
    if (decimals > FIELD_DECIMALS) {
        return 0;
    }
    // The byte that ends the text must lie in the piece and be neither a
    // digit (more decimals) nor a point (a second one). Within the word it
    // is no digit; the byte after a text of eight characters is the next.
    if (end >= left) {
        return 0;
    }
    if (end < WORD_BYTES ? ((word >> (8 * end)) & 0xff) == '.'
                         : is_number_byte(text[start + WORD_BYTES])) {
        return 0;
    }
    make_short_field(field, word, integer_digits, decimals);
    return end;
}

// The same reading as read_short_number_by_words, one byte at a time: it
// takes the same texts and makes the same fields.
inline std::size_t read_short_number_by_bytes(const char* text, std::size_t start,
                                              std::size_t length, CoordinateField& field) {
    if (length < WORD_BYTES || start >= length) {
        return 0;
    }
    const char* const number = text + start;
    const std::size_t left = length - start;
    const std::size_t within = left < WORD_BYTES ? left : WORD_BYTES;
    auto is_digit = [](char character) { return character >= '0' && character <= '9'; };
    std::size_t integer_digits = 0;
    while (integer_digits < within && is_digit(number[integer_digits])) {
        ++integer_digits;
    }
    if (integer_digits == within || integer_digits - 1 >= SHORT_INTEGER_DIGITS ||
        (integer_digits > 1 && number[0] == '0')) {
        return 0;
    }
    std::size_t end = integer_digits;
    if (number[integer_digits] == '.') {
        ++end;
        while (end < within && is_digit(number[end])) {
            ++end;
        }
    }
    const std::size_t decimals = end == integer_digits ? 0 : end - integer_digits - 1;
    if (decimals > FIELD_DECIMALS || end >= left || is_number_byte(number[end])) {
        return 0;
    }
    // The field's word, put together byte by byte as load_word would.
    std::uint64_t word = 0;
    for (std::size_t index = end; index-- > 0;) {
        word = (word << 8) | static_cast<unsigned char>(number[index]);
    }
    make_short_field(field, word, integer_digits, decimals);
    return end;
}

// Reads a short number text as the two readings above do: in one word,
// unless the build leaves out the word tricks.
inline std::size_t read_short_number(const char* text, std::size_t start, std::size_t length,
                                     CoordinateField& field) {
    if constexpr (WORDS_AVAILABLE) {
        return read_short_number_by_words(text, start, length, field);
    } else {
        return read_short_number_by_bytes(text, start, length, field);
    }
}
