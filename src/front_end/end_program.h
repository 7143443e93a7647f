#pragma once

#include "position_file/text_sink.h"

#include <string_view>

// Exit statuses of a run.
constexpr int EXIT_SUCCEEDED = 0;
constexpr int EXIT_FILE_FAILED = 1;  // the drawing or positions.tsp failed
constexpr int EXIT_USAGE = 2;        // wrong number of arguments

// The end of every run: prints " end of programm : " with the message as
// plain text, a line end and three empty lines, and flushes the console.
// Returns the exit status, for the caller to end the process with.
int end_program(TextSink& console, std::string_view message, int exit_status);
