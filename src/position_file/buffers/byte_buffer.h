#pragma once

#include <cstddef>
#include <memory>

// A buffer whose bytes are not set when it is made: every byte is written
// before it is read, so filling it first would only cost time (a run in
// memory, as the fuzzers make thousands of, pays for it every time).
class ByteBuffer {
  public:
    explicit ByteBuffer(std::size_t size)
        : bytes_(std::make_unique_for_overwrite<char[]>(size)), size_(size) {}

    [[nodiscard]] char* data() {
        return bytes_.get();
    }
    [[nodiscard]] const char* data() const {
        return bytes_.get();
    }
    [[nodiscard]] std::size_t size() const {
        return size_;
    }

  private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_;
};
