#pragma once

#include "front_end/command_line/shared_texts.h"

#include <string_view>

// What -h/--help and -V/--version print on standard output.

// The usage: how to call dravik, its options and its exit statuses.
std::string_view help_text();

// The name, version, copyright and licence lines.
std::string_view version_text();
