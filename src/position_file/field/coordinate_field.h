#pragma once

#include "position_file/field/byte_word.h"

#include <array>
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
// SHORT_INTEGER_DIGITS integer digits, perhaps a point and up to
// FIELD_DECIMALS decimals, such as 882.94 or 2319.1. The double nearest to
// such a text lies far closer to it than half a thousandth, so its field is
// the text's own digits, padded with zeros to three decimals and with blanks
// in front: "882.940", "  5.000", and, for four integer digits, one
// character wider than FIELD_WIDTH with no blank, "2319.100". Such a field
// is made from the text's word (its first eight bytes, the first byte
// lowest, as byte_word.h loads them) by moving the text until
// its point falls on the field's point and taking its digit bytes into the
// empty field.

constexpr std::size_t SHORT_INTEGER_DIGITS = FIELD_INTEGER_PLACES + 1;
constexpr std::size_t WIDE_FIELD_WIDTH = FIELD_WIDTH + 1;  // the field of four integer digits
static_assert(WIDE_FIELD_WIDTH <= WORD_BYTES, "every short field fits a word");
static_assert(SHORT_INTEGER_DIGITS + 1 + FIELD_DECIMALS <= WORD_BYTES,
              "a short text lies in one word; the byte that ends it may be the next one");

// The word of up to eight characters, the first in the lowest byte.
constexpr std::uint64_t word_of(std::string_view text) {
    std::uint64_t word = 0;
    for (std::size_t index = 0; index < text.size() && index < WORD_BYTES; ++index) {
        word |= std::uint64_t{static_cast<unsigned char>(text[index])} << (8 * index);
    }
    return word;
}

// The field before any digit is put in: "   .000", and "    .000" for four
// integer digits, whose point stands one byte later.
constexpr std::string_view EMPTY_FIELD_TEXT = "   .000";
constexpr std::string_view EMPTY_WIDE_FIELD_TEXT = "    .000";
static_assert(EMPTY_FIELD_TEXT.size() == FIELD_WIDTH && EMPTY_FIELD_TEXT[FIELD_POINT] == '.');
static_assert(EMPTY_WIDE_FIELD_TEXT.size() == WIDE_FIELD_WIDTH &&
              EMPTY_WIDE_FIELD_TEXT[FIELD_POINT + 1] == '.');
constexpr std::uint64_t EMPTY_FIELD_WORD = word_of(EMPTY_FIELD_TEXT);
constexpr std::uint64_t EMPTY_WIDE_FIELD_WORD = word_of(EMPTY_WIDE_FIELD_TEXT);

// How the text of i integer digits and d decimals becomes its field, entry
// FIELD_DECIMALS_SLOTS * i + d: the text's word is moved `shift` bits toward
// the high bytes, which moves the text to later bytes, so that its point (or
// its end) lands on the field's point; `digits` marks the bytes of the field
// that its digits then fill, and `filler` holds every other byte of the
// field. For "12.3" (i 2, d 1) the shift is one byte and the mask covers
// bytes 1, 2 and 4: " 12.3" with the rest of "   .000" around it gives
// " 12.300". For "882.94" (i 3, d 2) nothing moves and the mask is
// 0x0000ffff00ffffff:
//
//     word & digits       0x0000343900323838   8 8 2 _ 9 4
//     | filler            0x003034392e323838   "882.940"
//
// The point always comes from the filler, as a text without one has its end
// there.
struct ShortFieldLayout {
    std::uint64_t digits = 0;
    std::uint64_t filler = 0;
    unsigned shift = 0;
    unsigned width = 0;  // FIELD_WIDTH, or WIDE_FIELD_WIDTH for four integer digits
};

