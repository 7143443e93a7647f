#include "stippler/command/help_texts.h"

#include "front_end/command_line/shared_texts.h"

#include <string>

#ifndef DRAVIK_VERSION
#error "DRAVIK_VERSION is set by the build, from the project's version"
#endif

namespace dravik::stippler {

// The figures here are typed out, not taken from the constants: 20000 and 10000000 repeat
// DEFAULT_DOTS and MOST_DOTS, 1 DEFAULT_SEED, 0.98 DEFAULT_WHITE_LEVEL, 10 MOST_GAMMA, 0.15 and
// 0.4 the default radii in drawing_layout.h. A change to one of those, or to the exit statuses in
// stippler.cpp, needs the same change in this text.
std::string_view help_text() {
    static const std::string text =
        std::string(
            "Usage: dravik-stipple [OPTION]... IMAGE OUTPUT.svg\n"
            "Place dots on IMAGE, a PNG or JPEG picture, the more the darker it is, and\n"
            "write them to OUTPUT.svg as circles, one a line, as dravik reads them.\n"
            "With OUTPUT.svg -, write standard output.\n"
            "\n"
            "  -n, --dots=N          place exactly N dots (20000; 1 to 10000000)\n"
            "      --seed=S          the seed of the first placement (1): the same seed\n"
            "                        gives the same drawing, whatever the threads\n"
            "  -T, --threads=N       run on N threads (0, the default: one for each\n"
            "                        processor; 1: all on one thread)\n"
            "      --tone=LAW        line (the default): dot density as darkness to the\n"
            "                        power 2.05, so that a tour through the dots draws\n"
            "                        the tones; dots: density as darkness, for the dots\n"
            "                        themselves\n"
            "      --gamma=G         dot density as darkness to the power G (0 < G <= 10)\n"
            "      --invert          put the dots where the picture is light\n"
            "      --white=LEVEL     no dot where the lightness is LEVEL or more, a\n"
            "                        number from 0 to 1 (0.98)\n"
            "      --radius=MIN,MAX  dot radius from MIN where the picture is lightest to\n"
            "                        MAX where it is darkest, in the drawing's units\n"
            "                        (0.15 and 0.4 times the mean spacing of the dots)\n"
            "      --radius=R        every dot of radius R\n"
            "      --width=W         the drawing W units wide, its height in the aspect\n"
            "                        of IMAGE (one unit a pixel by default)\n"
            "      --size=WxH        the drawing as large as fits in W x H units, in the\n"
            "                        aspect of IMAGE\n"
            "      --max-pixels=N    read images of up to N pixels (64000000)\n"
            "  -q, --quiet           show no progress line\n"
            "  -h, --help            show this help and exit\n"
            "  -V, --version         show the version and exit\n"
            "\n"
            "Colour is turned into darkness by the luminance of sRGB; transparent parts\n"
            "are white, and a JPEG is turned upright as its Exif orientation says.\n"
            "OUTPUT.svg is written under a temporary name beside it and takes the place\n"
            "of the old one only when it is complete. A progress line shows on standard\n"
            "error when it is a terminal.\n"
            "\n"
            "Exit status: 0 on success, 1 when the image could not be read, holds no dot\n"
            "or OUTPUT.svg could not be written, 2 for a wrong command line.\n"
            "\n"
            "The manual page, man dravik-stipple, tells the rest.\n"
            "\n") +
        std::string(REPORT_BUGS_LINE);
    // The string must stay static: a view of an ordinary local would dangle as soon as the
    // function returned.
    return text;
}

// DRAVIK_VERSION has to be a string literal, since it is joined to its neighbours by literal
// concatenation before a std::string exists; a bare number or a variable would not compile.
std::string_view version_text() {
    static const std::string text =
        std::string("dravik-stipple " DRAVIK_VERSION "\n") + std::string(COPYRIGHT_LINES);
    return text;
}

}  // namespace dravik::stippler
