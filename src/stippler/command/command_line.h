#pragma once

#include "stippler/dots/stipple_dots.h"
#include "stippler/image/pixel_limit.h"

#include <cstdint>
#include <string>

namespace dravik::stippler {

// The stippler's command line, read the GNU way with getopt_long: options
// and operands in any order, "--" ends the options.
//
//   dravik-stipple [OPTION]... IMAGE OUTPUT.svg
//   dravik-stipple -h | --help
//   dravik-stipple -V | --version

enum class StippleAction {
    STIPPLE,       // place the dots of `image` and write them to `output`
    SHOW_HELP,     // -h or --help came first
    SHOW_VERSION,  // -V or --version came first
    USAGE_ERROR,   // an unknown option, a wrong value or a wrong operand count
};

// The dots' radius: from `smallest` where the tone is lightest to `largest`
// where it is darkest, in the drawing's units; both equal for a fixed
// radius. Not `given`: chosen from the dot spacing (dot_radius.h).
struct RadiusRule {
    bool given = false;
    double smallest = 0;
    double largest = 0;
};

// The drawing's size in user units: the image's pixels, a width (the height
// following the image's aspect), or a box the image is fitted into.
struct OutputSize {
    enum class Kind { PIXELS, WIDTH, BOX } kind = Kind::PIXELS;
    double width = 0;
    double height = 0;
};

constexpr std::size_t DEFAULT_DOTS = 20'000;
constexpr std::size_t MOST_DOTS = 10'000'000;
constexpr std::uint64_t DEFAULT_SEED = 1;
// No dot where the lightness is this or more: the paper of a scanned or
// compressed photo, a few levels below pure white, stays empty.
constexpr double DEFAULT_WHITE_LEVEL = 0.98;
constexpr double LINE_GAMMA = DEFAULT_GAMMA;  // --tone=line: a tour's ink follows the tone
constexpr double DOTS_GAMMA = 1.0;            // --tone=dots: the dots' own ink follows the tone
constexpr double MOST_GAMMA = 10.0;
// The largest size or radius taken, in user units: coordinates stay plain
// numbers of at most 13 digits.
constexpr double MOST_UNITS = 1e9;

struct StippleCommand {
    StippleAction action = StippleAction::USAGE_ERROR;
    std::string image;   // the picture to read
    std::string output;  // the drawing to write; "-" for standard output
    StippleSettings settings{DEFAULT_DOTS, DEFAULT_SEED, 0,
                             ToneLaw{LINE_GAMMA, false, DEFAULT_WHITE_LEVEL}};
    RadiusRule radius;
    OutputSize size;
    std::uint64_t pixel_limit = DEFAULT_PIXEL_LIMIT;  // --max-pixels
    bool quiet = false;
    std::string problem;  // for USAGE_ERROR: what is wrong, for standard error
};

// Reads the arguments (argument 0 is the program). The options are taken
// in order, a later one overriding an earlier (--tone and --gamma
// included): help, version or the first problem ends the reading there.
// getopt_long's own messages are turned off; `problem` says what they would
// ("unrecognized option '--colour'", "invalid number of dots '0' (1 to
// 10000000)").
StippleCommand parse_stipple_command(int argument_count, char* const* arguments);

}  // namespace dravik::stippler
