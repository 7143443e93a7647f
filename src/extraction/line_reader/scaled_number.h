#pragma once

#include "extraction/line_reader/byte_words.h"
#include "position_file/field/byte_word.h"
#include "position_file/field/coordinate_field.h"
#include "position_file/field/scaled_short_field.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The scaled field of a value (--scale): the field that the default reader
// makes of the value's text with its point moved `exponent` places to the
// right, zeros appended where the decimals run out ("12.5" at 3 gives
// "12500", "1.23456" at 1 gives "12.3456", written 12.346). The text is
// the value's number text as the reader takes it: its leading part of
// digits and at most one point.
//
// Two ways make it: the plain one moves the point in the text and converts
// the new text as the reader converts any; the one for short texts (see
// short_number.h), nearly every value, makes it from the value's own short
// field, whose digits are the text's, with no conversion. make_scaled_field
// takes the second where it can; tests and the fuzzers hold the two to the
// same bytes.

// The text of `number_text`'s leading part with its point moved `exponent`
// places to the right: integer digits, then a point and the decimals left,
// if any.
std::string moved_point_text(std::string_view number_text, unsigned exponent);

// The plain way: the field of moved_point_text, converted as the default
// reader converts a number text. `number_text` is the value's run of
// digits and points.
void make_scaled_field_plain(std::string_view number_text, unsigned exponent,
                             CoordinateField& scaled);

// The scaled field of a short field's thousandths: the field's digits as
// one whole number, times 10^exponent. Kept out of line: it serves the
// factors below 1000 and values below 1.
void scale_short_field_by_thousandths(const CoordinateField& field, unsigned exponent,
                                      CoordinateField& scaled);

// The fast way, from the field that a short text made (make_short_field):
// that text scaled, in the same bytes as the plain way. The field's digits
// are the text's own, padded with zeros to three decimals, so moving their
// point is moving the text's (see ScaledShortField, which writes the
// result). A value below 1, whose leading zeros the scaled field drops, an
// exponent below FIELD_DECIMALS and a build without the word tricks take
// the field's thousandths, scaled.
inline void scale_short_field(const CoordinateField& field, unsigned exponent,
                              CoordinateField& scaled) {
    if (!WORDS_AVAILABLE || !scales_as_words(field, exponent)) {
        scale_short_field_by_thousandths(field, exponent, scaled);
        return;
    }
    scaled.length = static_cast<std::size_t>(
        copy_field(scaled.text, ScaledShortField{field, exponent}) - scaled.text);
}

// Where a value's text starts in its piece, and whether it was short (its
// field made by make_short_field). Set by scan_circle_line with the value's
// field, and read only for a field that it found; left uninitialised
// otherwise, as the scanner runs for every piece.
struct ValueText {
    std::size_t start;
    bool is_short;
};

// The run of digits and points at `start`; it ends before the piece does,
// as it does for every value found.
std::string_view number_run(std::string_view piece, std::size_t start);

// Makes the scaled field of the value found at `value` in the piece, whose
// own field is `field`: from the field when the text was short, the plain
// way otherwise.
inline void make_scaled_field(std::string_view piece, ValueText value, const CoordinateField& field,
                              unsigned exponent, CoordinateField& scaled) {
    if (value.is_short) {
        scale_short_field(field, exponent, scaled);
    } else {
        make_scaled_field_plain(number_run(piece, value.start), exponent, scaled);
    }
}
