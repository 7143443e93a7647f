/*
 * Turns the arguments of a run into one StippleCommand: an action, the settings, and the two
 * operands or the text of a problem. The parser loops over getopt_long, and options with a value
 * go through take_value, which hands the text to small parsers that return an empty optional for
 * text they refuse. The first problem ends the parse, and help or version ends it too; otherwise
 * the operands are taken once the options run out. getopt_long keeps its position in global
 * variables, so two parses must not run at the same time.
 */
#include "stippler/command/command_line.h"

#include "front_end/command_line/command_line.h"
#include "front_end/command_line/option_problems.h"

#include <getopt.h>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace dravik::stippler {

namespace {

// Codes of the long options without a short letter. They start at 256, above every character code,
// so they can't collide with a letter, ':' or '?' in the parser's switch.
enum LongOnly : int {
    SEED = 256,
    TONE,
    GAMMA,
    INVERT,
    WHITE,
    RADIUS,
    SIZE,
    WIDTH,
    MAX_PIXELS,
};

// A leading ':' makes getopt_long tell a missing value (':') from an
// unknown option ('?').
constexpr const char* SHORT_OPTIONS = ":hn:qT:V";

// A long option with a short form carries the same letter, so one case serves both. The all-zero
// entry ends the table for getopt_long and counts toward the 15.
const std::array<option, 15> LONG_OPTIONS = {{
    {"dots", required_argument, nullptr, 'n'},
    {"seed", required_argument, nullptr, SEED},
    {"threads", required_argument, nullptr, 'T'},
    {"tone", required_argument, nullptr, TONE},
    {"gamma", required_argument, nullptr, GAMMA},
    {"invert", no_argument, nullptr, INVERT},
    {"white", required_argument, nullptr, WHITE},
    {"radius", required_argument, nullptr, RADIUS},
    {"size", required_argument, nullptr, SIZE},
    {"width", required_argument, nullptr, WIDTH},
    {"max-pixels", required_argument, nullptr, MAX_PIXELS},
    {"quiet", no_argument, nullptr, 'q'},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
}};

// A whole decimal number of digits only, from `least` to `most`.
template <typename Number>
std::optional<Number> whole_number_of(std::string_view text, Number least, Number most) {
    Number value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The empty test must come first, since text[0] is read next. from_chars takes a '-' for
    // signed types, hence the sign test; a number too large for the type gives an error, and "12x"
    // stops before the end.
    if (text.empty() || text[0] == '+' || text[0] == '-' || error != std::errc{} || stop != end ||
        value < least || value > most) {
        return std::nullopt;
    }
    return value;
}

// A plain decimal number (no exponent, no sign, no hexadecimal), finite.
std::optional<double> decimal_of(std::string_view text) {
    // The filter keeps out signs, exponents, "inf" and "nan", so a result is never negative. It
    // lets "1.2.3" through, but from_chars stops at the second dot and the stop test below refuses
    // it; a lone "." has no digits and gives an error.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos) {
        return std::nullopt;
    }
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (error != std::errc{} || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A length of the drawing: above 0, at most MOST_UNITS.
std::optional<double> length_of(std::string_view text) {
    const std::optional<double> value = decimal_of(text);
    if (!value || *value <= 0 || *value > MOST_UNITS) {
        return std::nullopt;
    }
    return value;
}

// One number serves as both ends: "2" gives 2 and 2, "1,3" gives 1 and 3. "3,1" is refused for its
// order, and "1,2,3" because the second part, "2,3", is no decimal.
std::optional<RadiusRule> radius_of(std::string_view text) {
    const std::size_t comma = text.find(',');
    // Without a comma, the count is npos and substr takes the whole text.
    const std::optional<double> smallest = length_of(text.substr(0, comma));
    const std::optional<double> largest =
        comma == std::string_view::npos ? smallest : length_of(text.substr(comma + 1));
    if (!smallest || !largest || *smallest > *largest) {
        return std::nullopt;
    }
    return RadiusRule{true, *smallest, *largest};
}

// Splits at the first 'x': "800x600" gives 800 by 600. "800x" fails on its empty height, and
// "8x6x2" on the 'x' left in "6x2".
std::optional<OutputSize> size_of(std::string_view text) {
    const std::size_t times = text.find('x');
    if (times == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<double> width = length_of(text.substr(0, times));
    const std::optional<double> height = length_of(text.substr(times + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return OutputSize{OutputSize::Kind::BOX, *width, *height};
}

// Builds, for example: invalid gamma '0' (a number above 0, at most 10).
std::string invalid(std::string_view what, std::string_view value, std::string_view expected) {
    return "invalid " + std::string(what) + " '" + std::string(value) + "' (" +
           std::string(expected) + ")";
}

// Takes the value of an option into the command; gives the problem, if any.
std::optional<std::string> take_value(int option_character, std::string_view value,
                                      StippleCommand& command) {
    ToneLaw& tone = command.settings.tone;
    switch (option_character) {
        case 'n':
            if (auto dots = whole_number_of<std::size_t>(value, 1, MOST_DOTS)) {
                command.settings.dots = *dots;
                return std::nullopt;
            }
            return invalid("number of dots", value, "1 to " + std::to_string(MOST_DOTS));
        case SEED:
            // The condition tests whether the optional holds a value, not the number, so a seed of
            // 0 is taken.
            if (auto seed = whole_number_of<std::uint64_t>(value, 0, UINT64_MAX)) {
                command.settings.seed = *seed;
                return std::nullopt;
            }
            return invalid("seed", value, "a whole number from 0 to 18446744073709551615");
        case 'T':
            if (auto threads = whole_number_of<unsigned>(value, 0, MAX_THREADS)) {
                command.settings.threads = *threads;
                return std::nullopt;
            }
            return invalid("number of threads", value, "0 to " + std::to_string(MAX_THREADS));
        case TONE:
            if (value == "line" || value == "dots") {
                // Sets the same field as GAMMA below, so whichever option comes later on the
                // command line wins.
                tone.gamma = value == "line" ? LINE_GAMMA : DOTS_GAMMA;
                return std::nullopt;
            }
            return invalid("tone law", value, "line or dots");
        case GAMMA:
            if (auto gamma = decimal_of(value); gamma && *gamma > 0 && *gamma <= MOST_GAMMA) {
                tone.gamma = *gamma;
                return std::nullopt;
            }
            return invalid("gamma", value, "a number above 0, at most 10");
        case WHITE:
            // Needs no lower bound: decimal_of refuses a sign, so the value is at least 0.
            if (auto white = decimal_of(value); white && *white <= 1) {
                tone.white_level = *white;
                return std::nullopt;
            }
            return invalid("white level", value, "a lightness from 0 to 1");
        case RADIUS:
            if (auto radius = radius_of(value)) {
                command.radius = *radius;
                return std::nullopt;
            }
            return invalid("radius", value, "R or MIN,MAX, above 0, MIN at most MAX");
        case SIZE:
            if (auto size = size_of(value)) {
                command.size = *size;
                return std::nullopt;
            }
            return invalid("size", value, "WIDTHxHEIGHT, each above 0");
        case WIDTH:
            if (auto width = length_of(value)) {
                // Shares command.size with SIZE, so the later option wins. The kind marks that
                // only a width was given; the height is left at 0.
                command.size = OutputSize{OutputSize::Kind::WIDTH, *width, 0};
                return std::nullopt;
            }
            return invalid("width", value, "a number above 0");
        // Every code without a case of its own lands here, so a new option with a value needs its
        // own case or its text is read as a pixel limit.
        default:  // MAX_PIXELS
            if (auto limit = whole_number_of<std::uint64_t>(value, 1, MOST_PIXEL_LIMIT)) {
                command.pixel_limit = *limit;
                return std::nullopt;
            }
            return invalid("pixel limit", value, "1 to " + std::to_string(MOST_PIXEL_LIMIT));
    }
}

// Starts from a fresh command, so nothing set by earlier options stays in the result.
StippleCommand usage_error(std::string problem) {
    StippleCommand command;
    command.action = StippleAction::USAGE_ERROR;
    command.problem = std::move(problem);
    return command;
}

// Takes the operands left after the options: exactly an image and an output.
StippleCommand take_operands(StippleCommand command, int argument_count, char* const* arguments,
                             int first_operand) {
    // getopt_long by default moves operands behind the options, so those from first_operand on are
    // all of them, even when options stood between them.
    const int operands = argument_count - first_operand;
    if (operands == 0) {
        return usage_error("missing image operand");
    }
    if (operands == 1) {
        return usage_error("missing output operand after '" +
                           std::string(arguments[first_operand]) + "'");
    }
    if (operands > 2) {
        return usage_error("extra operand '" + std::string(arguments[first_operand + 2]) + "'");
    }
    command.action = StippleAction::STIPPLE;
    command.image = arguments[first_operand];
    command.output = arguments[first_operand + 1];
    return command;
}

}  // namespace

StippleCommand parse_stipple_command(int argument_count, char* const* arguments) {
    StippleCommand command;
    optind = 0;  // 0, not 1: getopt_long starts afresh, also on a second call
    // Stops getopt_long from printing its own messages; the problem is returned in the command
    // instead.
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
                // Returns at once, so later arguments aren't checked: "--help --bogus" shows the
                // help, while "--bogus --help" is a usage error.
                command.action = StippleAction::SHOW_HELP;
                return command;
            case 'V':
                command.action = StippleAction::SHOW_VERSION;
                return command;
            case 'q':
                command.quiet = true;
                break;
            case INVERT:
                command.settings.tone.invert = true;
                break;
            case ':':
                return usage_error(missing_value_problem(optopt, argument));
            case '?':
                return usage_error(unknown_option_problem(optopt, argument, LONG_OPTIONS));
            default:
                // Only options declared with required_argument reach this case, so optarg is never
                // null here. An option without a value needs its own case above.
                if (auto problem = take_value(found, optarg, command)) {
                    return usage_error(std::move(*problem));
                }
                break;
        }
    }
}

}  // namespace dravik::stippler
