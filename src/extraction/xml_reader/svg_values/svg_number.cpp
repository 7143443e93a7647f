#include "extraction/xml_reader/svg_values/svg_number.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <system_error>

namespace {

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Moves `at` over the digits from there on; returns how many there were.
std::size_t skip_digits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && is_digit(text[at])) {
        ++at;
    }
    return at - start;
}

constexpr bool is_sign(char c) {
    return c == '+' || c == '-';
}

// Moves `at` over an exponent, when one stands there with its digits.
void skip_exponent(std::string_view text, std::size_t& at) {
    if (at >= text.size() || (text[at] != 'e' && text[at] != 'E')) {
        return;
    }
    std::size_t digits_at = at + 1;
    if (digits_at < text.size() && is_sign(text[digits_at])) {
        ++digits_at;
    }
    if (digits_at < text.size() && is_digit(text[digits_at])) {
        at = digits_at;
        skip_digits(text, at);
    }
}

// The exponent's value, held within +-2^40 (far beyond any double's range,
// and far from overflowing when the digits' places are added to it).
std::int64_t exponent_value(std::string_view exponent) {
    constexpr std::int64_t HELD = std::int64_t{1} << 40;
    if (exponent.empty()) {
        return 0;
    }
    exponent.remove_prefix(1);  // the e or E
    const bool negative = exponent.front() == '-';
    if (is_sign(exponent.front())) {
        exponent.remove_prefix(1);
    }
    std::int64_t value = 0;
    for (const char digit : exponent) {
        value = std::min(HELD, value * 10 + (digit - '0'));
    }
    return negative ? -value : value;
}

// True when the plain decimal number (digits, a point, an exponent, no sign)
// is less than 1 and more than 0: the power of ten of its first digit that
// is not zero is negative. Such a number is beyond a double only by being
// too small for it, and any other only by being too large.
bool is_below_one(std::string_view number) {
    const std::size_t exponent_at = number.find_first_of("eE");
    const std::string_view digits = number.substr(0, exponent_at);
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::size_t first = digits.find_first_not_of("0.");
    if (first == std::string_view::npos) {
        return false;  // zero
    }
    // The power of ten of the digit at `first`, before the exponent.
    const auto place = first < point ? static_cast<std::int64_t>(point - first) - 1
                                     : -static_cast<std::int64_t>(first - point);
    const std::string_view exponent =
        exponent_at == std::string_view::npos ? std::string_view{} : number.substr(exponent_at);
    return place + exponent_value(exponent) < 0;
}

}  // namespace

std::optional<SvgNumber> read_svg_number(std::string_view text) {
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && is_sign(text[0])) {
        ++at;
    }
    const std::size_t unsigned_start = at;
    std::size_t digits = skip_digits(text, at);
    if (at < text.size() && text[at] == '.') {
        ++at;
        digits += skip_digits(text, at);
    }
    if (digits == 0) {
        return std::nullopt;
    }
    skip_exponent(text, at);

    // from_chars reads no "+" sign, so the sign is put on afterwards; the
    // text it sees is already known to be a plain decimal number.
    // from_chars reports a value beyond a double as out of range whether it
    // is too large or too small; a value too small for a double is read as
    // its nearest double, zero, as a value too close to it for its digits is.
    double value = 0.0;
    const char* const end = text.data() + at;
    const auto [stop, error] = std::from_chars(text.data() + unsigned_start, end, value);
    if (error == std::errc::result_out_of_range &&
        is_below_one({text.data() + unsigned_start, at - unsigned_start})) {
        value = 0.0;
    } else if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return SvgNumber{negative ? -value : value, at};
}

std::string_view trim_xml_blanks(std::string_view text) {
    while (!text.empty() && is_xml_blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_xml_blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}
