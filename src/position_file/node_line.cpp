/*
 * Builds one node line in the caller's buffer: the number in decimal, then two ready-made
 * coordinate fields, the second negated, and CR LF. Nothing here checks for room, so the caller
 * must provide it.
 */
#include "position_file/node_line.h"

#include <cstring>

namespace {

// The decimal digits of 0 to 99, two characters each.
constexpr char DIGIT_PAIRS[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes a node number, which is never negative, in decimal; returns the end.
char* write_node_number(char* out, std::int64_t number) {
    auto rest = static_cast<std::uint64_t>(number);
    char digits[20];
    char* start = digits + sizeof digits;
    // Digits are produced from the right, two per division: 12345 gives 45, then 23, and the 1 is
    // left for the single-digit branch, which also writes the 0 of number 0.
    while (rest >= 100) {
        start -= 2;
        std::memcpy(start, DIGIT_PAIRS + 2 * (rest % 100), 2);
        rest /= 100;
    }
    if (rest >= 10) {
        start -= 2;
        std::memcpy(start, DIGIT_PAIRS + 2 * rest, 2);
    } else {
        *--start = static_cast<char>('0' + rest);
    }
    const auto length = static_cast<std::size_t>(digits + sizeof digits - start);
    std::memcpy(out, start, length);
    return out + length;
}

}  // namespace

std::size_t format_node_line(char* out, std::int64_t number, std::string_view cx_field,
                             std::string_view cy_field) {
    char* cursor = write_node_number(out, number);
    *cursor++ = ' ';
    cursor = copy_coordinate_field(cursor, cx_field);
    *cursor++ = ' ';
    // Negating may change the field's width, so the cursor advances by the returned length.
    cursor += negate_coordinate_field(cursor, cy_field);
    *cursor++ = '\r';
    *cursor++ = '\n';
    return static_cast<std::size_t>(cursor - out);
}
