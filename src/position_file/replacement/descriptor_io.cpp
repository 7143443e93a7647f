/*
 * Each loop advances the pointer, the remaining size and, for the positioned calls, the offset by
 * what one system call moved, until nothing remains; a size of 0 succeeds without a call. Only
 * write_all waits out EAGAIN, through wait_until_writable. The positioned calls leave the
 * descriptor's own offset alone, so they can come between appends.
 */
#include "position_file/replacement/descriptor_io.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Waits until a descriptor that another program set non-blocking (a shared
// pipe or terminal) takes bytes again. Returns 0, or the errno of the wait.
int wait_until_writable(int descriptor) {
    pollfd writable{descriptor, POLLOUT, 0};
    // The timeout of -1 waits without limit. A hang-up or error on the descriptor also ends the
    // wait with 0, and the next write reports it.
    while (::poll(&writable, 1, -1) < 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

}  // namespace

int write_all(int descriptor, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, bytes, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                if (const int error = wait_until_writable(descriptor); error != 0) {
                    return error;
                }
                continue;
            }
            return errno;
        }
        // If 3 of 10 bytes were taken, the next turn starts at the fourth byte with 7 to go.
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

int write_all_at(int descriptor, const char* bytes, std::size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t written = ::pwrite(descriptor, bytes, size, offset);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
        offset += written;
    }
    return 0;
}

int read_all_at(int descriptor, char* bytes, std::size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t got = ::pread(descriptor, bytes, size, offset);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // The file ended early. pread sets no errno for this, and without the return the loop
        // would spin forever.
        if (got == 0) {
            return EIO;
        }
        bytes += got;
        size -= static_cast<std::size_t>(got);
        offset += got;
    }
    return 0;
}
