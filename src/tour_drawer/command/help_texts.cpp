/*
 * Builds the two texts that the command prints for help and for its version, each joined from
 * wording kept here and lines shared through shared_texts.h. Each is put together on the first
 * call and kept until the program ends, so later calls only hand out a view of the same string.
 */
#include "tour_drawer/command/help_texts.h"

#include "front_end/command_line/shared_texts.h"

#include <string>

#ifndef DRAVIK_VERSION
#error "DRAVIK_VERSION is set by the build, from the project's version"
#endif

namespace {

// The help without its last line, the bug report line.
constexpr std::string_view HELP_BODY =
    "Usage: dravik-tour-svg [OPTION]... POSITIONS TOUR OUTPUT.svg\n"
    "Draw the tour of a TSP solver through POSITIONS (the positions.tsp that\n"
    "dravik wrote) as one closed line, into the SVG drawing OUTPUT.svg, in the\n"
    "coordinates of the original drawing; with OUTPUT.svg -, write standard\n"
    "output. Then tell on standard error the tour's node count, its length in\n"
    "the drawing's units and the number of pairs of its edges that cross.\n"
    "\n"
    "  -s, --scale=FACTOR    the factor of dravik --scale=FACTOR that wrote\n"
    "                        POSITIONS, a power of ten from 1 to 1000000 (1 by\n"
    "                        default): the coordinates are divided by it\n"
    "      --stroke-width=W  the line's width in the drawing's units (a tenth\n"
    "                        of the dots' spacing by default)\n"
    "      --width=PX        the picture's width in pixels, its height following\n"
    "                        the line's aspect (by default the larger side is\n"
    "                        1000 pixels)\n"
    "  -h, --help            display this help and exit\n"
    "  -V, --version         output version information and exit\n"
    "\n"
    "TOUR is read in any of three forms, told apart by their content:\n"
    "  TSPLIB tour           as LKH writes it: header lines, TOUR_SECTION, the\n"
    "                        node numbers 1..N, ended by -1 (and EOF)\n"
    "  plain list            the node numbers 1..N in tour order, separated by\n"
    "                        blanks or line ends (an ending -1 is allowed)\n"
    "  edge list             as linkern -o writes it: a first line \"N N\", then\n"
    "                        one edge a line, \"a b length\", the nodes numbered\n"
    "                        0..N-1\n"
    "\n"
    "The tour must visit every node of POSITIONS exactly once, and a TSPLIB tour\n"
    "or an edge list must be for a problem of as many nodes. OUTPUT.svg is\n"
    "replaced only when the drawing is complete.\n"
    "\n"
    "Two edges of the tour cross when they do not follow each other and have a\n"
    "point in common: they cross, one touches the other, or they overlap. A tour\n"
    "too tangled to count in about a second is told \"at least N crossings\".\n"
    "\n"
    "Exit status: 0 drawn, 1 a file could not be read or written or the tour\n"
    "does not fit POSITIONS, 2 a wrong command line.\n"
    "\n"
    "The manual page, man dravik-tour-svg, tells the rest.\n"
    "\n";

}  // namespace

// The body ends in an empty line, so the bug report line stands as a paragraph of its own. The
// limits and exit statuses in the body are plain text, tied to no constant: a change to the
// largest scale factor, for instance, must be made here too.
std::string_view drawer_help_text() {
    // Static because the function returns a view: a plain local string would be destroyed on
    // return and leave the view dangling.
    static const std::string text = std::string(HELP_BODY) + std::string(REPORT_BUGS_LINE);
    return text;
}

std::string_view drawer_version_text() {
    // DRAVIK_VERSION must expand to a quoted string literal, since the compiler joins it to its
    // neighbours before the + is applied: "1.2" would give "dravik-tour-svg 1.2" and a line end.
    static const std::string text =
        "dravik-tour-svg " DRAVIK_VERSION "\n" + std::string(COPYRIGHT_LINES);
    return text;
}
