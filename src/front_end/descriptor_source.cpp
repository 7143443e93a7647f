/*
 * Reads a drawing through a file descriptor, either standard input or a file it opens itself.
 * open() has to return 0 before read_some() is used, and the destructor closes only a descriptor
 * that open() obtained.
 */
#include "front_end/descriptor_source.h"

#include "front_end/command_line.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <utility>

DescriptorSource::DescriptorSource(std::string name) : name_(std::move(name)) {}

DescriptorSource::~DescriptorSource() {
    if (owns_descriptor_) {
        ::close(descriptor_);
    }
}

int DescriptorSource::open() {
    const bool standard_input = name_ == STANDARD_INPUT_NAME;
    const int descriptor =
        standard_input ? STDIN_FILENO : ::open(name_.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return errno;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
        // Opening a directory for reading succeeds, so it is turned away here. The error is saved
        // first because close() may change errno.
        const int error = S_ISDIR(status.st_mode) ? EISDIR : errno;
        if (!standard_input) {
            ::close(descriptor);
        }
        return error;
    }
    descriptor_ = descriptor;
    owns_descriptor_ = !standard_input;
    return 0;
}

std::ptrdiff_t DescriptorSource::read_some(char* buffer, std::size_t capacity) {
    for (;;) {
        const ssize_t got = ::read(descriptor_, buffer, capacity);
        // A read interrupted by a signal is tried again; 0 at the end and other failures go to the
        // caller.
        if (got >= 0 || errno != EINTR) {
            return got;
        }
    }
}
