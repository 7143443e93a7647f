#pragma once

#include <optional>
#include <string_view>

// The value of the last declaration of the property in an inline style (a
// CSS declaration list such as "fill:red; display : none"), as written
// after its colon, or nothing when the style declares none. Declarations
// end at a semicolon outside quotes; property names are matched without
// regard to ASCII case, as CSS does.
std::optional<std::string_view> style_declaration(std::string_view style,
                                                  std::string_view property);

// A declared value without the blanks around it and a "!important" after
// it.
std::string_view declared_value(std::string_view value);
