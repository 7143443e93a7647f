#pragma once

#include <getopt.h>

#include <span>
#include <string>
#include <string_view>

// The problems of a wrong option, worded as getopt_long's own messages word
// them (its messages are turned off, opterr = 0, so that the command says
// them in its own order), for every command of dravik.

// For the '?' that getopt_long returned: "unrecognized option '--bogus'",
// "option '--s' is ambiguous; possibilities: '--scale' '--stroke-width'",
// "invalid option -- 'k'", or "option '--help' doesn't allow an argument".
// `option_character` is optopt, `argument` the argument it stopped at, and
// `options` the long options it was given (ended by a zero entry).
std::string unknown_option_problem(int option_character, std::string_view argument,
                                   std::span<const option> options);

// For the ':' of an option whose value is missing: "option requires an
// argument -- 's'" or "option '--scale' requires an argument".
std::string missing_value_problem(int option_character, std::string_view argument);

// The line that follows every problem of a command line on standard error:
// "Try 'dravik --help' for more information."
std::string try_help_line(std::string_view program);
