#pragma once

#include <string_view>

namespace dravik::stippler {

// What -h/--help prints: the usage, the options in aligned columns, the
// exit status and where to report bugs.
std::string_view help_text();

// What -V/--version prints: the name and version, the copyright, the
// licence and that there is no warranty.
std::string_view version_text();

}  // namespace dravik::stippler
