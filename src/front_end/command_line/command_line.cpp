#include "front_end/command_line/command_line.h"

#include "front_end/command_line/option_problems.h"
#include "front_end/command_line/scale_factor.h"

#include <getopt.h>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace {

// A leading ':' makes getopt_long tell a missing value (':') from an
// unknown option ('?'); a leading '+' is not used, so options may follow
// the drawing, as GNU programs allow.
constexpr const char* SHORT_OPTIONS = ":ho:qs:xT:V";

const std::array<option, 8> LONG_OPTIONS = {{
    {"help", no_argument, nullptr, 'h'},
    {"output", required_argument, nullptr, 'o'},
    {"quiet", no_argument, nullptr, 'q'},
    {"scale", required_argument, nullptr, 's'},
    {"xml", no_argument, nullptr, 'x'},
    {"threads", required_argument, nullptr, 'T'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
}};

// The options that take no value: given one, they are told so.
bool takes_no_value(int option_character) {
    return option_character == 'h' || option_character == 'q' || option_character == 'x' ||
           option_character == 'V';
}

// Reads the value of -T: a decimal count from 0 to MAX_THREADS, digits only.
bool read_thread_count(std::string_view text, unsigned& count) {
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    return !text.empty() && text[0] != '+' && error == std::errc{} && stop == end &&
           count <= MAX_THREADS;
}

CommandLine usage_error(std::string problem) {
    CommandLine command;
    command.action = CommandAction::USAGE_ERROR;
    command.problem = std::move(problem);
    return command;
}

// Takes the operands left after the options: exactly one drawing.
CommandLine take_operands(CommandLine command, int argument_count, char* const* arguments,
                          int first_operand) {
    if (first_operand >= argument_count) {
        return usage_error("missing drawing operand");
    }
    if (first_operand + 1 < argument_count) {
        return usage_error("extra operand '" + std::string(arguments[first_operand + 1]) + "'");
    }
    command.action = CommandAction::CONVERT;
    command.drawing = arguments[first_operand];
    return command;
}

}  // namespace

CommandLine parse_command_line(int argument_count, char* const* arguments) {
    CommandLine command;
    optind = 0;  // 0, not 1: getopt_long starts afresh, also on a second call
    opterr = 0;
    for (;;) {
        const int found =
            getopt_long(argument_count, arguments, SHORT_OPTIONS, LONG_OPTIONS.data(), nullptr);
        // The argument that getopt_long has just looked at, for its message.
        const std::string_view argument =
            optind > 0 && optind <= argument_count ? arguments[optind - 1] : "";
        switch (found) {
            case -1:
                return take_operands(std::move(command), argument_count, arguments, optind);
            case 'h':
                command.action = CommandAction::SHOW_HELP;
                return command;
            case 'V':
                command.action = CommandAction::SHOW_VERSION;
                return command;
            case 'o':
                command.output = optarg;
                command.output_named = true;
                break;
            case 'x':
                command.xml = true;
                break;
            case 'q':
                command.quiet = true;
                break;
            case 'T':
                if (!read_thread_count(optarg, command.threads)) {
                    return usage_error("invalid number of threads '" + std::string(optarg) +
                                       "' (0 to " + std::to_string(MAX_THREADS) + ")");
                }
                break;
            case 's':
                if (const std::optional<unsigned> exponent = read_scale_factor(optarg)) {
                    command.scale_exponent = *exponent;
                } else {
                    return usage_error("invalid scale factor '" + std::string(optarg) +
                                       "' (a power of ten from 1 to 1000000)");
                }
                break;
            case ':':
                return usage_error(missing_value_problem(optopt, argument));
            default:
                return usage_error(
                    unknown_option_problem(optopt, argument, takes_no_value(optopt)));
        }
    }
}
