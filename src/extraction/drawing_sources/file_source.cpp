/*
 * Opens the named file and lends its descriptor to the shared reader, which does the reading,
 * while closing it stays with this class.
 */
#include "extraction/drawing_sources/file_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

FileSource::~FileSource() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

int FileSource::open() {
    descriptor_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor_ < 0) {
        return errno;
    }
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0 || S_ISDIR(status.st_mode)) {
        // Settled before close, which may change errno; after a failed fstat the zeroed status is
        // no directory, so errno is taken.
        const int error = S_ISDIR(status.st_mode) ? EISDIR : errno;
        ::close(descriptor_);
        descriptor_ = -1;
        return error;
    }
    reader_.start(descriptor_, status);
    return 0;
}

std::ptrdiff_t FileSource::read_some(char* buffer, std::size_t capacity) {
    return reader_.read_some(buffer, capacity);
}

void FileSource::interrupt() {
    reader_.interrupt();
}
