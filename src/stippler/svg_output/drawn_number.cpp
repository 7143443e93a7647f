/*
 * Writes a number from a whole count of thousandths, so that the digits come from integer
 * arithmetic and not from the locale or stream settings.
 */
#include "stippler/svg_output/drawn_number.h"

#include <cmath>
#include <cstdint>

namespace dravik::stippler {

void append_number(std::string& text, double value) {
    // NaN fails this comparison too and is written as 0.
    const std::uint64_t thousandths =
        value > 0 ? static_cast<std::uint64_t>(std::llround(value * 1000.0)) : 0;
    text += std::to_string(thousandths / 1000);
    std::uint64_t decimals = thousandths % 1000;
    if (decimals == 0) {
        return;
    }
    int digits = 3;
    while (decimals % 10 == 0) {
        decimals /= 10;
        --digits;
    }
    const std::string written = std::to_string(decimals);
    text += '.';
    // Puts back the zeros that the integer lost: 0.05 is 50 thousandths, cut to 5 with two digits,
    // so one zero goes before it, giving 0.05.
    text.append(static_cast<std::size_t>(digits) - written.size(), '0');
    text += written;
}

}  // namespace dravik::stippler
