#pragma once

#include <optional>
#include <string>
#include <string_view>

// The output name that stands for standard output.
constexpr const char* DRAWING_TO_STANDARD_OUTPUT = "-";

// The drawing written by dravik-tour-svg and dravik-stipple.

// Writes the complete drawing `text` to `output`: to standard output for
// "-", or else to a file that takes the place of the old one only when it
// is complete, as dravik replaces positions.tsp (position_file/replacement/
// replaced_file.h: a temporary file beside it renamed over it, a link's
// target replaced, the old file's mode kept, a FIFO given the whole file at
// the end; an interrupt removes the temporary file). Gives nothing, or the
// fault ("line.svg: cannot be written (No such file or directory)";
// standard output is "standard output").
std::optional<std::string> write_drawing(const std::string& output, std::string_view text);
