#include "position_file/coordinate_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t FIELD_WIDTH = 7;

// Values below this bound, times 1000, are below 2^40: the product is then
// within 2^-14 of its exact value, far closer than the margin used below.
constexpr double FAST_PATH_BOUND = 1073741824.0;  // 2^30
constexpr double TIE_MARGIN = 0.0005;

// Moves a text of `length` characters to the right end of a field of
// FIELD_WIDTH, filling the front with blanks. Returns the new length.
std::size_t pad_to_field(char* out, std::size_t length) {
    if (length >= FIELD_WIDTH) {
        return length;
    }
    const std::size_t blanks = FIELD_WIDTH - length;
    std::memmove(out + blanks, out, length);
    std::memset(out, ' ', blanks);
    return FIELD_WIDTH;
}

// Writes the thousandths `scaled` as digits with a point before the last
// three, after an optional minus sign.
std::size_t write_thousandths(char* out, bool negative, std::uint64_t thousandths) {
    char digits[24];
    char* const digits_end = digits + sizeof digits;
    char* cursor = digits_end;
    // Three decimals, then at least one integer digit.
    for (int decimal = 0; decimal < 3; ++decimal) {
        *--cursor = static_cast<char>('0' + thousandths % 10);
        thousandths /= 10;
    }
    *--cursor = '.';
    do {
        *--cursor = static_cast<char>('0' + thousandths % 10);
        thousandths /= 10;
    } while (thousandths != 0);
    if (negative) {
        *--cursor = '-';
    }
    const auto length = static_cast<std::size_t>(digits_end - cursor);
    std::memcpy(out, cursor, length);
    return length;
}

}  // namespace

std::size_t format_coordinate(char* out, double value) {
    const double magnitude = std::fabs(value);
    if (magnitude < FAST_PATH_BOUND) {
        // Round to thousandths from the product when it is clearly away from
        // a tie; only near ties is the exact decimal expansion needed.
        const double scaled = magnitude * 1000.0;
        const auto whole = static_cast<std::uint64_t>(scaled);
        const double fraction = scaled - static_cast<double>(whole);
        if (fraction < 0.5 - TIE_MARGIN) {
            return pad_to_field(out, write_thousandths(out, std::signbit(value), whole));
        }
        if (fraction > 0.5 + TIE_MARGIN) {
            return pad_to_field(out, write_thousandths(out, std::signbit(value), whole + 1));
        }
    }
    return format_coordinate_by_to_chars(out, value);
}

std::size_t format_coordinate_by_to_chars(char* out, double value) {
    const auto result =
        std::to_chars(out, out + COORDINATE_TEXT_CAPACITY, value, std::chars_format::fixed, 3);
    return pad_to_field(out, static_cast<std::size_t>(result.ptr - out));
}
