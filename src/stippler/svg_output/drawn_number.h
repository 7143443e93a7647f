#pragma once

#include <string>

namespace dravik::stippler {

// Appends a non-negative number as the drawing writes it: rounded to the
// nearest thousandth (halves away from zero), with no sign, no exponent
// and no trailing zero in its decimals: 12, 12.5, 0.125. Values below 0
// are written as 0; the value must be below 10^12.
void append_number(std::string& text, double value);

}  // namespace dravik::stippler
