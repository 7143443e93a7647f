/*
 * Hands out the prefix once and then the filler without end: offset_ counts the bytes given so far
 * and decides for each byte which comes next.
 */
#include "support/endless_source.h"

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
