#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// A number as SVG writes it in attributes and transform lists:
//   [+-]? ( digits [ "." digits? ] | "." digits ) ( [eE] [+-]? digits )?
// An "e" that no digit follows is not an exponent, so "1em" is the number 1
// followed by "em".
struct SvgNumber {
    double value;
    std::size_t length;  // how many characters of the text it takes
};

// Reads the number at the very start of the text, exactly (the double
// nearest to the decimal value, whatever the locale): a value too small for
// a double, such as 1e-400, is zero with its sign. Returns nothing when the
// text does not start with a number or its value is too large for a double.
std::optional<SvgNumber> read_svg_number(std::string_view text);

// True for the blanks of XML: space, tab, line feed, carriage return.
constexpr bool is_xml_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The text without the blanks at its start and at its end.
std::string_view trim_xml_blanks(std::string_view text);
