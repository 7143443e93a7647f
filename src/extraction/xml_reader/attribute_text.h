#pragma once

#include <string>
#include <string_view>

// An attribute as a note shows it: name="value", the value cut after a few
// characters (never inside a UTF-8 sequence, "..." marking the cut) and
// its control characters shown as blanks.
std::string attribute_text(std::string_view name, std::string_view value);
