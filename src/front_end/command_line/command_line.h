#pragma once

#include "extraction/shared/circle_writing.h"

#include <string>

// The command line, read the GNU way with getopt_long: options and operands
// in any order, "--" ends the options, a drawing named "-" is standard input
// and an output named "-" standard output.
//
//   dravik [-o FILE | --output=FILE] [-x | --xml] [-T N | --threads=N]
//          [-s FACTOR | --scale=FACTOR] [-q | --quiet] DRAWING
//   dravik -h | --help
//   dravik -V | --version

enum class CommandAction {
    CONVERT,       // convert `drawing`
    SHOW_HELP,     // -h or --help came first
    SHOW_VERSION,  // -V or --version came first
    OPTION_ERROR,  // an unknown option, or an option's value missing or wrong
    USAGE_ERROR,   // a wrong number of drawings
};

struct CommandLine {
    CommandAction action = CommandAction::USAGE_ERROR;
    std::string drawing;                   // the one operand; "-" for standard input
    std::string output = "positions.tsp";  // the file to write: -o FILE, or the usual one
    bool output_named = false;             // true when -o named it
    bool xml = false;                      // -x: read the drawing as XML
    unsigned threads = 0;                  // -T N: threads of the run; 0 picks for the machine
    unsigned scale_exponent = 0;           // -s FACTOR: the node lines' coordinates times 10^this
    bool quiet = false;                    // -q: no hints, no progress lines
    std::string problem;  // for OPTION_ERROR and USAGE_ERROR: what is wrong, for standard error
};

// The most threads -T takes.
constexpr unsigned MAX_THREADS = 256;

// The drawing name that stands for standard input.
constexpr const char* STANDARD_INPUT_NAME = "-";

// The output name (-o -) that stands for standard output.
constexpr const char* STANDARD_OUTPUT_NAME = "-";

// Reads the arguments (argument 0 is the program). The options are taken
// in order: help, version or the first problem ends the reading there.
// getopt_long's own messages are turned off; `problem` says what it would.
CommandLine parse_command_line(int argument_count, char* const* arguments);
