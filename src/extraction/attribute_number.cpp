#include "extraction/attribute_number.h"

#include <charconv>

namespace {

bool is_digit(char character) {
    return character >= '0' && character <= '9';
}

bool is_number_character(char character) {
    return is_digit(character) || character == '.';
}

}  // namespace

std::optional<double> read_attribute_number(std::string_view piece, std::size_t start) {
    std::size_t end = start;
    while (end < piece.size() && is_number_character(piece[end])) {
        ++end;
    }
    if (end >= piece.size()) {
        return std::nullopt;
    }
    return convert_number_text(piece.substr(start, end - start));
}

double convert_number_text(std::string_view number_text) {
    std::size_t length = 0;
    bool has_digit = false;
    bool has_point = false;
    for (const char character : number_text) {
        if (is_digit(character)) {
            has_digit = true;
        } else if (!has_point) {
            has_point = true;
        } else {
            break;
        }
        ++length;
    }
    if (!has_digit) {
        return 0.0;
    }
    double value = 0.0;
    std::from_chars(number_text.data(), number_text.data() + length, value);
    return value;
}
