#pragma once

#include "extraction/byte_source.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A drawing held in memory, handed out in reads of the given sizes in turn
// (the last repeating; 0 counts as 1), never more than the reader asks for.
// A failure can be set to happen after a number of bytes.
class ChunkedSource final : public ByteSource {
  public:
    explicit ChunkedSource(std::string_view bytes, std::vector<std::size_t> sizes = {1 << 16});

    // From this offset on, every read fails with this errno.
    void fail_after(std::size_t offset, int error);

    int open() override;
    std::ptrdiff_t read_some(char* buffer, std::size_t capacity) override;

  private:
    std::string bytes_;
    std::vector<std::size_t> sizes_;
    std::size_t next_size_ = 0;
    std::size_t offset_ = 0;
    std::size_t fail_offset_;
    int fail_error_ = 0;
};

// An endless drawing: the prefix, then the filler byte for ever.
class EndlessSource final : public ByteSource {
  public:
    EndlessSource(std::string_view prefix, char filler);

    int open() override;
    std::ptrdiff_t read_some(char* buffer, std::size_t capacity) override;
    std::size_t bytes_read() const {
        return offset_;
    }

  private:
    std::string prefix_;
    char filler_;
    std::size_t offset_ = 0;
};
