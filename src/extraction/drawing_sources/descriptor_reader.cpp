#include "extraction/drawing_sources/descriptor_reader.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

DescriptorReader::~DescriptorReader() {
    if (wake_ >= 0) {
        ::close(wake_);
    }
}

void DescriptorReader::start(int descriptor, const struct stat& status) {
    descriptor_ = descriptor;
    if (!S_ISREG(status.st_mode)) {
        wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    }
}

std::ptrdiff_t DescriptorReader::read_some(char* buffer, std::size_t capacity) {
    if (wake_ >= 0 && !wait_for_bytes()) {
        errno = ECANCELED;
        return -1;
    }
    for (;;) {
        const ssize_t got = ::read(descriptor_, buffer, capacity);
        if (got >= 0 || errno != EINTR) {
            return got;
        }
    }
}

// Waits until the descriptor has bytes, its end or an error to give (true),
// or the reader is interrupted (false, even if bytes have come too). Should
// poll itself fail, the read that follows waits as a plain read does.
bool DescriptorReader::wait_for_bytes() const {
    pollfd watched[2] = {{descriptor_, POLLIN, 0}, {wake_, POLLIN, 0}};
    for (;;) {
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return true;
        }
        if (watched[1].revents != 0) {
            return false;
        }
        if (watched[0].revents != 0) {
            return true;
        }
    }
}

void DescriptorReader::interrupt() const {
    if (wake_ >= 0) {
        // The count is never read back, so the eventfd stays readable: every
        // wait from now on ends at once. It cannot overflow from ones.
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof one);
    }
}
