#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A note of the XML reader for standard error, named by where in the
// drawing it arose: "drawing.svg:12:5: TEXT", with the line and the column
// (counted from 1) of the element or of the place where the parser
// stopped; "drawing.svg: TEXT" when there is no place (line 0).
std::string placed_note(std::string_view drawing_name, std::uint64_t line, std::uint64_t column,
                        std::string_view text);
