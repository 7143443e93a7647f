/*
 * Cuts the id out of an href as a view into the caller's text, so the id must not outlive that
 * text.
 */
#include "extraction/xml_reader/use_expansion/use_reference.h"

#include "extraction/xml_reader/svg_values/svg_number.h"

std::optional<std::string_view> local_reference(std::string_view href) {
    const std::string_view trimmed = trim_xml_blanks(href);
    // The size test comes first because front() is undefined on an empty view.
    if (trimmed.size() < 2 || trimmed.front() != '#') {
        return std::nullopt;
    }
    const std::string_view id = trimmed.substr(1);
    if (id.find_first_of("#()") != std::string_view::npos) {
        return std::nullopt;
    }
    return id;
}
