#pragma once

#include <string>
#include <string_view>

// What getopt_long's own messages would say, for a command that turns them
// off (opterr = 0) and tells its problems itself: dravik and
// dravik-stipple word them alike.

// For a '?': an unknown option ("unrecognized option '--colour'", "invalid
// option -- 'x'"), or, when `takes_no_value` says the option character is
// one that takes none, a long option given a value ("option '--help'
// doesn't allow an argument"). `argument` is the one getopt_long stopped at.
std::string unknown_option_problem(int option_character, std::string_view argument,
                                   bool takes_no_value);

// For a ':', an option whose value is missing: "option '--output' requires
// an argument", "option requires an argument -- 'o'".
std::string missing_value_problem(int option_character, std::string_view argument);
