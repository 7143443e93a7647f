#pragma once

#include <optional>
#include <string_view>

// Whether an element's display is none, from its display attribute and its
// inline style (a CSS declaration list such as "fill:red; display : none").
// A display declaration in the style overrides the attribute, the last one
// of the style counts, and names and keywords are matched without regard
// to ASCII case, as CSS does. Stylesheets are not read.
bool is_display_none(std::optional<std::string_view> display,
                     std::optional<std::string_view> style);

// The same from the display attribute and the value of the style's last
// display declaration (see inline_style.h), when the style is read already.
bool is_display_none_declared(std::optional<std::string_view> display,
                              std::optional<std::string_view> declared);
