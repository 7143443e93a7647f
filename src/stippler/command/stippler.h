#pragma once

namespace dravik::stippler {

// The whole dravik-stipple command: reads the command line and the image,
// places the dots, writes the drawing, and gives the exit status: 0
// written (and for --help and --version); 1 the image could not be read,
// has no dark pixel, or the drawing could not be written (one line on
// standard error says which file and what, the old drawing kept); 2 a
// wrong command line (the problem and a hint at --help on standard error,
// nothing on standard output).
int run_stippler(int argument_count, char** arguments);

}  // namespace dravik::stippler
