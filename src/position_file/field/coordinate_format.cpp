#include "position_file/field/coordinate_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Values below this bound, times FIELD_SCALE (1000), are below 2^40: the product is then
// within 2^-14 of its exact value, far closer than the margin used below.
constexpr double FAST_PATH_BOUND = 1073741824.0;  // 2^30
// How far from a tie, in thousandths, the product must be for its rounding
// to be sure.
constexpr double TIE_MARGIN = 0.0005;
static_assert(FIELD_SCALE == 1000, "the fast path and its tables count thousandths");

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
    // The decimals, then at least one integer digit.
    for (std::size_t decimal = 0; decimal < FIELD_DECIMALS; ++decimal) {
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

// Fields of values below 1000 units, nearly every coordinate of a drawing,
// are put together from two table entries instead of digit by digit: the
// whole units right-aligned in four characters, with or without a minus sign
// in front, followed by the point and three decimals.
constexpr std::uint64_t SMALL_UNITS = 1000;
static_assert(SMALL_UNITS == 1000 && FIELD_INTEGER_PLACES == 3,
              "a small field's units fill the integer places");
using FieldPart = std::array<char, 4>;
using FieldPartTable = std::array<FieldPart, SMALL_UNITS>;

// The units 0 to 999, right-aligned in four characters after a blank or,
// when `negative`, a minus sign.
constexpr FieldPartTable make_units_table(bool negative) {
    FieldPartTable table{};
    for (std::uint64_t units = 0; units < SMALL_UNITS; ++units) {
        FieldPart& part = table[units];
        part = {' ', ' ', ' ', ' '};
        std::size_t position = 4;
        std::uint64_t rest = units;
        do {
            part[--position] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        if (negative) {
            part[position - 1] = '-';
        }
    }
    return table;
}

// The point and three decimals for 0 to 999 thousandths.
constexpr FieldPartTable make_decimals_table() {
    FieldPartTable table{};
    for (std::uint64_t decimals = 0; decimals < SMALL_UNITS; ++decimals) {
        table[decimals] = {'.', static_cast<char>('0' + decimals / 100),
                           static_cast<char>('0' + decimals / 10 % 10),
                           static_cast<char>('0' + decimals % 10)};
    }
    return table;
}

constexpr FieldPartTable POSITIVE_UNITS = make_units_table(false);
constexpr FieldPartTable NEGATIVE_UNITS = make_units_table(true);
constexpr FieldPartTable DECIMALS = make_decimals_table();

// Writes a field for fewer than 1000 units from the tables. The units part
// starts with a blank unless a minus sign stands there; the blank is
// dropped to fit the field of seven. Returns the length.
std::size_t write_small_field(char* out, bool negative, std::uint64_t thousandths) {
    const FieldPart& units =
        (negative ? NEGATIVE_UNITS : POSITIVE_UNITS)[thousandths / FIELD_SCALE];
    const FieldPart& decimals = DECIMALS[thousandths % FIELD_SCALE];
    if (units[0] == ' ') {
        std::memcpy(out, units.data() + 1, FIELD_INTEGER_PLACES);
        std::memcpy(out + FIELD_INTEGER_PLACES, decimals.data(), FIELD_DECIMALS + 1);
        return FIELD_WIDTH;
    }
    std::memcpy(out, units.data(), 4);
    std::memcpy(out + 4, decimals.data(), 4);
    return FIELD_WIDTH + 1;
}

// Writes the field of a value of 1000 units or more from its thousandths.
// Kept out of line: such values are rare, and the common path stays small
// enough to be inlined where it is called.
[[gnu::noinline]] std::size_t write_large_field(char* out, bool negative,
                                                std::uint64_t thousandths) {
    return pad_to_field(out, write_thousandths(out, negative, thousandths));
}

}  // namespace

std::size_t format_coordinate(char* out, double value) {
    const double magnitude = std::fabs(value);
    if (magnitude < FAST_PATH_BOUND) {
        // Round to thousandths from the product when it is clearly away from
        // a tie; only near ties is the exact decimal expansion needed.
        const double scaled = magnitude * static_cast<double>(FIELD_SCALE);
        const auto whole = static_cast<std::uint64_t>(scaled);
        const double fraction = scaled - static_cast<double>(whole);
        if (fraction < 0.5 - TIE_MARGIN || fraction > 0.5 + TIE_MARGIN) {
            const std::uint64_t thousandths = fraction < 0.5 ? whole : whole + 1;
            if (thousandths < SMALL_UNITS * FIELD_SCALE) {
                return write_small_field(out, std::signbit(value), thousandths);
            }
            return write_large_field(out, std::signbit(value), thousandths);
        }
    }
    return format_coordinate_by_to_chars(out, value);
}

std::size_t format_thousandths(char* out, std::uint64_t thousandths) {
    if (thousandths < SMALL_UNITS * FIELD_SCALE) {
        return write_small_field(out, false, thousandths);
    }
    return write_large_field(out, false, thousandths);
}

std::size_t format_coordinate_by_to_chars(char* out, double value) {
    const auto result = std::to_chars(out, out + COORDINATE_TEXT_CAPACITY, value,
                                      std::chars_format::fixed, static_cast<int>(FIELD_DECIMALS));
    return pad_to_field(out, static_cast<std::size_t>(result.ptr - out));
}
