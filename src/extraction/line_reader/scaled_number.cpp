/*
 * Scales a value by moving its decimal point, in text for the plain way and in whole thousandths
 * for short fields. Neither way multiplies a floating-point number here.
 */
#include "extraction/line_reader/scaled_number.h"

#include "extraction/line_reader/attribute_number.h"
#include "position_file/field/coordinate_format.h"

namespace {

bool is_digit(char character) {
    return character >= '0' && character <= '9';
}

}  // namespace

std::string moved_point_text(std::string_view number_text, unsigned exponent) {
    std::string integer;
    std::string decimals;
    bool has_point = false;
    for (const char character : number_text) {
        if (is_digit(character)) {
            (has_point ? decimals : integer) += character;
        } else if (character == '.' && !has_point) {
            has_point = true;
        } else {
            // A second point ends the number, so `1.2.3` counts as `1.2`.
            break;
        }
    }
    // `12.5` at 3 moves one decimal and appends two zeros, giving `12500`; `1.23456` at 1 moves
    // one and keeps `.3456` after the point.
    const std::size_t moved = std::min<std::size_t>(exponent, decimals.size());
    std::string text = integer + decimals.substr(0, moved);
    text.append(exponent - moved, '0');
    if (moved < decimals.size()) {
        text += '.';
        text += decimals.substr(moved);
    }
    return text;
}

void make_scaled_field_plain(std::string_view number_text, unsigned exponent,
                             CoordinateField& scaled) {
    format_field(scaled, convert_number_text(moved_point_text(number_text, exponent)));
}

void scale_short_field_by_thousandths(const CoordinateField& field, unsigned exponent,
                                      CoordinateField& scaled) {
    std::uint64_t thousandths = 0;
    // Passing over the point reads a field with three decimals as thousandths: `0.500` gives 500,
    // which at exponent 1 becomes 5000, the thousandths of 5.
    for (const char character : field.view()) {
        if (is_digit(character)) {
            thousandths = thousandths * 10 + static_cast<std::uint64_t>(character - '0');
        }
    }
    for (unsigned power = 0; power < exponent; ++power) {
        thousandths *= 10;
    }
    scaled.length = format_thousandths(scaled.text, thousandths);
}

std::string_view number_run(std::string_view piece, std::size_t start) {
    std::size_t end = start;
    // Takes in later points too; moved_point_text stops at the second.
    while (end < piece.size() && (is_digit(piece[end]) || piece[end] == '.')) {
        ++end;
    }
    return piece.substr(start, end - start);
}
