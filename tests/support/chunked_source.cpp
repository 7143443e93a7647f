/*
 * Feeds a reader from memory: one source hands out a fixed text in pieces of set sizes and can
 * then fail, the other makes up bytes without end. Both go forward by a running offset that open()
 * does not reset.
 */
#include "support/chunked_source.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

ChunkedSource::ChunkedSource(std::string_view bytes, std::vector<std::size_t> sizes)
    : bytes_(bytes),
      sizes_(sizes.empty() ? std::vector<std::size_t>{1} : std::move(sizes)),
      fail_offset_(std::numeric_limits<std::size_t>::max()) {}

void ChunkedSource::fail_after(std::size_t offset, int error) {
    fail_offset_ = offset;
    fail_error_ = error;
}

int ChunkedSource::open() {
    return 0;
}

std::ptrdiff_t ChunkedSource::read_some(char* buffer, std::size_t capacity) {
    if (offset_ >= fail_offset_) {
        errno = fail_error_;
        return -1;
    }
    const std::size_t wanted = std::max<std::size_t>(sizes_[next_size_], 1);
    // The index stops at the last size, which then repeats.
    next_size_ = std::min(next_size_ + 1, sizes_.size() - 1);
    std::size_t size = std::min({wanted, capacity, bytes_.size() - offset_});
    // Bytes before the failure still arrive: with 10 bytes, a failure at 4 and a size of 6, the
    // first read gives 4 and the next -1.
    size = std::min(size, fail_offset_ - offset_);
    std::memcpy(buffer, bytes_.data() + offset_, size);
    offset_ += size;
    return static_cast<std::ptrdiff_t>(size);
}

EndlessSource::EndlessSource(std::string_view prefix, char filler)
    : prefix_(prefix), filler_(filler) {}

int EndlessSource::open() {
    return 0;
}

std::ptrdiff_t EndlessSource::read_some(char* buffer, std::size_t capacity) {
    for (std::size_t at = 0; at < capacity; ++at) {
        buffer[at] = offset_ + at < prefix_.size() ? prefix_[offset_ + at] : filler_;
    }
    offset_ += capacity;
    return static_cast<std::ptrdiff_t>(capacity);
}
