#pragma once

#include <string>
#include <string_view>

// A note of the XML reader without its place: `line` less the drawing's
// name and the ":LINE:COLUMN" after it, and the ": " that follows them
// ("drawing.svg:12:5: TEXT" and "drawing.svg: TEXT" give "TEXT"). A line
// that does not start so is all text.
std::string_view note_text(std::string_view line, std::string_view drawing_name);

// What a note says whatever the values it names: its text with every
// double-quoted value and every number outside quotes left out, so that
// 'cx="x1" is not a number' and 'cx="y2" is not a number' are one kind,
// and so are circles at (1e300, 5) and at (7e300, 6).
std::string note_kind(std::string_view text);
