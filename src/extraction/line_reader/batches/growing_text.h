#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

// Text that grows as it is written: room is reserved, then committed, as in
// a text sink. Its memory is kept when it is cleared, so a helper's texts
// cost no allocation from one batch to the next.
class GrowingText {
  public:
    // Room for at least `size` more bytes.
    char* reserve(std::size_t size) {
        if (size > capacity_ - size_) {
            grow(size);
        }
        return bytes_.get() + size_;
    }
    void commit(std::size_t size) {
        size_ += size;
    }
    void write(std::string_view text) {
        if (text.empty()) {
            return;  // nothing to copy, and memcpy must not be given null
        }
        std::memcpy(reserve(text.size()), text.data(), text.size());
        commit(text.size());
    }
    void clear() {
        size_ = 0;
    }
    [[nodiscard]] std::string_view view() const {
        return {bytes_.get(), size_};
    }

  private:
    void grow(std::size_t size) {
        std::size_t capacity = capacity_ == 0 ? 4096 : capacity_;
        while (capacity - size_ < size) {
            capacity *= 2;
        }
        auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
        if (size_ > 0) {
            std::memcpy(bytes.get(), bytes_.get(), size_);
        }
        bytes_ = std::move(bytes);
        capacity_ = capacity;
    }

    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};
