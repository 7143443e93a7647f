#pragma once

#include <optional>
#include <string_view>

// Reads a length of SVG in user units: a number (see svg_number.h) with no
// unit, "px", or an absolute unit of CSS, converted at 96 user units to the
// inch: "in", "cm", "mm", "Q" (a quarter millimetre), "pt" (1/72 in) and
// "pc" (12 pt). Units are matched without regard to case, and blanks around
// the length are allowed. Returns nothing for any other text: a percentage,
// a relative unit such as "em", a word, an empty value.
std::optional<double> read_svg_length(std::string_view text);

// A length as read_svg_length reads it, or a percentage: a number followed
// by "%", of a length the text does not give (a viewport's width, for
// example).
struct LengthOrPercentage {
    double value;  // in user units, or the percentage as written (50 for "50%")
    bool percentage = false;

    // The user units it stands for, where 100% is `whole`.
    [[nodiscard]] double of(double whole) const {
        return percentage ? value * whole / 100.0 : value;
    }
};

// Reads a length or a percentage; nothing for any other text.
std::optional<LengthOrPercentage> read_length_or_percentage(std::string_view text);
