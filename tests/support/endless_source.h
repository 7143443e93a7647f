#pragma once

#include "extraction/shared/byte_source.h"

#include <cstddef>
#include <string>
#include <string_view>

// An endless drawing: the prefix, then the filler byte for ever. Every read
// fills all it is given.
class EndlessSource final : public ByteSource {
  public:
    EndlessSource(std::string_view prefix, char filler);

    int open() override;
    std::ptrdiff_t read_some(char* buffer, std::size_t capacity) override;
    [[nodiscard]] std::size_t bytes_read() const {
        return offset_;
    }

  private:
    std::string prefix_;
    char filler_;
    std::size_t offset_ = 0;
};
