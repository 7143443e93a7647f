#pragma once

// The whole program: clears the console, prints the banner, checks that
// exactly one drawing is named, echoes it, converts it and ends the run
// through end_program. Never returns.
[[noreturn]] void run_dravik(int argument_count, const char* const* arguments);
