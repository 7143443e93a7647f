#pragma once

#include <string_view>

// What -h/--help and -V/--version print on standard output, and the usage
// that a wrong command line is told.

// The usage line's text, "dravik-tour-svg [OPTION]... POSITIONS TOUR OUTPUT.svg".
std::string_view usage_text();

// How to call the drawer: its operands, the tour's forms, the options, what
// it reports and its exit statuses.
std::string_view help_text();

// The name, version, copyright and licence lines.
std::string_view version_text();
