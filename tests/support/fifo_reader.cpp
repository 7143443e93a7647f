/*
 * Wraps a non-blocking descriptor in two ways of reading: read sleeps in poll between reads,
 * read_now takes only what is already there. Both append to a string until their end condition.
 */
#include "support/fifo_reader.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <stdexcept>

FifoReader::FifoReader(const std::string& path) {
    // With O_NONBLOCK the open succeeds before any writer has come, and a read of an empty FIFO
    // returns at once.
    descriptor_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor_ < 0) {
        throw std::runtime_error("cannot open the FIFO " + path);
    }
}

FifoReader::~FifoReader() {
    close();
}

// poll on a FIFO's reading end sleeps until bytes come or a writer that
// came has gone again (POLLHUP): a read of nothing then is the end.
std::string FifoReader::read(std::size_t limit) {
    std::string bytes;
    char buffer[65536];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (bytes.size() < limit) {
        // The time left is worked out anew each turn, so signals and small reads do not stretch
        // the minute. It is held at 0 because a negative timeout makes poll wait for ever.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{descriptor_, POLLIN, 0};
        const int ready =
            ::poll(&readable, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        if (ready == 0) {
            break;  // the deadline
        }
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        // A read may fill the whole buffer, so the result can be longer than the limit.
        const ssize_t got = ::read(descriptor_, buffer, sizeof buffer);
        if (got > 0) {
            bytes.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
            break;
        }
    }
    return bytes;
}

std::string FifoReader::read_now() {
    std::string bytes;
    char buffer[65536];
    ssize_t got = 0;
    while ((got = ::read(descriptor_, buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

void FifoReader::close() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        // The destructor calls close again; -1 makes that second call do nothing.
        descriptor_ = -1;
    }
}
