/*
 * Splits a style into its declarations in one pass and keeps the values of three properties as
 * views into the caller's text, which must outlive the result. The values stay raw, with blanks
 * and "!important"; declared_value takes those off when a value is used.
 */
#include "extraction/xml_reader/svg_elements/inline_style.h"

#include "extraction/xml_reader/svg_values/ascii_case.h"

#include <cstddef>

namespace {

// CSS's blanks: space, tab, line feed, carriage return, form feed.
bool is_css_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string_view trim_css_blanks(std::string_view text) {
    while (!text.empty() && is_css_blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_css_blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Where the declaration that starts at `from` ends: at the next semicolon
// outside quotes, or at the end.
std::size_t declaration_end(std::string_view style, std::size_t from) {
    // The quote mark now open, or '\0' outside quotes. Only the same mark closes it, so in
    // "a:'x;y';b:c" the semicolon at 4 is passed over and the declaration ends at 7.
    char quote = '\0';
    for (std::size_t i = from; i < style.size(); ++i) {
        const char c = style[i];
        if (quote != '\0') {
            quote = c == quote ? '\0' : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            return i;
        }
    }
    return style.size();
}

}  // namespace

InlineStyle read_inline_style(std::string_view style) {
    InlineStyle found;
    for (std::size_t from = 0; from < style.size();) {
        const std::size_t end = declaration_end(style, from);
        const std::string_view declaration = style.substr(from, end - from);
        // Moves on before the checks below, since their `continue` would otherwise read the same
        // declaration for ever. After the last declaration `from` lies past the end and the loop
        // stops.
        from = end + 1;
        const std::size_t colon = declaration.find(':');
        if (colon == std::string_view::npos) {
            continue;
        }
        const std::string_view name = trim_css_blanks(declaration.substr(0, colon));
        const std::string_view value = declaration.substr(colon + 1);
        // A later declaration overwrites an earlier one: "display:none;display:inline" leaves
        // "inline".
        if (equals_ignoring_case(name, "display")) {
            found.display = value;
        } else if (equals_ignoring_case(name, "transform")) {
            found.transform = value;
        } else if (equals_ignoring_case(name, "transform-origin")) {
            found.transform_origin = value;
        }
    }
    return found;
}

std::string_view declared_value(std::string_view value) {
    value = trim_css_blanks(value);
    // Only a last "!" followed by "important" is cut, with blanks allowed between: "none !
    // important" gives "none", while "none !x" stays as it is.
    const std::size_t bang = value.rfind('!');
    if (bang != std::string_view::npos &&
        equals_ignoring_case(trim_css_blanks(value.substr(bang + 1)), "important")) {
        value = trim_css_blanks(value.substr(0, bang));
    }
    return value;
}
