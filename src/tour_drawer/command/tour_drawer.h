#pragma once

// The whole dravik-tour-svg command: reads the command line, the problem
// and the tour, writes the drawing, reports the tour's quality on standard
// error, and gives the exit status: 0 drawn (and for --help and --version),
// 1 a file could not be read or written or the tour does not fit the
// problem (one line on standard error says which file and what), 2 a wrong
// command line.
int run_tour_drawer(int argument_count, char** arguments);
