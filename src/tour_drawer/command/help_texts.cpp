/*
 * Holds the fixed texts that the drawer prints about itself. Each function returns a view of a
 * string literal, which lasts as long as the program, so a caller may keep the view and has
 * nothing to free. The texts are printed as they stand, and the line ends in them are the only
 * ones.
 */
#include "tour_drawer/command/help_texts.h"

#ifndef DRAVIK_VERSION
#error "DRAVIK_VERSION is set by the build, from the project's version"
#endif

// Has no "usage: " in front and no line end, because run_tour_drawer puts it in the middle of a
// message, within parentheses. The first line of help_text repeats it, so the two have to be
// changed together.
std::string_view usage_text() {
    return "dravik-tour-svg [OPTION]... POSITIONS TOUR OUTPUT.svg";
}

// One literal, joined from its lines by the compiler; a line without its \n would run into the
// next. Several statements repeat what is set elsewhere and must follow it: the range of the scale
// is also in take_value's message and in MOST_SCALE, and the exit statuses are the EXIT_ constants
// of run_tour_drawer.
std::string_view help_text() {
    return "usage: dravik-tour-svg [OPTION]... POSITIONS TOUR OUTPUT.svg\n"
           "\n"
           "Draws the tour of a TSP solver through POSITIONS (the positions.tsp that\n"
           "dravik wrote) as one closed line, and writes it to OUTPUT as an SVG drawing\n"
           "in the coordinates of the original drawing; OUTPUT - is standard output.\n"
           "Then tells on standard error the tour's node count, its length in the\n"
           "drawing's units and the number of pairs of its edges that cross.\n"
           "\n"
           "TOUR is read in any of three forms, told apart by their content:\n"
           "  TSPLIB tour     as LKH writes it: header lines, TOUR_SECTION, the node\n"
           "                  numbers 1..N, ended by -1 (and EOF)\n"
           "  plain list      the node numbers 1..N in tour order, separated by blanks\n"
           "                  or line ends (an ending -1 is allowed)\n"
           "  edge list       as linkern -o writes it: a first line \"N N\", then one\n"
           "                  edge a line, \"a b length\", the nodes numbered 0..N-1\n"
           "\n"
           "positional arguments:\n"
           "  POSITIONS             the TSPLIB problem that dravik wrote\n"
           "  TOUR                  the solver's tour through it\n"
           "  OUTPUT.svg            the SVG drawing to write\n"
           "\n"
           "options:\n"
           "  -s, --scale=FACTOR    the factor of dravik --scale=FACTOR that made POSITIONS\n"
           "                        (a power of ten from 1 to 1000000; 1 by default): the\n"
           "                        line is drawn with the coordinates divided by it\n"
           "      --stroke-width=W  the line's width in the drawing's units (1)\n"
           "      --width=PX        the picture's width in pixels, its height following\n"
           "                        the line's aspect (one pixel a unit by default)\n"
           "  -h, --help            show this help message and exit\n"
           "  -V, --version         show the version and exit\n"
           "\n"
           "The tour must visit every node of POSITIONS exactly once, and a TSPLIB tour\n"
           "or an edge list must be for a problem of as many nodes. OUTPUT is replaced\n"
           "only when the drawing is complete.\n"
           "\n"
           "Two edges of the tour cross when they do not follow each other and have a\n"
           "point in common: they cross, one touches the other, or they overlap.\n"
           "\n"
           "exit status: 0 drawn, 1 a file could not be read or written or the tour\n"
           "does not fit POSITIONS, 2 wrong arguments.\n";
}

std::string_view version_text() {
    // DRAVIK_VERSION has to be defined with its quotes, as a string literal: only then does it
    // join its neighbours into one text. The blank after the name belongs to the first piece, and
    // the line end to the piece after the version.
    return "dravik-tour-svg " DRAVIK_VERSION
           "\n"
           "Copyright (c) 2026 the dravik authors\n"
           "MIT licence\n";
}
