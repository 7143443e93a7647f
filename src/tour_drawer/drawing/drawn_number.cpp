/*
 * Turns file coordinates into the drawing's thousandths and writes them as decimal text, in whole
 * numbers throughout, so no floating-point rounding gets in. Both functions split off the sign
 * first and work on an unsigned magnitude. `scale` is a divisor and must not be 0.
 */
#include "tour_drawer/drawing/drawn_number.h"

#include <array>
#include <charconv>

namespace {

constexpr std::uint64_t THOUSAND = 1000;

}  // namespace

std::int64_t drawn_thousandths(std::int64_t file_thousandths, std::uint32_t scale) {
    const bool negative = file_thousandths < 0;
    // Negating in unsigned arithmetic is defined even for INT64_MIN, whose magnitude does not fit
    // in the signed type.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(file_thousandths)
                                             : static_cast<std::uint64_t>(file_thousandths);
    std::uint64_t quotient = magnitude / scale;
    const std::uint64_t remainder = magnitude % scale;
    // With scale 1000, 2500 is a tie at quotient 2 and stays 2, while 3500 is a tie at 3 and
    // becomes 4.
    if (2 * remainder > scale || (2 * remainder == scale && quotient % 2 == 1)) {
        ++quotient;
    }
    const auto drawn = static_cast<std::int64_t>(quotient);
    return negative ? -drawn : drawn;
}

void append_thousandths(std::string& text, std::int64_t thousandths) {
    // Room for a sign, the 19 digits of any 64-bit magnitude, the point and
    // three decimals.
    std::array<char, 24> digits{};
    char* at = digits.data();
    const bool negative = thousandths < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(thousandths)
                                             : static_cast<std::uint64_t>(thousandths);
    // The sign is written apart because the integer part may be 0: -62 gives "-0.062".
    if (negative) {
        *at++ = '-';
    }
    at = std::to_chars(at, digits.data() + digits.size(), magnitude / THOUSAND).ptr;
    const auto decimals = static_cast<unsigned>(magnitude % THOUSAND);
    *at++ = '.';
    *at++ = static_cast<char>('0' + decimals / 100);
    *at++ = static_cast<char>('0' + decimals / 10 % 10);
    *at++ = static_cast<char>('0' + decimals % 10);
    text.append(digits.data(), at);
}
