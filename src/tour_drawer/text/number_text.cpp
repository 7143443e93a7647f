/*
 * Converts between field texts and what the readers need of them: integer_of parses a whole number
 * strictly, and quoted_text makes a refused text printable in a message.
 */
#include "tour_drawer/text/number_text.h"

#include <array>
#include <charconv>
#include <cstddef>

std::optional<std::int64_t> integer_of(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        text.remove_prefix(1);
    }
    // Checked after the sign is gone, so "", "-" and "+-5" are refused here.
    if (text.empty() || text[0] < '0' || text[0] > '9') {
        return std::nullopt;
    }
    // Read as unsigned, so that the most negative number fits too.
    std::uint64_t magnitude = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, magnitude);
    constexpr std::uint64_t LARGEST = std::uint64_t{1} << 63;
    // `stop` short of the end means trailing characters, as in "12x". A magnitude of exactly 2^63
    // is accepted only with a minus sign, since the largest positive value is 2^63 - 1.
    if (error != std::errc{} || stop != end || magnitude > LARGEST ||
        (magnitude == LARGEST && !negative)) {
        return std::nullopt;
    }
    if (negative) {
        // Negated while unsigned, where wrapping is defined: 5 becomes 2^64 - 5, which casts to
        // -5, and 2^63 stays itself and casts to the most negative number.
        return static_cast<std::int64_t>(0 - magnitude);
    }
    return static_cast<std::int64_t>(magnitude);
}

std::string quoted_text(std::string_view text) {
    const bool double_quotes =
        text.find('\'') != std::string_view::npos && text.find('"') == std::string_view::npos;
    // With both kinds of quote in the text, single quotes are used and those inside are escaped
    // below.
    const char quote = double_quotes ? '"' : '\'';
    constexpr std::array<char, 16> HEX = {'0', '1', '2', '3', '4', '5', '6', '7',
                                          '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string result(1, quote);
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        if (byte == '\\' || byte == quote) {
            result += '\\';
            result += byte;
        } else if (byte == '\t') {
            result += "\\t";
        } else if (byte == '\n') {
            result += "\\n";
        } else if (byte == '\r') {
            result += "\\r";
        } else if (code < 0x20 || code == 0x7F) {
            result += "\\x";
            // The high four bits, then the low four: 0x1F is written as \x1f.
            result += HEX[code >> 4U];
            result += HEX[code & 0xFU];
        } else {
            result += byte;
        }
    }
    result += quote;
    return result;
}
