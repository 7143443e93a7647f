/*
 * Checks standard input with fstat and hands it to the shared reader, which serves the reads and
 * interrupts; open() comes first, as it gives the reader its descriptor.
 */
#include "extraction/drawing_sources/standard_input_source.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

int StandardInputSource::open() {
    struct stat status {};
    if (::fstat(STDIN_FILENO, &status) != 0) {
        return errno;
    }
    if (S_ISDIR(status.st_mode)) {
        return EISDIR;
    }
    reader_.start(STDIN_FILENO, status);
    return 0;
}

std::ptrdiff_t StandardInputSource::read_some(char* buffer, std::size_t capacity) {
    return reader_.read_some(buffer, capacity);
}

void StandardInputSource::interrupt() {
    reader_.interrupt();
}
