#pragma once

#include <string>
#include <string_view>

// The lines dravik writes to standard error when something fails, in the
// usual form "dravik: cannot open 'x.svg': No such file or directory":
// the program, the operation, the file and the system's reason. Each line
// is returned without its line end.

// A drawing that cannot be opened; a directory gives "dravik: x.svg: Is a
// directory". The drawing "-" is named "standard input".
std::string cannot_open_line(std::string_view drawing, int error);

// A drawing that cannot be read to its end, for the reason given (the
// system's words for the errno, or why a compressed drawing is corrupt).
std::string cannot_read_line(std::string_view drawing, std::string_view reason);

// The position file that cannot be created, or written to its end. The
// output "-" is named "standard output".
std::string cannot_create_line(std::string_view path, int error);
std::string cannot_write_line(std::string_view path, int error);

// The unnamed temporary file, in `directory`, of a position file that goes
// to a stream (standard output, a FIFO), that cannot be created or written.
std::string cannot_create_temporary_line(std::string_view directory, int error);
std::string cannot_write_temporary_line(std::string_view directory, int error);

// A problem with the command line, as getopt_long would word it.
std::string usage_problem_line(std::string_view problem);
