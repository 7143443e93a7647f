#include "extraction/line_reader/attribute_number.h"
#include "extraction/line_reader/short_number.h"
#include "position_file/field/coordinate_format.h"
#include "support/number_found.h"
#include "support/reference_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

// The number text reader and the coordinate formatter against the standard
// conversions: every number text of digits and points must read as
// std::from_chars reads its leading part of digits and at most one point,
// and every coordinate must be written as std::to_chars writes it with three
// fixed decimals, padded to seven characters, which is also what printf's
// "%7.3f" writes. A short field made straight from a number text must be
// the field of the value read from it.

namespace {

// The longest number text a found value can have, and the longest piece.
constexpr std::size_t LONGEST_NUMBER_TEXT = 195;
constexpr std::size_t LONGEST_PIECE = 199;

[[noreturn]] void report(const char* what, std::string_view input, std::string_view expected,
                         std::string_view actual) {
    std::fprintf(stderr, "%s differs for \"%.*s\": expected \"%.*s\", got \"%.*s\"\n", what,
                 static_cast<int>(input.size()), input.data(), static_cast<int>(expected.size()),
                 expected.data(), static_cast<int>(actual.size()), actual.data());
    std::abort();
}

std::string exact_text(double value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// The input bytes as a number text: digits and points stay, every other
// byte becomes one of them.
std::string number_text_from(std::string_view bytes) {
    std::string text(bytes.substr(0, LONGEST_NUMBER_TEXT));
    for (char& character : text) {
        if ((character < '0' || character > '9') && character != '.') {
            character = "0123456789."[static_cast<unsigned char>(character) % 11];
        }
    }
    return text;
}

void check_number_text(std::string_view text) {
    const double expected = reference_number_value(text);
    const double actual = convert_number_text(text);
    if (std::memcmp(&expected, &actual, sizeof expected) != 0) {
        report("convert_number_text", text, exact_text(expected), exact_text(actual));
    }
}

// The value read from the start of a piece: found only when a byte that is
// neither digit nor point ends its text.
void check_read_attribute_number(std::string_view piece) {
    std::size_t end = 0;
    while (end < piece.size() && ((piece[end] >= '0' && piece[end] <= '9') || piece[end] == '.')) {
        ++end;
    }
    const std::optional<double> expected =
        end < piece.size() ? std::optional<double>(reference_number_value(piece.substr(0, end)))
                           : std::nullopt;
    const std::optional<double> actual = number_found_at(piece, 0);
    const bool same = expected.has_value() == actual.has_value() &&
                      (!expected || std::memcmp(&*expected, &*actual, sizeof(double)) == 0);
    if (!same) {
        report("read_attribute_number", piece, expected ? exact_text(*expected) : "not found",
               actual ? exact_text(*actual) : "not found");
    }
}

// A short field made from `start` of a piece: only for a value that is
// found, and then the field of that value, the same whether it is read in
// one word or byte by byte.
void check_short_number(std::string_view piece, std::size_t start) {
    CoordinateField field;
    CoordinateField by_words;
    CoordinateField by_bytes;
    const std::size_t used = read_short_number(piece.data(), start, piece.size(), field);
    const std::size_t used_by_words =
        read_short_number_by_words(piece.data(), start, piece.size(), by_words);
    const std::size_t used_by_bytes =
        read_short_number_by_bytes(piece.data(), start, piece.size(), by_bytes);
    const bool taken = used != 0;
    const bool taken_by_words = used_by_words != 0;
    const bool taken_by_bytes = used_by_bytes != 0;
    if (used_by_words != used_by_bytes || (taken_by_words && by_words.view() != by_bytes.view()) ||
        (taken && piece.find_first_not_of("0123456789.", start) != start + used)) {
        report("read_short_number in one word against byte by byte", piece.substr(start),
               taken_by_bytes ? by_bytes.view() : "turned down",
               taken_by_words ? by_words.view() : "turned down");
    }
    if (!taken) {
        return;
    }
    const std::optional<double> value = number_found_at(piece, start);
    const std::string actual(field.view());
    if (!value) {
        report("read_short_number of a value not found", piece.substr(start), "not found", actual);
    }
    const std::string expected = reference_field(*value);
    if (actual != expected) {
        report("read_short_number", piece.substr(start), expected, actual);
    }
}

// The short reading from the start of the piece, and from each of its last
// ten bytes, where the word it reads reaches beyond the piece's end.
void check_short_numbers(std::string_view piece) {
    check_short_number(piece, 0);
    constexpr std::size_t near_the_end = 10;
    for (std::size_t from_end = 1; from_end <= near_the_end && from_end < piece.size();
         ++from_end) {
        check_short_number(piece, piece.size() - from_end);
    }
}

std::string printed(double value) {
    char text[COORDINATE_TEXT_CAPACITY + 8];
    const int length = std::snprintf(text, sizeof text, "%7.3f", value);
    return std::string(text, static_cast<std::size_t>(length));
}

void check_coordinate(double value) {
    if (!std::isfinite(value)) {
        return;
    }
    char text[COORDINATE_TEXT_CAPACITY];
    const std::string actual(text, format_coordinate(text, value));
    const std::string expected = reference_field(value);
    if (actual != expected) {
        report("format_coordinate", exact_text(value), expected, actual);
    }
    const std::string by_printf = printed(value);
    if (by_printf != expected) {
        report("printf against to_chars", exact_text(value), by_printf, expected);
    }
}

// The doubles nearest to the tie between two thousandths next to the value,
// where a product that is off by its rounding would round the wrong way.
void check_coordinates_near_a_tie(double value) {
    const double magnitude = std::fabs(value);
    if (!(magnitude < 1e15)) {
        return;
    }
    const double tie = (std::floor(magnitude * 1000.0) + 0.5) / 1000.0;
    double below = tie;
    double above = tie;
    for (int step = 0; step < 4; ++step) {
        check_coordinate(below);
        check_coordinate(-above);
        below = std::nextafter(below, 0.0);
        above = std::nextafter(above, HUGE_VAL);
    }
}

// Values that a number text cannot give: the raw bits of the input, and
// binary fractions, which include the exact ties between thousandths.
void check_coordinates_from_bits(std::string_view bytes) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, bytes.data(), std::min(bytes.size(), sizeof bits));
    double raw = 0.0;
    std::memcpy(&raw, &bits, sizeof raw);
    check_coordinate(raw);
    check_coordinates_near_a_tie(raw);
    const double fraction =
        std::ldexp(static_cast<double>(bits >> 24), -static_cast<int>(bits & 0x3f));
    check_coordinate(fraction);
    check_coordinate(-fraction);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = number_text_from(bytes);
    check_number_text(text);
    check_read_attribute_number(bytes.substr(0, LONGEST_PIECE));
    check_short_numbers(bytes.substr(0, LONGEST_PIECE));
    const double value = convert_number_text(text);
    check_coordinate(value);
    check_coordinate(-value);
    check_coordinates_near_a_tie(value);
    check_coordinates_from_bits(bytes);
    return 0;
}
