#pragma once

#include <string>

// A temporary file that no directory holds: a regular file, open for
// reading and writing, that goes with its last descriptor however the
// process ends, so that nothing is ever left behind. The position file is
// put together in one when its destination cannot seek.

// The directory for temporary files: $TMPDIR, or /tmp when that is unset
// or empty.
std::string temporary_files_directory();

// An unnamed temporary file as opened: its descriptor, or -1 and the errno
// of the failure.
struct UnnamedFile {
    int descriptor = -1;
    int error = 0;
};

// The first way's open call: ::open of the directory with O_TMPFILE, read
// and write; a descriptor, or -1 with errno set.
int open_with_tmpfile_flag(const char* directory);

// Opens an unnamed temporary file in `directory` by `open_call` or, where
// the system or the file system does not offer O_TMPFILE (the call fails
// with EISDIR or EOPNOTSUPP), with open_named_then_unlinked. Tests hand in
// another open call to reach the second way.
UnnamedFile open_unnamed_temporary_file(const std::string& directory,
                                        int (*open_call)(const char*) = open_with_tmpfile_flag);

// The second way alone: a file made by mkostemp and unlinked at once. For
// the short time it has a name, every signal is held back.
UnnamedFile open_named_then_unlinked(const std::string& directory);
