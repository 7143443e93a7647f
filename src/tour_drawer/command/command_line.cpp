/*
 * Turns the argument list into one DrawerCommand, either a request to act on or a usage error with
 * its wording. A loop over getopt_long hands each option's value to a checker that stores it in
 * the command or returns a problem. When the options run out, what is left is taken as operands,
 * and only that step sets the action to draw. A problem gives a fresh command, so settings read
 * before it are dropped.
 */
#include "tour_drawer/command/command_line.h"

#include "extraction/shared/circle_writing.h"
#include "front_end/command_line/option_problems.h"
#include "front_end/command_line/scale_factor.h"

#include <getopt.h>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

// Options without a short letter start at 256, above every character code, so that what
// getopt_long returns for them can't be mistaken for a letter, ':' or '?'.
enum LongOnly : int {
    STROKE_WIDTH = 256,
    WIDTH,
};

// A leading ':' makes getopt_long tell a missing value (':') from an
// unknown option ('?').
constexpr const char* SHORT_OPTIONS = ":hVs:";

// The null flag pointers make getopt_long return the last field of the entry; the all-zero entry
// ends the table.
const std::array<option, 6> LONG_OPTIONS = {{
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"scale", required_argument, nullptr, 's'},
    {"stroke-width", required_argument, nullptr, STROKE_WIDTH},
    {"width", required_argument, nullptr, WIDTH},
    {nullptr, 0, nullptr, 0},
}};

constexpr std::array<const char*, 3> OPERAND_NAMES = {"POSITIONS", "TOUR", "OUTPUT.svg"};

// A finite number above 0, as from_chars reads it.
std::optional<double> positive_number_of(std::string_view text) {
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "2.5px" fails at the 'p'. from_chars also accepts "inf"
    // and "nan", which is why finiteness is tested apart.
    if (error != std::errc{} || stop != end || !std::isfinite(value) || value <= 0) {
        return std::nullopt;
    }
    return value;
}

DrawerCommand usage_error(std::string problem) {
    DrawerCommand command;
    command.action = DrawerAction::USAGE_ERROR;
    command.problem = std::move(problem);
    return command;
}

// Takes the option's value into the command; gives the problem, if any.
std::optional<std::string> take_value(int option_character, std::string_view value,
                                      DrawerCommand& command) {
    const std::string quoted = " '" + std::string(value) + "' ";
    if (option_character == 's') {
        const std::optional<unsigned> exponent = read_scale_factor(value);
        if (!exponent) {
            return "invalid scale factor" + quoted + "(a power of ten from 1 to 1000000)";
        }
        command.scale = static_cast<std::uint32_t>(SCALE_FACTORS[*exponent]);
        return std::nullopt;
    }
    const std::optional<double> number = positive_number_of(value);
    if (!number) {
        return option_character == WIDTH ? "invalid width" + quoted + "(a number of pixels above 0)"
                                         : "invalid stroke width" + quoted + "(a number above 0)";
    }
    if (option_character == WIDTH) {
        command.style.width_pixels = *number;
    } else {
        command.style.stroke_width = *number;
    }
    return std::nullopt;
}

// Takes the operands left after the options: exactly three.
DrawerCommand take_operands(DrawerCommand command, int argument_count, char* const* arguments,
                            int first_operand) {
    const int operands = argument_count - first_operand;
    if (operands == 0) {
        return usage_error("missing " + std::string(OPERAND_NAMES[0]) + ", " + OPERAND_NAMES[1] +
                           " and " + OPERAND_NAMES[2] + " operands");
    }
    // The count of operands given is also the index of the first missing name: with one operand,
    // 'a', the message is "missing TOUR operand after 'a'". None at all is handled above, as there
    // would be no operand to name after "after".
    if (operands < 3) {
        return usage_error("missing " +
                           std::string(OPERAND_NAMES[static_cast<std::size_t>(operands)]) +
                           " operand after '" + arguments[argument_count - 1] + "'");
    }
    if (operands > 3) {
        return usage_error("extra operand '" + std::string(arguments[first_operand + 3]) + "'");
    }
    command.action = DrawerAction::DRAW;
    command.positions = arguments[first_operand];
    command.tour = arguments[first_operand + 1];
    command.output = arguments[first_operand + 2];
    return command;
}

}  // namespace

DrawerCommand parse_drawer_command(int argument_count, char* const* arguments) {
    DrawerCommand command;
    optind = 0;  // 0, not 1: getopt_long starts afresh, also on a second call
    // Keeps getopt_long from printing messages of its own; the caller gets the wording in
    // `problem` instead.
    opterr = 0;
    for (;;) {
        const int found =
            getopt_long(argument_count, arguments, SHORT_OPTIONS, LONG_OPTIONS.data(), nullptr);
        // The argument that getopt_long has just looked at, for a problem.
        const std::string_view argument =
            optind > 0 && optind <= argument_count ? arguments[optind - 1] : "";
        switch (found) {
            case -1:
                return take_operands(std::move(command), argument_count, arguments, optind);
            case 'h':
                // Returning at once leaves later arguments unread: "--help --bad" shows the help,
                // while "--bad --help" is a usage error.
                command.action = DrawerAction::SHOW_HELP;
                return command;
            case 'V':
                command.action = DrawerAction::SHOW_VERSION;
                return command;
            case 's':
            case STROKE_WIDTH:
            case WIDTH:
                // All three options require a value, so optarg is set here. A repeated option
                // overwrites the earlier value.
                if (auto problem = take_value(found, optarg, command)) {
                    return usage_error(std::move(*problem));
                }
                break;
            case ':':
                return usage_error(missing_value_problem(optopt, argument));
            default:
                return usage_error(unknown_option_problem(optopt, argument, LONG_OPTIONS));
        }
    }
}
