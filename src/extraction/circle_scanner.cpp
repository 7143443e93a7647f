#include "extraction/circle_scanner.h"

#include "extraction/attribute_number.h"
#include "extraction/byte_words.h"
#include "extraction/short_number.h"
#include "position_file/coordinate_format.h"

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
    // Fills a value from the text after its pattern, if it is still unset.
    auto take_value = [piece, &missing_values](CoordinateField& field, std::size_t value_start) {
        if (field.found()) {
            return;
        }
        if (read_short_number(piece.data(), value_start, piece.size(), field)) {
            --missing_values;
            return;
        }
        // A piece that ends in a byte other than a digit or a point ends
        // every number in it, which lets the reading skip its checks of the
        // end.
        const char last = piece.back();
        const bool piece_ends_number = (last < '0' || last > '9') && last != '.';
        double value = 0.0;
        const bool found = piece_ends_number
                               ? read_attribute_number<true>(piece, value_start, value)
                               : read_attribute_number<false>(piece, value_start, value);
        if (found) {
            format_field(field, value);
            --missing_values;
        }
    };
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
                        take_value(attributes.cx, value_start);
                    }
                    break;
                case 'y':
                    if (equals >= 2 && text[equals - 2] == 'c') {
                        take_value(attributes.cy, value_start);
                    }
                    break;
                case 'r':
                    if (equals - 1 < limit) {
                        take_value(attributes.r, value_start);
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
