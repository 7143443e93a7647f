#pragma once

#include <cstddef>
#include <limits>
#include <string>

// The reading end of a FIFO, opened without waiting for a writer, for the
// tests that hand dravik a FIFO as its position file. Reading is bounded:
// a writer that never comes or never ends fails the test instead of
// holding it.
class FifoReader {
  public:
    explicit FifoReader(const std::string& path);
    ~FifoReader();
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    // Reads what the writer writes until it has closed the FIFO, or until
    // at least `limit` bytes have come, for at most a minute; returns what
    // came.
    std::string read(std::size_t limit = std::numeric_limits<std::size_t>::max());
    // What has come so far, without waiting.
    std::string read_now();
    // Closes the reading end: the reader goes away.
    void close();

  private:
    int descriptor_ = -1;
};
