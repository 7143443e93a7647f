#pragma once

#include <optional>
#include <string_view>

// The properties of an inline style (a CSS declaration list such as
// "fill:red; display : none") that the XML reader uses: for each, the value
// of its last declaration as written after its colon, or nothing when the
// style declares none. Declarations end at a semicolon outside quotes;
// property names are matched without regard to ASCII case, as CSS does.
struct InlineStyle {
    std::optional<std::string_view> display;
    std::optional<std::string_view> transform;
    std::optional<std::string_view> transform_origin;
};

InlineStyle read_inline_style(std::string_view style);

// A declared value without the blanks around it and a "!important" after
// it.
std::string_view declared_value(std::string_view value);
