#pragma once

#include "position_file/field/byte_word.h"
#include "position_file/field/coordinate_field.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The field of a short field's value (make_short_field) times 10^exponent,
// for an exponent from FIELD_DECIMALS to FIELD_DECIMALS + 3 and a value of
// 1 or more (see scales_as_words): --scale's fields of nearly every value,
// written straight into the node line from the short field, with no field
// text of their own on the way.
//
// The short field's digits are its text's own, padded with zeros to three
// decimals: moving its point three places or more leaves a whole number,
// the digits without the point, followed by the zeros still wanted, the
// point and three zeros. That whole number has at least four digits for a
// value of 1 or more, so its field has no blank. Both parts are one word
// each: two stores.
struct ScaledShortField {
    const CoordinateField& field;
    unsigned exponent;
};

// What follows the digits of a short field scaled by 10^exponent: the
// zeros that the decimals do not fill, the point and three zeros ("0.000"
// at 4), as a word.
constexpr std::array<std::uint64_t, 4> SCALED_FIELD_ENDS = {word_of(".000"), word_of("0.000"),
                                                            word_of("00.000"), word_of("000.000")};
static_assert(FIELD_DECIMALS == 3, "the scaled ends have three decimals");

// True when the short field scaled by 10^exponent can be written as a
// ScaledShortField: the exponent has its end in SCALED_FIELD_ENDS, and the
// value is 1 or more. A field of a value below 1 is "  0." and its
// decimals, the only short field with a blank before a 0 (a field never
// has a leading zero before another digit).
inline bool scales_as_words(const CoordinateField& field, unsigned exponent) {
    static_assert(FIELD_POINT == 3, "a value below 1 has two blanks before its 0");
    std::uint16_t second_and_third = 0;  // compared as one number, in memory's order
    std::memcpy(&second_and_third, field.text + 1, sizeof second_and_third);
    std::uint16_t blank_and_zero = 0;
    std::memcpy(&blank_and_zero, " 0", sizeof blank_and_zero);
    return exponent - FIELD_DECIMALS < SCALED_FIELD_ENDS.size() &&
           second_and_third != blank_and_zero;
}

// How the digits of a short field of each width are put together without
// its point: the bytes before the point, and the three decimals, which
// move one byte down onto it; the digits then start after the blanks.
struct ScaledShortLayout {
    std::uint64_t before_point;
    std::uint64_t decimals;
};
constexpr std::array<ScaledShortLayout, 2> SCALED_SHORT_LAYOUTS = {
    ScaledShortLayout{(std::uint64_t{1} << (8 * FIELD_POINT)) - 1,
                      std::uint64_t{0xffffff} << (8 * FIELD_POINT)},
    ScaledShortLayout{(std::uint64_t{1} << (8 * (FIELD_POINT + 1))) - 1,
                      std::uint64_t{0xffffff} << (8 * (FIELD_POINT + 1))}};

// Writes the scaled field at `out` and returns its end. `out` must have
// room for FIELD_COPY_BYTES bytes, as for copy_field of a CoordinateField:
// what lies beyond the field's end is for the next text to overwrite.
inline char* copy_field(char* out, const ScaledShortField& scaled) {
    static_assert(2 * WORD_BYTES <= FIELD_COPY_BYTES, "both words fit the copy's room");
    const CoordinateField& field = scaled.field;
    const std::uint64_t word = load_word(field.text);
    // Blanks stand only in front of a field of FIELD_WIDTH characters, at
    // most two, and the point after them: the first byte that is not a
    // blank is the first digit. The point's bit keeps the count off a word
    // of blanks alone.
    constexpr std::uint64_t blank_bytes = word_of("        ");
    const std::size_t blanks =
        static_cast<std::size_t>(
            std::countr_zero((word ^ blank_bytes) | (std::uint64_t{1} << (8 * FIELD_POINT)))) /
        8;
    const auto wide = static_cast<std::size_t>(field.length == WIDE_FIELD_WIDTH);
    const ScaledShortLayout& layout = SCALED_SHORT_LAYOUTS[wide];
    store_word(out,
               ((word & layout.before_point) | ((word >> 8) & layout.decimals)) >> (8 * blanks));
    const std::size_t digits = field.length - 1 - blanks;
    store_word(out + digits, SCALED_FIELD_ENDS[scaled.exponent - FIELD_DECIMALS]);
    return out + digits + scaled.exponent + 1;
}

// Writes the field of -value: the minus sign in front, as the field has no
// blank for it to take. Returns the length; `out` has room for one byte
// more than copy_field needs.
inline std::size_t write_negated_field(char* out, const ScaledShortField& scaled) {
    out[0] = '-';
    return static_cast<std::size_t>(copy_field(out + 1, scaled) - out);
}
