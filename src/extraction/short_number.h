#pragma once

#include "extraction/byte_words.h"
#include "position_file/coordinate_format.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// Nearly every value of a stipple drawing is a short number text: one to
// three integer digits, perhaps a point and up to three decimals, such as
// 882.94. Such a text is read from one word of eight bytes, and its "%7.3f"
// field is made from the text itself: the double nearest to the text is
// within far less than half a thousandth of it, so rounding it to three
// decimals gives back the text's own digits, padded with zeros to three
// decimals and with blanks to seven characters ("882.940", "  5.000"), held
// as a ShortField.

// The bytes of "   .000", the field before any digit is put in.
constexpr ShortField EMPTY_SHORT_FIELD = 0x0030'3030'2e20'2020ULL;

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

// Where a short number text of `i` integer digits and `d` decimals goes in
// its field once the text is moved so that its point falls on the field's:
// the bytes of its digits, entry 4 * i + d. The point itself always comes
// from the empty field, as a text without one has its end there. For three
// integer digits and two decimals, bytes 0-2 and 4-5: 0x0000ffff00ffffff.
constexpr std::array<std::uint64_t, 16> SHORT_FIELD_DIGITS = [] {
    std::array<std::uint64_t, 16> masks{};
    for (std::size_t integer_digits = 0; integer_digits < 4; ++integer_digits) {
        for (std::size_t decimals = 0; decimals < 4; ++decimals) {
            std::uint64_t mask = 0;
            for (std::size_t byte = 3 - integer_digits; byte < 3; ++byte) {
                mask |= std::uint64_t{0xff} << (8 * byte);
            }
            for (std::size_t byte = 4; byte < 4 + decimals; ++byte) {
                mask |= std::uint64_t{0xff} << (8 * byte);
            }
            masks[4 * integer_digits + decimals] = mask;
        }
    }
    return masks;
}();

// Reads the value at `start` of a piece of `length` bytes when it is a short
// number text ending in a byte other than a digit or a point, all within the
// piece's next eight bytes: stores its short field and returns true. The
// value itself is not needed then, as the field is all that is written of
// it. Returns false, storing nothing, for any other text, which is then read
// the usual way. A first digit 0 followed by another digit is not short: its
// field drops the zero.
//
// This is the reading in one word; read_short_number_by_bytes below is the
// same reading byte by byte, and read_short_number takes one of them.
inline bool read_short_number_by_words(const char* text, std::size_t start, std::size_t length,
                                       ShortField& field) {
    if (length < start + WORD_SIZE) {
        return false;
    }
    const std::uint64_t word = load_word(text + start);
    const std::uint64_t non_digits = non_digit_bytes(word);
    if (non_digits == 0) {
        return false;
    }
    // The first non-digit ends the integer digits: one to three of them.
    // As the count is unsigned, 0 - 1 is the largest value, so one test
    // turns down both no digit and more than three.
    const std::size_t integer_digits = first_marked_byte(non_digits);
    if (integer_digits - 1 >= 3 || (integer_digits > 1 && (word & 0xff) == '0')) {
        return false;
    }
    std::size_t decimals = 0;
    if (((word >> (8 * integer_digits)) & 0xff) == '.') {
        // The byte after the decimals ends the text; a second point does not.
        // It is the second mark: x & (x - 1) clears the lowest set bit, the
        // point's, so for `882.94" ` 0x8080000080000000 becomes
        // 0x8080000000000000, whose first marked byte is 6, the quote.
        const std::uint64_t after_point = non_digits & (non_digits - 1);
        if (after_point == 0) {
            return false;
        }
        const std::size_t end = first_marked_byte(after_point);
        decimals = end - integer_digits - 1;
        if (decimals > 3 || ((word >> (8 * end)) & 0xff) == '.') {
            return false;
        }
    }
    // The field: the text moved so that its point falls on the field's byte
    // 3, its digits kept by the mask of the table and every other byte taken
    // from "   .000". Shifting a word left moves its bytes to later places,
    // so a text of one integer digit moves by two bytes: `5.5" r="` becomes
    // `\0\05.5" r`, then "  5.500". For `882.94" ` (no move):
    //
    //     word & 0x0000ffff00ffffff   0x0000343900323838   digits 8 8 2 _ 9 4
    //     | "   .000" & ~mask         0x003034392e323838   "882.940"
    const std::uint64_t digit_bytes = SHORT_FIELD_DIGITS[4 * integer_digits + decimals];
    field =
        ((word << (8 * (3 - integer_digits))) & digit_bytes) | (EMPTY_SHORT_FIELD & ~digit_bytes);
    return true;
}

// The same reading as read_short_number_by_words, one byte at a time: it
// takes the same texts, within the same eight bytes, and makes the same
// fields.
inline bool read_short_number_by_bytes(const char* text, std::size_t start, std::size_t length,
                                       ShortField& field) {
    if (length < start + WORD_SIZE) {
        return false;
    }
    const char* const number = text + start;
    auto is_digit = [](char character) { return character >= '0' && character <= '9'; };
    std::size_t integer_digits = 0;
    while (integer_digits < WORD_SIZE && is_digit(number[integer_digits])) {
        ++integer_digits;
    }
    if (integer_digits - 1 >= 3 || (integer_digits > 1 && number[0] == '0')) {
        return false;
    }
    std::size_t decimals = 0;
    if (number[integer_digits] == '.') {
        std::size_t end = integer_digits + 1;
        while (end < WORD_SIZE && is_digit(number[end])) {
            ++end;
        }
        decimals = end - integer_digits - 1;
        if (end == WORD_SIZE || decimals > 3 || number[end] == '.') {
            return false;
        }
    }
    // The integer digits end at the field's point, byte 3; the decimals
    // follow it.
    ShortField made = EMPTY_SHORT_FIELD;
    auto put = [&made](std::size_t place, char digit) {
        made = (made & ~(std::uint64_t{0xff} << (8 * place))) |
               (std::uint64_t{static_cast<unsigned char>(digit)} << (8 * place));
    };
    for (std::size_t digit = 0; digit < integer_digits; ++digit) {
        put(3 - integer_digits + digit, number[digit]);
    }
    for (std::size_t digit = 0; digit < decimals; ++digit) {
        put(4 + digit, number[integer_digits + 1 + digit]);
    }
    field = made;
    return true;
}

// Reads a short number text as the two readings above do: in one word,
// unless the build leaves out the word tricks.
inline bool read_short_number(const char* text, std::size_t start, std::size_t length,
                              ShortField& field) {
    if constexpr (WORDS_AVAILABLE) {
        return read_short_number_by_words(text, start, length, field);
    } else {
        return read_short_number_by_bytes(text, start, length, field);
    }
}
