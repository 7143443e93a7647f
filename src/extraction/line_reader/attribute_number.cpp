/*
 * Turns runs of digits and points into doubles, one character at a time. The reader finds where
 * the run ends and passes it on to the converter, which cuts it at a second point and then divides
 * exactly or falls back on std::from_chars.
 */
#include "extraction/line_reader/attribute_number.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace {

bool is_digit(char character) {
    return character >= '0' && character <= '9';
}

bool is_number_character(char character) {
    return is_digit(character) || character == '.';
}

}  // namespace

bool read_number_characters(std::string_view piece, std::size_t start, double& value) {
    std::size_t end = start;
    while (end < piece.size() && is_number_character(piece[end])) {
        ++end;
    }
    if (end >= piece.size()) {
        return false;
    }
    value = convert_number_text(piece.substr(start, end - start));
    return true;
}

double convert_number_text(std::string_view number_text) {
    // The leading part: digits and at most one point; a second point ends it.
    std::uint64_t whole = 0;  // exact while digits <= EXACT_DIGITS
    std::size_t digits = 0;
    std::size_t decimals = 0;
    std::size_t length = 0;
    bool has_point = false;
    for (const char character : number_text) {
        if (is_digit(character)) {
            // With very many digits this wraps around, which does no harm: above EXACT_DIGITS the
            // sum is not used.
            whole = whole * 10 + static_cast<std::uint64_t>(character - '0');
            ++digits;
            decimals += has_point ? 1 : 0;
        } else if (!has_point) {
            has_point = true;
        } else {
            break;
        }
        ++length;
    }
    if (digits == 0) {
        return 0.0;
    }
    if (digits <= EXACT_DIGITS) {
        // For "12.50", whole is 1250 and decimals is 2, so 1250 / 100 gives 12.5.
        return static_cast<double>(whole) / POWERS_OF_TEN[decimals];
    }
    double value = 0.0;
    std::from_chars(number_text.data(), number_text.data() + length, value);
    return value;
}
