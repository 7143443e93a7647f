#pragma once

#include <string>

// Whether the position file goes to standard output: for the output name
// "-", and for a destination that is the very file standard output is when
// that cannot seek (a pipe, a FIFO, a terminal, a socket), such as
// /dev/stdout or /proc/self/fd/1 into a pipe. The file is then written to
// standard output's own descriptor and the console texts go to standard
// error, so that standard output carries the file alone. A destination
// that can seek, such as /dev/null, is written as ever, even when standard
// output is the same file.
bool goes_to_standard_output(const std::string& output);
