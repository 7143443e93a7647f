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
inline std::uint64_t non_digit_bytes(std::uint64_t word) {
    const std::uint64_t shifted = word ^ (EVERY_BYTE * '0');  // digits become 0 to 9
    constexpr std::uint64_t above_nine = EVERY_BYTE * (0x80 - 10);
    return (((shifted & LOW_SEVEN_BITS) + above_nine) | shifted) & TOP_BITS;
}

// Where a short number text of `i` integer digits and `d` decimals goes in
// its field once the text is moved so that its point falls on the field's:
// the bytes of its digits, entry 4 * i + d. The point itself always comes
// from the empty field, as a text without one has its end there.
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
inline bool read_short_number(const char* text, std::size_t start, std::size_t length,
                              ShortField& field) {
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
    if (integer_digits - 1 >= 3 || (integer_digits > 1 && (word & 0xff) == '0')) {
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
        if (decimals > 3 || ((word >> (8 * end)) & 0xff) == '.') {
            return false;
        }
    }
    // The field: the text moved so that its point falls on the field's.
    const std::uint64_t digit_bytes = SHORT_FIELD_DIGITS[4 * integer_digits + decimals];
    field =
        ((word << (8 * (3 - integer_digits))) & digit_bytes) | (EMPTY_SHORT_FIELD & ~digit_bytes);
    return true;
}
