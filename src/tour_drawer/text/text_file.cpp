#include "tour_drawer/text/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace {

// The first read of a file whose size fstat does not tell (a pipe).
constexpr std::size_t FIRST_READ = std::size_t{1} << 16;

// Reads the descriptor to its end into `text`. Returns 0 or the errno of the
// failed read. A regular file is read in one stretch of its size, with room
// for one more byte to see its end.
int read_to_end(int descriptor, std::string& text) {
    struct stat status {};
    std::size_t capacity = FIRST_READ;
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        capacity = static_cast<std::size_t>(status.st_size) + 1;
    }
    std::size_t size = 0;
    for (;;) {
        if (size == text.size()) {
            text.resize(size == 0 ? capacity : 2 * size);
        }
        const ssize_t got = ::read(descriptor, text.data() + size, text.size() - size);
        if (got == 0) {
            text.resize(size);
            return 0;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        size += static_cast<std::size_t>(got);
    }
}

}  // namespace

bool is_ascii(std::string_view text) {
    // One OR over all the bytes: the compiler makes it a wide loop.
    unsigned char seen = 0;
    for (const char byte : text) {
        seen |= static_cast<unsigned char>(byte);
    }
    return seen < 0x80;
}

Outcome<std::string> read_text_file(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return Outcome<std::string>::fault(path + ": " + std::strerror(errno));
    }
    std::string text;
    const int error = read_to_end(descriptor, text);
    ::close(descriptor);
    if (error != 0) {
        return Outcome<std::string>::fault(path + ": " + std::strerror(error));
    }
    if (!is_ascii(text)) {
        return Outcome<std::string>::fault(path + ": not a text file (a byte that is not ASCII)");
    }
    return text;
}
