#pragma once

#include "tour_drawer/drawing/tour_svg.h"

#include <cstdint>
#include <string>

// The drawer's command line, read the GNU way with getopt_long: options and
// operands in any order, "--" ends the options.
//
//   dravik-tour-svg [-s FACTOR] [--stroke-width=W] [--width=PX] POSITIONS TOUR OUTPUT.svg
//   dravik-tour-svg -h | --help
//   dravik-tour-svg -V | --version

enum class DrawerAction {
    DRAW,          // draw `tour` through `positions` into `output`
    SHOW_HELP,     // -h or --help came first
    SHOW_VERSION,  // -V or --version came first
    USAGE_ERROR,   // an unknown option, a wrong value or a wrong operand count
};

struct DrawerCommand {
    DrawerAction action = DrawerAction::USAGE_ERROR;
    std::string positions;  // the problem that dravik wrote
    std::string tour;       // the solver's tour through it
    std::string output;     // the drawing to write; "-" for standard output
    // -s FACTOR: the factor by which dravik --scale multiplied every
    // coordinate, a power of ten from 1 to MOST_SCALE.
    std::uint32_t scale = 1;
    DrawingStyle style;   // --stroke-width, --width
    std::string problem;  // for USAGE_ERROR: what is wrong, for standard error
};

constexpr std::uint32_t MOST_SCALE = 1'000'000;

// Reads the arguments (argument 0 is the program). The options are taken in
// order: help, version or the first problem ends the reading there. The
// problems are worded as getopt_long and dravik word theirs ("unrecognized
// option '--colour'", "missing OUTPUT.svg operand after 'tour.txt'",
// "extra operand 'd'").
DrawerCommand parse_drawer_command(int argument_count, char* const* arguments);
