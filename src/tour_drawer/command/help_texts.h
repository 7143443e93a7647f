#pragma once

#include <string_view>

// What -h/--help and -V/--version print on standard output.

// How to call the drawer: its operands and options, the tour's forms, what
// it reports and its exit statuses, and where to report bugs.
std::string_view drawer_help_text();

// The name, version, copyright, licence and warranty lines.
std::string_view drawer_version_text();
