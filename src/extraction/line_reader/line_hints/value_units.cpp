/*
 * Skips the digits and points, then judges the single byte after them: `12.5mm` gives true,
 * `12.5"` and `12.5` at the text's end give false.
 */
#include "extraction/line_reader/line_hints/value_units.h"

bool value_has_unit(std::string_view text, std::size_t start) {
    std::size_t end = start;
    while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.')) {
        ++end;
    }
    if (end == text.size()) {
        return false;
    }
    const char next = text[end];
    return (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') || next == '%';
}
