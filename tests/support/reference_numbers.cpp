/*
 * Converts number texts and formats values with the standard character conversions, which ignore
 * the locale. Moving a point works on the digits alone, without arithmetic, so no rounding can
 * enter.
 */
#include "support/reference_numbers.h"

#include <charconv>
#include <cstddef>

namespace {

constexpr std::size_t FIELD_WIDTH = 7;
// Room for the longest fixed text of a double: 309 integer digits, a sign,
// a point and three decimals.
constexpr std::size_t FIELD_CAPACITY = 320;

}  // namespace

double reference_number_value(std::string_view number_text) {
    std::size_t length = 0;
    bool has_point = false;
    bool has_digit = false;
    for (const char character : number_text) {
        if (character == '.') {
            if (has_point) {
                break;
            }
            has_point = true;
        } else {
            has_digit = true;
        }
        ++length;
    }
    double value = 0.0;
    if (has_digit) {
        // Only the measured part is converted: "12.5.3" gives length 4 and so 12.5. A number out
        // of range leaves value at 0.0.
        std::from_chars(number_text.data(), number_text.data() + length, value);
    }
    return value;
}

std::string reference_field(double value) {
    char text[FIELD_CAPACITY];
    // to_chars writes no NUL, so result.ptr alone marks the end of the text.
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3);
    std::string field(text, result.ptr);
    if (field.size() < FIELD_WIDTH) {
        field.insert(0, FIELD_WIDTH - field.size(), ' ');
    }
    return field;
}

std::string reference_moved_point(std::string_view number_text, unsigned places) {
    std::string moved;
    std::size_t point = std::string::npos;  // where the point stood among the digits
    for (const char character : number_text) {
        if (character == '.') {
            if (point != std::string::npos) {
                break;
            }
            point = moved.size();
        } else if (character >= '0' && character <= '9') {
            moved += character;
        } else {
            break;
        }
    }
    if (point == std::string::npos) {
        // A text without a point is read as having it behind the last digit.
        point = moved.size();
    }
    // Counted in digits: "0.05" at 1 has the digits "005" and its point at 1, so the new place is
    // 2 and the text "00.5". Leading zeros stay.
    const std::size_t new_point = point + places;
    if (moved.size() < new_point) {
        moved.append(new_point - moved.size(), '0');
    }
    if (moved.size() > new_point) {
        moved.insert(new_point, 1, '.');
    }
    return moved;
}
