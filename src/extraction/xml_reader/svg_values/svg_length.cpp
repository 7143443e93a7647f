/*
 * Reads a length in two steps: the number at the front of the trimmed text, then whatever follows
 * it as the unit. read_svg_length runs the same reader and turns percentages away.
 */
#include "extraction/xml_reader/svg_values/svg_length.h"

#include "extraction/xml_reader/svg_values/ascii_case.h"
#include "extraction/xml_reader/svg_values/svg_number.h"

#include <array>

namespace {

// A unit as user units per unit, a fraction of whole numbers so that the
// conversion is one multiplication and one division, each rounded once.
struct Unit {
    std::string_view name;  // lower case
    double numerator;
    double denominator;
};

// With 127 as denominator the metric factors stay exact whole numbers: "2.54cm" gives 2.54 * 4800
// / 127, which is 96.
constexpr std::array<Unit, 7> UNITS{{
    {"px", 1.0, 1.0},
    {"in", 96.0, 1.0},
    {"cm", 4800.0, 127.0},  // 96 / 2.54
    {"mm", 480.0, 127.0},   // 96 / 25.4
    {"q", 120.0, 127.0},    // 96 / 101.6
    {"pt", 4.0, 3.0},       // 96 / 72
    {"pc", 16.0, 1.0},      // 96 / 6
}};

}  // namespace

std::optional<double> read_svg_length(std::string_view text) {
    const std::optional<LengthOrPercentage> length = read_length_or_percentage(text);
    if (!length || length->percentage) {
        return std::nullopt;
    }
    return length->value;
}

std::optional<LengthOrPercentage> read_length_or_percentage(std::string_view text) {
    text = trim_xml_blanks(text);
    const std::optional<SvgNumber> number = read_svg_number(text);
    if (!number) {
        return std::nullopt;
    }
    // The rest must match a unit as a whole, so "5 px", with a blank between, finds none and gives
    // nothing.
    const std::string_view unit = text.substr(number->length);
    if (unit.empty()) {
        return LengthOrPercentage{number->value};
    }
    if (unit == "%") {
        return LengthOrPercentage{number->value, true};
    }
    for (const Unit& known : UNITS) {
        if (equals_ignoring_case(unit, known.name)) {
            return LengthOrPercentage{number->value * known.numerator / known.denominator};
        }
    }
    return std::nullopt;
}
