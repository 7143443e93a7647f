#pragma once

// The whole program: reads the command line; prints the help or the
// version, or clears the console, prints the banner, echoes the drawing,
// converts it into the position file and ends the run with the closing
// line, the standard-error lines that say why a run failed or what it lost,
// and the exit status, which it returns.
int run_dravik(int argument_count, char* const* arguments);
