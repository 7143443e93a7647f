#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

// What the --help and --version of every dravik command share, for the
// tests of each.

// The lines after the name and version in --version.
inline const std::string VERSION_TAIL =
    "Copyright (c) 2026 the dravik authors\n"
    "License MIT: <https://opensource.org/licenses/MIT>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// The columns at which the descriptions of a help's two-column lines
// begin: an option line ("  -s, --scale=FACTOR  text", "      --width=PX
// text") or an item line ("  TSPLIB tour    text") gives the column after
// its first gap of two or more blanks, and a line that goes on with such a
// description (eight blanks or more first) the column of its text. A help
// whose columns are aligned gives one.
std::set<std::size_t> help_text_columns(std::string_view help);
