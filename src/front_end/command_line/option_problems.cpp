#include "front_end/command_line/option_problems.h"

#include <algorithm>

namespace {

bool is_long_option(std::string_view argument) {
    return argument.substr(0, 2) == "--";
}

// The long option's name as written, without a value after '='.
std::string long_option_name(std::string_view argument) {
    return std::string(argument.substr(0, argument.find('=')));
}

// Whether `option_character` is a long option's that takes no value.
bool takes_no_value(int option_character, std::span<const option> options) {
    return std::ranges::any_of(options, [option_character](const option& entry) {
        return entry.name != nullptr && entry.val == option_character &&
               entry.has_arg == no_argument;
    });
}

// The long options whose names `written` (without its dashes) begins, if
// more than one: an abbreviation that getopt_long cannot resolve.
std::string ambiguity(std::string_view written, std::span<const option> options) {
    std::string possibilities;
    int matches = 0;
    for (const option& entry : options) {
        if (entry.name != nullptr && std::string_view(entry.name).starts_with(written)) {
            possibilities += " '--" + std::string(entry.name) + "'";
            ++matches;
        }
    }
    return matches > 1 ? possibilities : std::string();
}

}  // namespace

std::string unknown_option_problem(int option_character, std::string_view argument,
                                   std::span<const option> options) {
    if (option_character == 0) {
        const std::string name = long_option_name(argument);
        if (is_long_option(argument)) {
            const std::string possibilities = ambiguity(std::string_view(name).substr(2), options);
            if (!possibilities.empty()) {
                return "option '" + name + "' is ambiguous; possibilities:" + possibilities;
            }
        }
        return "unrecognized option '" + std::string(argument) + "'";
    }
    // A known option character here means a long option given a value it
    // does not take, such as --help=yes.
    if (is_long_option(argument) && takes_no_value(option_character, options)) {
        return "option '" + long_option_name(argument) + "' doesn't allow an argument";
    }
    return "invalid option -- '" + std::string(1, static_cast<char>(option_character)) + "'";
}

std::string missing_value_problem(int option_character, std::string_view argument) {
    if (is_long_option(argument)) {
        return "option '" + long_option_name(argument) + "' requires an argument";
    }
    return "option requires an argument -- '" +
           std::string(1, static_cast<char>(option_character)) + "'";
}

std::string try_help_line(std::string_view program) {
    return "Try '" + std::string(program) + " --help' for more information.";
}
