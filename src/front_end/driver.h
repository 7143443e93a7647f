#pragma once

// The whole program: clears the console, prints the banner, checks that
// exactly one drawing is named, echoes it, converts it and ends the run
// with the closing line. Returns the exit status.
int run_dravik(int argument_count, const char* const* arguments);
