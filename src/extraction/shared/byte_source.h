#pragma once

#include <cstddef>
#include <cstring>
#include <string>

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

    // Makes a read that waits for bytes return at once, and every read after
    // it, with -1 and errno ECANCELED: a run that has failed need not wait
    // for input that may never come (a pipe that its writer keeps open).
    // May be called from any thread, while another thread reads. A source
    // whose reads never wait for long (memory, a regular file) may leave its
    // reads as they are, as this default does.
    virtual void interrupt() {}

    // Why a read failed with `error`, in words for the user: the system's
    // (strerror), as this default gives, or the source's own when it knows
    // more, such as why a compressed stream is corrupt.
    [[nodiscard]] virtual std::string read_failure_text(int error) const {
        return std::strerror(error);
    }
};
