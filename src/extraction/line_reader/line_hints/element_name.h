#pragma once

#include <cstddef>
#include <string_view>

// True when an element name that ends at `end` of a piece's text is whole:
// a blank, a tab, `/`, `>` or the end of the text follows it, so that
// `<circle` is not read in `<circles`, nor `<g` in `<glyph`.
inline bool element_name_ends(std::string_view text, std::size_t end) {
    return end == text.size() || text[end] == ' ' || text[end] == '\t' || text[end] == '/' ||
           text[end] == '>';
}
