#pragma once

#include <cstddef>
#include <string_view>

// The console is standard output. On a terminal, texts are collected and
// written in few large writes, and whatever is pending goes out before the
// program waits on the disk (see console_flush_if_terminal), so what the user
// sees stays live. A line that ends in a carriage return and is overwritten
// whole by the next one before it has been written out is left out on a
// terminal: the screen ends up the same, with far fewer bytes for the
// terminal to draw. To a pipe or a file, output is fully buffered and every
// byte is kept. A console that fails (a pipe whose reader has gone) is
// ignored from then on: the run never depends on its console.

// Finds out whether standard output is a terminal. Call once, first.
void console_open();

// Clears a terminal with its escape sequence; prints nothing otherwise.
void console_clear();

// Queues text for standard output.
void console_write(std::string_view text);

// Room for a text of at most `capacity` bytes (4096 at most) to be written
// in place; console_commit then queues the first `length` bytes of it, just
// as console_write would. Saves a copy for the texts of every circle.
char* console_reserve(std::size_t capacity);
void console_commit(std::size_t length);

// Writes out everything queued, if standard output is a terminal. Called
// before every read of the drawing and every write of the position file.
void console_flush_if_terminal();

// Writes out everything queued.
void console_flush();
