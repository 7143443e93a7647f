#include "extraction/line_reader/circle_scanner.h"

#include "extraction/line_reader/attribute_number.h"
#include "extraction/line_reader/byte_words.h"
#include "extraction/line_reader/short_number.h"
#include "position_file/field/coordinate_format.h"

#include <cstring>

namespace {

// Reads a value whose text is not short, the usual way, and makes its
// field; false when it is not found. Kept out of line: nearly every value
// of a drawing is short, and the scanner's loop stays small.
[[gnu::noinline]] bool read_long_value(std::string_view piece, std::size_t value_start,
                                       CoordinateField& field) {
    // A piece that ends in a byte other than a digit or a point ends every
    // number in it, which lets the reading skip its checks of the end.
    const char last = piece.back();
    const bool piece_ends_number = (last < '0' || last > '9') && last != '.';
    double value = 0.0;
    const bool found = piece_ends_number ? read_attribute_number<true>(piece, value_start, value)
                                         : read_attribute_number<false>(piece, value_start, value);
    if (found) {
        format_field(field, value);
    }
    return found;
}

// Reads the short value at `value` into the field and checks that the
// pattern `next` follows its text; gives where the next value starts, or 0.
std::size_t read_value_then(std::string_view piece, std::size_t value, CoordinateField& field,
                            std::string_view next) {
    const std::size_t used = read_short_number(piece.data(), value, piece.size(), field);
    const std::size_t after = value + used;
    if (used == 0 || piece.size() < after + next.size() ||
        std::memcmp(piece.data() + after, next.data(), next.size()) != 0) {
        return 0;
    }
    return after + next.size();
}

}  // namespace

bool scan_common_circle_line(std::string_view piece, CircleAttributes& attributes) {
    constexpr std::string_view element = "<circle cx=\"";
    constexpr std::string_view before_cy = "\" cy=\"";
    constexpr std::string_view before_r = "\" r=\"";
    const std::size_t start = line_indentation(piece);
    if (piece.size() < start + element.size() ||
        std::memcmp(piece.data() + start, element.data(), element.size()) != 0) {
        return false;
    }
    const std::size_t cx_value = start + element.size();
    const std::size_t cy_value = read_value_then(piece, cx_value, attributes.cx, before_cy);
    const std::size_t r_value =
        cy_value == 0 ? 0 : read_value_then(piece, cy_value, attributes.cy, before_r);
    const std::size_t r_used =
        r_value == 0 ? 0 : read_short_number(piece.data(), r_value, piece.size(), attributes.r);
    if (r_used != 0) {
        attributes.common_end = static_cast<std::uint8_t>(r_value + r_used);
        return true;
    }
    attributes = CircleAttributes{};
    return false;
}

void scan_circle_line(std::string_view piece, CircleAttributes& attributes) {
    const std::size_t length = piece.size();
    if (length <= 4) {
        return;
    }
    // A pattern counts when its start i is below `limit`. Every pattern has
    // an equals sign followed by a quote, so the scan jumps from one equals
    // sign to the next: r=" starts one byte before it, cx=" and cy=" two.
    const std::size_t limit = length - 4;
    const char* const text = piece.data();
    const std::size_t last_equals = limit + 1;  // cx=" starting at limit - 1
    std::size_t equals = 1;
    int missing_values = 3;
    // Fills a value from the text after its pattern, if it is still unset,
    // and keeps where its text starts and whether it was short.
    auto take_value = [piece, &missing_values](CoordinateField& field, std::size_t value_start,
                                               ValueText& value_text) {
        if (field.found()) {
            return;
        }
        const bool is_short =
            read_short_number(piece.data(), value_start, piece.size(), field) != 0;
        if (is_short || read_long_value(piece, value_start, field)) {
            value_text = {value_start, is_short};
            --missing_values;
        }
    };
    ValueText r_text;  // not scaled
    while (equals <= last_equals) {
        equals = find_byte(text, equals, last_equals + 1, length, '=');
        if (equals > last_equals) {
            break;
        }
        if (text[equals + 1] == '"') {
            // The byte before the sign tells which pattern it can end.
            const std::size_t value_start = equals + 2;
            switch (text[equals - 1]) {
                case 'x':
                    if (equals >= 2 && text[equals - 2] == 'c') {
                        take_value(attributes.cx, value_start, attributes.cx_text);
                    }
                    break;
                case 'y':
                    if (equals >= 2 && text[equals - 2] == 'c') {
                        take_value(attributes.cy, value_start, attributes.cy_text);
                    }
                    break;
                case 'r':
                    if (equals - 1 < limit) {
                        take_value(attributes.r, value_start, r_text);
                    }
                    break;
                default:
                    break;
            }
            if (missing_values == 0) {
                break;
            }
        }
        ++equals;
    }
}
