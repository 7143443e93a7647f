#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Texts of at most this many digits are converted by one division: their
// digits as a whole number, below 10^15 < 2^53, and the power of ten are both
// exact doubles, so the quotient is rounded once from the exact value, just
// as the decimal conversion rounds it.
constexpr std::size_t EXACT_DIGITS = 15;
constexpr std::array<double, EXACT_DIGITS + 1> POWERS_OF_TEN = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Reads any number text character by character: the reading below for the
// texts its common form does not cover (a second point, no digit, many
// digits).
bool read_number_characters(std::string_view piece, std::size_t start, double& value);

// Reads the number text of one attribute value: the run of ASCII digits and
// points that starts at `start`. Any other byte ends the run; a run that
// reaches the end of the piece is not found (the value may go on beyond it).
// Stores the value and returns true when it is found; returns false and
// leaves `value` as it was otherwise. Inline, as it runs for every value.
// With `piece_ends_number` true, the caller knows that the last byte of the
// piece is neither a digit nor a point, so every run of them stops before
// the end of the piece and the loops need no check of their own.
template <bool piece_ends_number = false>
inline bool read_attribute_number(std::string_view piece, std::size_t start, double& value) {
    // The common text first: digits, perhaps a point and more digits, and a
    // character that ends it.
    const char* const text = piece.data();
    const std::size_t length = piece.size();
    auto within = [length](std::size_t position) { return piece_ends_number || position < length; };
    std::uint64_t whole = 0;
    std::size_t end = start;
    unsigned digit = 0;
    while (within(end) && (digit = static_cast<unsigned char>(text[end]) - unsigned{'0'}) < 10) {
        whole = whole * 10 + digit;
        ++end;
    }
    std::size_t decimals = 0;
    const bool has_point = within(end) && text[end] == '.';
    if (has_point) {
        const std::size_t first_decimal = ++end;
        while (within(end) &&
               (digit = static_cast<unsigned char>(text[end]) - unsigned{'0'}) < 10) {
            whole = whole * 10 + digit;
            ++end;
        }
        decimals = end - first_decimal;
    }
    if (!within(end)) {
        return false;
    }
    const std::size_t digits = end - start - (has_point ? 1 : 0);
    if (text[end] != '.' && digits - 1 < EXACT_DIGITS) {
        value = static_cast<double>(whole) / POWERS_OF_TEN[decimals];
        return true;
    }
    return read_number_characters(piece, start, value);
}

// Converts a number text of digits and points to its value: the longest
// leading part made of digits and at most one point, if it holds a digit;
// 0.0 otherwise (an empty text, a lone point, two points first).
double convert_number_text(std::string_view number_text);
