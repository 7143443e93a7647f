/*
 * Tests an element's conditions against one language tag, cheapest first: required extensions,
 * then the list of languages, walked tag by tag until one matches. The element is only read and
 * nothing is kept between calls.
 */
#include "extraction/xml_reader/svg_elements/switch_conditions.h"

#include "extraction/xml_reader/svg_values/ascii_case.h"
#include "extraction/xml_reader/svg_values/svg_number.h"

#include <cstddef>

namespace {

// True when `prefix` is the whole tag or its first subtags, without regard
// to case.
bool is_tag_prefix(std::string_view prefix, std::string_view tag) {
    // A prefix shorter than the tag must end at a hyphen: "en" fits "en-US" but not "eng".
    if (prefix.empty() || prefix.size() > tag.size() ||
        (prefix.size() < tag.size() && tag[prefix.size()] != '-')) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (lower_case(prefix[i]) != lower_case(tag[i])) {
            return false;
        }
    }
    return true;
}

bool language_matches(std::string_view listed, std::string_view language) {
    // Either tag may be the more general one, so both directions are tried.
    return is_tag_prefix(listed, language) || is_tag_prefix(language, listed);
}

bool system_language_passes(std::string_view list, std::string_view language) {
    for (;;) {
        const std::size_t comma = list.find(',');
        // Without a comma, substr takes the rest of the list. For "de, en" and a reader of
        // "en-US", "de" fails, then " en" is trimmed and passes.
        if (language_matches(trim_xml_blanks(list.substr(0, comma)), language)) {
            return true;
        }
        if (comma == std::string_view::npos) {
            return false;
        }
        list.remove_prefix(comma + 1);
    }
}

}  // namespace

bool conditions_pass(const SvgElement& element, std::string_view language) {
    // Being there is enough to fail; the value is not looked at.
    if (element.value(SvgAttribute::REQUIRED_EXTENSIONS)) {
        return false;
    }
    const std::optional<std::string_view> languages = element.value(SvgAttribute::SYSTEM_LANGUAGE);
    return !languages || system_language_passes(*languages, language);
}
