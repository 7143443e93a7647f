#include "position_file/in_place_file.h"

#include "position_file/descriptor_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

InPlaceFile::~InPlaceFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

int InPlaceFile::create() {
    // Opened for reading too: a count that widens the dimension field moves
    // the rest of the file, which is read back for that.
    descriptor_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    return descriptor_ < 0 ? errno : 0;
}

int InPlaceFile::append(const char* bytes, std::size_t size) {
    return write_all(descriptor_, bytes, size);
}

int InPlaceFile::write_at(const char* bytes, std::size_t size, off_t offset) {
    return write_all_at(descriptor_, bytes, size, offset);
}

int InPlaceFile::read_at(char* bytes, std::size_t size, off_t offset) {
    return read_all_at(descriptor_, bytes, size, offset);
}

int InPlaceFile::commit() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    return ::close(descriptor) != 0 ? errno : 0;
}

void InPlaceFile::abandon() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    ::unlink(path_.c_str());
}
