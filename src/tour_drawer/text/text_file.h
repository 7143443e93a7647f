#pragma once

#include "tour_drawer/outcome.h"

#include <string>
#include <string_view>

// Reads the whole file at `path` (a regular file, or anything that can be
// read to its end, such as a pipe). The fault names the file as given and
// says why it could not be read ("tour.txt: No such file or directory", a
// directory: "Is a directory"), or that it holds a byte that is not ASCII:
// the problem and the tour are ASCII texts.
Outcome<std::string> read_text_file(const std::string& path);

// True when every byte of `text` is ASCII (below 0x80).
bool is_ascii(std::string_view text);
