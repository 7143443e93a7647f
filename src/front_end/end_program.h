#pragma once

#include <string_view>

// Exit statuses of a run.
constexpr int EXIT_SUCCEEDED = 0;
constexpr int EXIT_FILE_FAILED = 1;  // the drawing or positions.tsp failed
constexpr int EXIT_USAGE = 2;        // wrong number of arguments

// Ends every run: prints " end of programm : " with the message as plain
// text, a line end and three empty lines, flushes the console and ends the
// process with the given status. Never returns.
[[noreturn]] void end_program(std::string_view message, int exit_status);
