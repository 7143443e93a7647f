/*
 * Reads a decimal number as whole thousandths without going through floating point, and tells
 * apart the ways in which a text can fail. The text is consumed from the left as sign, integer
 * digits and decimals; whatever remains decides between an exponent and no number at all. Digits
 * are converted only after the checks on precision and size, so the arithmetic cannot overflow.
 */
#include "tour_drawer/problem/coordinate_text.h"

#include "tour_drawer/problem/point.h"

#include <algorithm>
#include <cstddef>

namespace {

// Integer digits of a coordinate below COORDINATE_LIMIT, in units.
constexpr std::size_t MOST_INTEGER_DIGITS = 15;
constexpr int DECIMALS = 3;

bool is_digit(char byte) {
    return byte >= '0' && byte <= '9';
}

// The length of the run of digits at the start of text.
std::size_t digit_run(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size() && is_digit(text[length])) {
        ++length;
    }
    return length;
}

// True when text is an exponent: 'e' or 'E', an optional sign, digits.
bool is_exponent(std::string_view text) {
    if (text.empty() || (text[0] != 'e' && text[0] != 'E')) {
        return false;
    }
    text.remove_prefix(1);
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        text.remove_prefix(1);
    }
    return !text.empty() && digit_run(text) == text.size();
}

}  // namespace

Coordinate read_coordinate(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        text.remove_prefix(1);
    }
    const std::size_t integer_digits = digit_run(text);
    std::string_view integer = text.substr(0, integer_digits);
    text.remove_prefix(integer_digits);
    std::string_view decimals;
    if (!text.empty() && text[0] == '.') {
        text.remove_prefix(1);
        decimals = text.substr(0, digit_run(text));
        text.remove_prefix(decimals.size());
    }
    if (integer.empty() && decimals.empty()) {
        return {};
    }
    if (!text.empty()) {
        // A well-formed exponent, as in "1e3", is reported as a number outside the accepted form;
        // other leftovers, as in "12x", are no number.
        return {is_exponent(text) ? CoordinateReading::NOT_IN_THOUSANDTHS
                                  : CoordinateReading::NOT_A_NUMBER,
                0};
    }
    // Further decimals are accepted when they are all zeros: "1.5000" passes, "1.2345" does not.
    if (decimals.size() > DECIMALS &&
        decimals.find_first_not_of('0', DECIMALS) != std::string_view::npos) {
        return {CoordinateReading::NOT_IN_THOUSANDTHS, 0};
    }
    // Leading zeros do not count towards the size limit. For all zeros the search gives npos,
    // which min cuts to the length, leaving an empty integer part that reads as 0.
    integer.remove_prefix(std::min(integer.find_first_not_of('0'), integer.size()));
    if (integer.size() > MOST_INTEGER_DIGITS) {
        return {CoordinateReading::TOO_LARGE, 0};
    }
    std::int64_t value = 0;
    for (const char digit : integer) {
        value = value * 10 + (digit - '0');
    }
    // Missing decimals count as 0: "12.5" goes from 12 to 125, 1250 and 12500. At most 15 + 3 = 18
    // digits fit in 64 bits.
    for (int place = 0; place < DECIMALS; ++place) {
        const auto index = static_cast<std::size_t>(place);
        value = value * 10 + (index < decimals.size() ? decimals[index] - '0' : 0);
    }
    return {CoordinateReading::READ, negative ? -value : value};
}
