/*
 * Decides whether an element is hidden: one entry reads the style first, and both end in the same
 * comparison with "none" after declared_value has trimmed the text.
 */
#include "extraction/xml_reader/svg_elements/display_none.h"

#include "extraction/xml_reader/svg_elements/inline_style.h"
#include "extraction/xml_reader/svg_values/ascii_case.h"

bool is_display_none(std::optional<std::string_view> display,
                     std::optional<std::string_view> style) {
    return is_display_none_declared(display,
                                    style ? read_inline_style(*style).display : std::nullopt);
}

bool is_display_none_declared(std::optional<std::string_view> display,
                              std::optional<std::string_view> declared) {
    // A declaration decides alone, whatever it says: display="none" with the style
    // "display:inline" is not hidden.
    if (declared) {
        return equals_ignoring_case(declared_value(*declared), "none");
    }
    return display && equals_ignoring_case(declared_value(*display), "none");
}
