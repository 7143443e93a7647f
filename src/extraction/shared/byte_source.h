#pragma once

#include <cstddef>

// Where the bytes of a drawing come from: a file, a pipe, or memory in the
// tests. The readers take bytes from it block by block and never look at
// where they come from.
class ByteSource {
  public:
    ByteSource() = default;
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;
    virtual ~ByteSource() = default;

    // Makes the bytes ready to be read. Returns 0, or the errno of the
    // failure (no such file, a directory, no right to read it).
    virtual int open() = 0;

    // Reads at most `capacity` bytes into `buffer`. Returns how many were
    // read (never more than capacity), 0 at the end of the drawing, or -1
    // with errno set when reading failed. An interrupted read is retried
    // by the source itself.
    virtual std::ptrdiff_t read_some(char* buffer, std::size_t capacity) = 0;
};
