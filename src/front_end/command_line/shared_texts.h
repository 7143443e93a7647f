#pragma once

#include <string_view>

// The texts that the --help and --version of every dravik command share.

// The line that ends the help of every dravik command: where to report
// bugs (the project's contact, as the Debian package names it).
constexpr std::string_view REPORT_BUGS_LINE =
    "Report bugs to: <dravik-developers@users.noreply.github.com>\n";

// The lines that follow the name and version in every dravik command's
// --version: the copyright, the licence and the warranty, as GNU programs
// write them.
constexpr std::string_view COPYRIGHT_LINES =
    "Copyright (c) 2026 the dravik authors\n"
    "License MIT: <https://opensource.org/licenses/MIT>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";
