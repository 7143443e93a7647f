#pragma once

#include <optional>
#include <string_view>

// The id that a use's href names within the drawing: "#id", blanks
// around it allowed. Nothing for any other reference: another file
// ("other.svg#id"), a bare "#", an XPointer, an empty value.
std::optional<std::string_view> local_reference(std::string_view href);