constexpr std::size_t FIELD_DECIMALS_SLOTS = FIELD_DECIMALS + 1;
constexpr std::array<ShortFieldLayout, (SHORT_INTEGER_DIGITS + 1)* FIELD_DECIMALS_SLOTS>
    SHORT_FIELD_LAYOUTS = [] {
        std::array<ShortFieldLayout, (SHORT_INTEGER_DIGITS + 1) * FIELD_DECIMALS_SLOTS> layouts{};
        for (std::size_t integer_digits = 0; integer_digits <= SHORT_INTEGER_DIGITS;
             ++integer_digits) {
            const bool wide = integer_digits > FIELD_INTEGER_PLACES;
            const std::size_t point = wide ? integer_digits : FIELD_POINT;
            for (std::size_t decimals = 0; decimals <= FIELD_DECIMALS; ++decimals) {
                ShortFieldLayout& layout =
                    layouts[FIELD_DECIMALS_SLOTS * integer_digits + decimals];
                for (std::size_t byte = point - integer_digits; byte < point; ++byte) {
                    layout.digits |= std::uint64_t{0xff} << (8 * byte);
                }
                for (std::size_t byte = point + 1; byte <= point + decimals; ++byte) {
                    layout.digits |= std::uint64_t{0xff} << (8 * byte);
                }
                layout.filler = (wide ? EMPTY_WIDE_FIELD_WORD : EMPTY_FIELD_WORD) & ~layout.digits;
                layout.shift = static_cast<unsigned>(8 * (point - integer_digits));
                layout.width = static_cast<unsigned>(wide ? WIDE_FIELD_WIDTH : FIELD_WIDTH);
            }
        }
        return layouts;
    }();

// Makes the field of a short text from its word: `integer_digits` (1 to
// SHORT_INTEGER_DIGITS) digits from the word's first byte on, then, with
// `decimals` (0 to FIELD_DECIMALS) above 0, the point and the decimals.
inline void make_short_field(CoordinateField& field, std::uint64_t word, std::size_t integer_digits,
                             std::size_t decimals) {
    const ShortFieldLayout& layout =
        SHORT_FIELD_LAYOUTS[FIELD_DECIMALS_SLOTS * integer_digits + decimals];
    store_word(field.text, ((word << layout.shift) & layout.digits) | layout.filler);
    field.length = layout.width;
}

// Fields of up to this many characters, such as the scaled fields of
// --scale ("2319100.000"), are copied in one fixed move of this size.
constexpr std::size_t FIELD_COPY_BYTES = 2 * WORD_BYTES;
static_assert(FIELD_COPY_BYTES <= COORDINATE_TEXT_CAPACITY);

// Copies a field to `out` and returns the end of the copy. A field of up
// to WORD_BYTES characters is copied as one word, one of up to
// FIELD_COPY_BYTES in one fixed move: `out` must have room for
// FIELD_COPY_BYTES bytes, and what lies beyond the field's end is for the
// next text to overwrite.
inline char* copy_field(char* out, const CoordinateField& field) {
    if (field.length <= WORD_BYTES) {
        std::memcpy(out, field.text, WORD_BYTES);
    } else if (field.length <= FIELD_COPY_BYTES) {
        std::memcpy(out, field.text, FIELD_COPY_BYTES);
    } else {
        std::memcpy(out, field.text, field.length);
    }
    return out + field.length;
}

// Writes the field of -value, given the field of a value that is not
// negative: the minus sign takes the last blank before the digits, or, in a
// field with no blank, comes in front and widens it. Returns the length;
// `out` has room for one byte more than copy_field needs. A field of up to
// WORD_BYTES characters is written without a branch on its blanks, which
// come mixed: the field is copied one byte later when it has no blank, and
// the sign put on the byte before its digits.
inline std::size_t write_negated_field(char* out, const CoordinateField& field) {
    static_assert(FIELD_INTEGER_PLACES - 1 <= 2, "a field has at most two blanks");
    if (field.length <= WORD_BYTES) {
        // Blanks stand only in front of a field of FIELD_WIDTH characters.
        const auto first_blank = static_cast<std::size_t>(field.text[0] == ' ');
        const std::size_t blanks =
            first_blank * (1 + static_cast<std::size_t>(field.text[1] == ' '));
        const auto widened = static_cast<std::size_t>(blanks == 0);
        std::memcpy(out + widened, field.text, WORD_BYTES);
        out[blanks + widened - 1] = '-';
        return field.length + widened;
    }
    out[0] = '-';
    std::memcpy(out + 1, field.text,
                field.length <= FIELD_COPY_BYTES ? FIELD_COPY_BYTES : field.length);
    return field.length + 1;
}
