/*
 * Builds the texts that the command prints for its help and its version, each from a part of its
 * own and a part shared through shared_texts.h. Each text is joined on the first call and kept in
 * a function-local static, so later calls return a view of the same string. The build must define
 * DRAVIK_VERSION, or compilation stops at the #error.
 */
#include "front_end/command_line/help_texts.h"

#ifndef DRAVIK_VERSION
#error "DRAVIK_VERSION is set by the build, from the project's version"
#endif

#include <string>

namespace {

// The help without its last line, the bug report line.
constexpr std::string_view HELP_BODY =
    "Usage: dravik [OPTION]... DRAWING\n"
    "Turn a stippled SVG drawing into a TSPLIB problem for TSP art: every circle\n"
    "of DRAWING becomes a node of positions.tsp, in the current directory.\n"
    "With DRAWING -, read standard input.\n"
    "\n"
    "  -o, --output=FILE   write FILE instead of positions.tsp; - for standard\n"
    "                      output\n"
    "  -x, --xml           read the drawing as XML, whatever its layout\n"
    "  -T, --threads=N     run on N threads (0, the default: one for each\n"
    "                      processor, up to 4; 1: all on one thread)\n"
    "  -s, --scale=FACTOR  write every coordinate times FACTOR, a power of ten\n"
    "                      from 1 to 1000000, so that TSP solvers, which round\n"
    "                      each distance to a whole unit, keep the drawing true\n"
    "  -q, --quiet         show no progress lines and no hints; failures and the\n"
    "                      warning that solvers cannot take the file still show\n"
    "  -h, --help          display this help and exit\n"
    "  -V, --version       output version information and exit\n"
    "\n"
    "The file is written under a temporary name beside it and takes the place of\n"
    "the old one only when it is complete. A FIFO, a pipe or a terminal gets the\n"
    "complete file at the end (a FIFO waits for its reader). While the file goes\n"
    "to standard output, the console texts go to standard error.\n"
    "\n"
    "Exit status: 0 on success, 1 when the drawing or the position file failed,\n"
    "2 for a wrong command line.\n"
    "\n"
    "The manual page, man dravik, tells the rest.\n"
    "\n";

}  // namespace

std::string_view help_text() {
    // Static because the returned view points into this string: with an ordinary local it would
    // dangle on return. HELP_BODY ends in an empty line, which sets the bug report line apart.
    static const std::string text = std::string(HELP_BODY) + std::string(REPORT_BUGS_LINE);
    return text;
}

std::string_view version_text() {
    // The compiler joins the literals around DRAVIK_VERSION, so the macro must expand to a quoted
    // string, not a bare number.
    static const std::string text = "dravik " DRAVIK_VERSION "\n" + std::string(COPYRIGHT_LINES);
    return text;
}
