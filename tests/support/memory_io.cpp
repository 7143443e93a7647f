#include "support/memory_io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

Chunking random_chunking(std::size_t drawing_size, std::uint64_t seed, std::size_t largest) {
    std::mt19937_64 generator(seed);
    std::uniform_int_distribution<std::size_t> block_size(1, std::max<std::size_t>(largest, 1));
    Chunking chunking;
    std::size_t covered = 0;
    do {
        chunking.push_back(block_size(generator));
        covered += chunking.back();
    } while (covered < drawing_size);
    return chunking;
}

Chunking chosen_chunking(std::uint8_t selector, std::size_t drawing_size) {
    // Selector 0 gives blocks of 1 byte and 199 blocks of 200.
    if (selector < 200) {
        return {std::size_t{selector} + 1};
    }
    if (selector < 248) {
        // The upper bound doubles with each selector and starts over after twelve: 200 gives 2,
        // 211 gives 4096, 212 gives 2 again.
        const std::size_t largest = std::size_t{2} << ((selector - 200) % 12);
        return random_chunking(drawing_size, selector * 1000003ULL + drawing_size, largest);
    }
    // One more than the drawing's size takes it whole and is not 0 for an empty drawing.
    return {drawing_size + 1};
}

MemorySource::MemorySource(std::string_view drawing, Chunking chunking)
    : drawing_(drawing), chunking_(std::move(chunking)) {
    if (chunking_.empty()) {
        chunking_.push_back(drawing.size() + 1);
    }
}

int MemorySource::open() {
    return open_error;
}

std::ptrdiff_t MemorySource::read_some(char* buffer, std::size_t capacity) {
    if (offset_ >= read_error_at) {
        errno = read_error;
        return -1;
    }
    std::size_t size = std::max<std::size_t>(chunking_[chunk_index_], 1);
    chunk_index_ = std::min(chunk_index_ + 1, chunking_.size() - 1);
    // Bytes before the failure point still arrive: with read_error_at 10 and blocks of 8, the
    // reads give 8 and 2 bytes, and the next one fails.
    size = std::min({size, capacity, drawing_.size() - offset_, read_error_at - offset_});
    std::memcpy(buffer, drawing_.data() + offset_, size);
    offset_ += size;
    return static_cast<std::ptrdiff_t>(size);
}

int MemoryTarget::create() {
    if (create_error != 0) {
        return create_error;
    }
    created = true;
    bytes.clear();
    return 0;
}

int MemoryTarget::append(const char* data, std::size_t size) {
    return write_at(data, size, static_cast<off_t>(bytes.size()));
}

int MemoryTarget::write_at(const char* data, std::size_t size, off_t offset) {
    const auto start = static_cast<std::size_t>(offset);
    // A refused write changes nothing, not even the part that would have fitted.
    if (start + size > size_limit) {
        return ENOSPC;
    }
    // replace throws when it starts beyond the end, so the string grows first; a gap before the
    // start is filled with zero bytes.
    if (start + size > bytes.size()) {
        bytes.resize(start + size);
    }
    bytes.replace(start, size, data, size);
    return 0;
}

int MemoryTarget::read_at(char* data, std::size_t size, off_t offset) {
    const auto start = static_cast<std::size_t>(offset);
    // A range that runs past the end fails as a whole, with no partial read.
    if (start + size > bytes.size()) {
        return EIO;
    }
    std::memcpy(data, bytes.data() + start, size);
    return 0;
}

int MemoryTarget::commit() {
    committed = true;
    return 0;
}

void MemoryTarget::abandon() {
    abandoned = true;
    bytes.clear();
}
