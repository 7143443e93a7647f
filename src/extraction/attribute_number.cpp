#include "extraction/attribute_number.h"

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

// The leading part of a number text, made of digits and at most one point,
// taken in one character at a time; a second point closes it.
struct LeadingPart {
    std::uint64_t whole = 0;  // the digits as a number, exact while digits <= EXACT_DIGITS
    std::size_t digits = 0;
    std::size_t decimals = 0;
    std::size_t length = 0;
    bool has_point = false;
    bool closed = false;
};

// Takes in the next character of a number text: a digit, or else a point.
void take_character(LeadingPart& part, char character) {
    if (part.closed) {
        return;
    }
    if (is_digit(character)) {
        part.whole = part.whole * 10 + static_cast<std::uint64_t>(character - '0');
        ++part.digits;
        part.decimals += part.has_point ? 1 : 0;
    } else if (!part.has_point) {
        part.has_point = true;
    } else {
        part.closed = true;
        return;
    }
    ++part.length;
}

// The value of a leading part whose text starts at `text`.
double value_of(const LeadingPart& part, const char* text) {
    if (part.digits == 0) {
        return 0.0;
    }
    if (part.digits <= EXACT_DIGITS) {
        return static_cast<double>(part.whole) / POWERS_OF_TEN[part.decimals];
    }
    double value = 0.0;
    std::from_chars(text, text + part.length, value);
    return value;
}

}  // namespace

bool read_number_characters(std::string_view piece, std::size_t start, double& value) {
    LeadingPart part;
    std::size_t end = start;
    while (end < piece.size() && is_number_character(piece[end])) {
        take_character(part, piece[end]);
        ++end;
    }
    if (end >= piece.size()) {
        return false;
    }
    value = value_of(part, piece.data() + start);
    return true;
}

std::optional<double> read_attribute_number(std::string_view piece, std::size_t start) {
    double value = 0.0;
    if (!read_attribute_number(piece, start, value)) {
        return std::nullopt;
    }
    return value;
}

double convert_number_text(std::string_view number_text) {
    LeadingPart part;
    for (const char character : number_text) {
        take_character(part, character);
    }
    return value_of(part, number_text.data());
}
