#pragma once

#include <sys/stat.h>

#include <cstddef>

// The reading of a drawing's descriptor, which the file and standard input
// sources share. A regular file is read with plain read(2): its reads never
// wait for long. Any other descriptor (a pipe, a terminal, a socket) may
// wait for bytes that never come, so each of its reads first waits in
// poll(2) for the descriptor and for a wake descriptor of its own (an
// eventfd), which interrupt() makes readable for good.
class DescriptorReader {
  public:
    DescriptorReader() = default;
    DescriptorReader(const DescriptorReader&) = delete;
    DescriptorReader& operator=(const DescriptorReader&) = delete;
    ~DescriptorReader();

    // Reads `descriptor` from now on; `status` is its fstat. Called once,
    // before any read. The descriptor stays its owner's to close.
    void start(int descriptor, const struct stat& status);

    // As ByteSource::read_some: the count, 0 at the end, or -1 with errno
    // set; an interrupted read fails with ECANCELED.
    std::ptrdiff_t read_some(char* buffer, std::size_t capacity);

    // As ByteSource::interrupt: a waiting read, and every later one, fails
    // at once. Reads of a regular file are left as they are. It changes no
    // field here, only the wake descriptor's count.
    void interrupt() const;

  private:
    [[nodiscard]] bool wait_for_bytes() const;

    int descriptor_ = -1;  // set by start(), as wake_ is
    // The eventfd that interrupt() makes readable, or -1 for a regular
    // file (and, should the system refuse one, for any descriptor: its
    // reads then wait as plain reads do). Set by start() before any thread
    // reads or interrupts, and never changed until the reader goes.
    int wake_ = -1;
};
