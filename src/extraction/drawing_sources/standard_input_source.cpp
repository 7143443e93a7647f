#include "extraction/drawing_sources/standard_input_source.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

int StandardInputSource::open() {
    struct stat status {};
    if (::fstat(STDIN_FILENO, &status) != 0) {
        return errno;
    }
    return S_ISDIR(status.st_mode) ? EISDIR : 0;
}

std::ptrdiff_t StandardInputSource::read_some(char* buffer, std::size_t capacity) {
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, capacity);
        if (got >= 0 || errno != EINTR) {
            return got;
        }
    }
}
