#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// The number field of the node lines and the progress line: what printf's
// "%7.3f" writes for a value. Everything about its layout is here: the
// width, the decimals, the empty field, the short fields made straight from
// a number's text, and where a minus sign goes.

constexpr std::size_t FIELD_WIDTH = 7;       // blanks in front fill up to this
constexpr std::size_t FIELD_DECIMALS = 3;    // digits after the point, always
constexpr std::uint64_t FIELD_SCALE = 1000;  // 10^FIELD_DECIMALS: a field counts thousandths
// A value below this many units has a field of exactly FIELD_WIDTH
// characters: at most this many integer digits stand before the point.
constexpr std::size_t FIELD_INTEGER_PLACES = FIELD_WIDTH - 1 - FIELD_DECIMALS;
constexpr std::size_t FIELD_POINT = FIELD_INTEGER_PLACES;  // index of the point
static_assert(FIELD_INTEGER_PLACES >= 1, "a field holds at least one integer digit");

// Room for any field: up to 309 integer digits, a sign, the point, decimals.
constexpr std::size_t COORDINATE_TEXT_CAPACITY = 320;

// One value as its field: the text that both the progress line and the node
// line show of it. A length of 0 means that no value was found.
struct CoordinateField {
    std::size_t length = 0;
    char text[COORDINATE_TEXT_CAPACITY];

    [[nodiscard]] std::string_view view() const {
        return {text, length};
    }
    [[nodiscard]] bool found() const {
        return length != 0;
    }
};

// Short fields.
//
// Most values of a drawing have a short number text: 1 to
// FIELD_INTEGER_PLACES integer digits, perhaps a point and up to
// FIELD_DECIMALS decimals, such as 882.94. The double nearest to such a text
// lies far closer to it than half a thousandth, so its field is the text's
// own digits, padded with zeros to three decimals and with blanks in front:
// "882.940", "  5.000". Such a field is made from the text's word (its first
// eight bytes, the first byte lowest, as extraction/byte_words.h loads them)
// by moving the text until its point falls on the field's point and taking
// its digit bytes into the empty field.

constexpr std::size_t WORD_BYTES = 8;
static_assert(FIELD_WIDTH + 1 <= WORD_BYTES, "a short field and the byte after it fill a word");
static_assert(FIELD_INTEGER_PLACES + 1 + FIELD_DECIMALS + 1 <= WORD_BYTES,
              "a short text and the byte that ends it lie in one word");

// The word of up to eight characters, the first in the lowest byte.
constexpr std::uint64_t word_of(std::string_view text) {
    std::uint64_t word = 0;
    for (std::size_t index = 0; index < text.size() && index < WORD_BYTES; ++index) {
        word |= std::uint64_t{static_cast<unsigned char>(text[index])} << (8 * index);
    }
    return word;
}

// The field before any digit is put in: "   .000".
constexpr std::string_view EMPTY_FIELD_TEXT = "   .000";
static_assert(EMPTY_FIELD_TEXT.size() == FIELD_WIDTH && EMPTY_FIELD_TEXT[FIELD_POINT] == '.');
constexpr std::uint64_t EMPTY_FIELD_WORD = word_of(EMPTY_FIELD_TEXT);

// Entry FIELD_DECIMALS_SLOTS * i + d: the bytes of the field that a text of
// i integer digits and d decimals fills once it is moved into place. For
// "12.3" (i 2, d 1) the mask covers bytes 1, 2 and 4: " 12.3" with the rest
// of "   .000" around it gives " 12.300". The point always comes from the
// empty field, as a text without one has its end there.
constexpr std::size_t FIELD_DECIMALS_SLOTS = FIELD_DECIMALS + 1;
constexpr std::array<std::uint64_t, (FIELD_INTEGER_PLACES + 1)* FIELD_DECIMALS_SLOTS>
    SHORT_FIELD_DIGITS = [] {
        std::array<std::uint64_t, (FIELD_INTEGER_PLACES + 1) * FIELD_DECIMALS_SLOTS> masks{};
        for (std::size_t integer_digits = 0; integer_digits <= FIELD_INTEGER_PLACES;
             ++integer_digits) {
            for (std::size_t decimals = 0; decimals <= FIELD_DECIMALS; ++decimals) {
                std::uint64_t mask = 0;
                for (std::size_t byte = FIELD_POINT - integer_digits; byte < FIELD_POINT; ++byte) {
                    mask |= std::uint64_t{0xff} << (8 * byte);
                }
                for (std::size_t byte = FIELD_POINT + 1; byte <= FIELD_POINT + decimals; ++byte) {
                    mask |= std::uint64_t{0xff} << (8 * byte);
                }
                masks[FIELD_DECIMALS_SLOTS * integer_digits + decimals] = mask;
            }
        }
        return masks;
    }();

// Makes the field of a short text from its word: `integer_digits` (1 to
// FIELD_INTEGER_PLACES) digits from the word's first byte on, then, with
// `decimals` (0 to FIELD_DECIMALS) above 0, the point and the decimals.
// Only for machines that keep a word's first byte lowest in memory.
inline void make_short_field(CoordinateField& field, std::uint64_t word, std::size_t integer_digits,
                             std::size_t decimals) {
    const std::uint64_t digit_bytes =
        SHORT_FIELD_DIGITS[FIELD_DECIMALS_SLOTS * integer_digits + decimals];
    // Shifting toward the high bytes moves the text to later bytes: its
    // point (or its end) lands on FIELD_POINT.
    const std::uint64_t moved = word << (8 * (FIELD_POINT - integer_digits));
    const std::uint64_t bytes = (moved & digit_bytes) | (EMPTY_FIELD_WORD & ~digit_bytes);
    std::memcpy(field.text, &bytes, WORD_BYTES);
    field.length = FIELD_WIDTH;
}

// Writes the field of -value, given the field of a value that is not
// negative: the minus sign takes the last blank before the digits, or, in a
// field with no blank, comes in front and widens it. Returns the length.
inline std::size_t write_negated_field(char* out, const CoordinateField& field) {
    if (field.length == FIELD_WIDTH && field.text[0] == ' ') {
        std::memcpy(out, field.text, FIELD_WIDTH);
        // At most FIELD_INTEGER_PLACES - 1 blanks, as one digit always stands.
        std::size_t first_digit = 1;
        while (out[first_digit] == ' ') {
            ++first_digit;
        }
        out[first_digit - 1] = '-';
        return FIELD_WIDTH;
    }
    out[0] = '-';
    std::memcpy(out + 1, field.text, field.length);
    return field.length + 1;
}

// Copies a field to `out` and returns the end of the copy.
inline char* copy_field(char* out, const CoordinateField& field) {
    if (field.length == FIELD_WIDTH) {
        std::memcpy(out, field.text, FIELD_WIDTH);
    } else {
        std::memcpy(out, field.text, field.length);
    }
    return out + field.length;
}
