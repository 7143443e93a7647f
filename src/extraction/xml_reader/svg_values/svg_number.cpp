#include "extraction/xml_reader/svg_values/svg_number.h"

#include <charconv>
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
    double value = 0.0;
    const char* const end = text.data() + at;
    const auto [stop, error] = std::from_chars(text.data() + unsigned_start, end, value);
    if (error != std::errc{} || stop != end) {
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
