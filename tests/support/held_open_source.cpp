/*
 * Copies a drawing out block by block, then parks the reading thread on a condition variable until
 * another thread calls interrupt. The mutex guards only the flag.
 */
#include "support/held_open_source.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

// A block size of 0 would never move offset_ forward, so it counts as 1.
HeldOpenSource::HeldOpenSource(std::string_view drawing, std::size_t block_size)
    : drawing_(drawing), block_size_(std::max<std::size_t>(block_size, 1)) {}

int HeldOpenSource::open() {
    return 0;
}

std::ptrdiff_t HeldOpenSource::read_some(char* buffer, std::size_t capacity) {
    if (!interrupted() && offset_ == drawing_.size()) {
        wait_until_interrupted();
    }
    // Checked again after the wait, so a woken read fails here and does not return 0 bytes.
    if (interrupted()) {
        errno = ECANCELED;
        return -1;
    }
    const std::size_t size = std::min({block_size_, capacity, drawing_.size() - offset_});
    std::memcpy(buffer, drawing_.data() + offset_, size);
    offset_ += size;
    return static_cast<std::ptrdiff_t>(size);
}

void HeldOpenSource::interrupt() {
    {
        const std::lock_guard lock(mutex_);
        interrupted_ = true;
    }
    // One thread reads at a time, but which one is not known here: all are
    // woken, which costs nothing when none waits.
    interrupted_signal_.notify_all();
}

bool HeldOpenSource::interrupted() {
    const std::lock_guard lock(mutex_);
    return interrupted_;
}

void HeldOpenSource::wait_until_interrupted() {
    std::unique_lock lock(mutex_);
    // The flag is tested under the mutex before sleeping, so an interrupt that came earlier is not
    // missed.
    interrupted_signal_.wait(lock, [this] { return interrupted_; });
}
