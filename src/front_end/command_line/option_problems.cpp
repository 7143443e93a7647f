#include "front_end/command_line/option_problems.h"

namespace {

bool is_long_option(std::string_view argument) {
    return argument.substr(0, 2) == "--";
}

// The long option's name as written, without a value after '='.
std::string long_option_name(std::string_view argument) {
    return std::string(argument.substr(0, argument.find('=')));
}

}  // namespace

std::string unknown_option_problem(int option_character, std::string_view argument,
                                   bool takes_no_value) {
    if (option_character == 0) {
        return "unrecognized option '" + std::string(argument) + "'";
    }
    // A known option character here means a long option given a value it
    // does not take, such as --help=yes.
    if (takes_no_value) {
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
