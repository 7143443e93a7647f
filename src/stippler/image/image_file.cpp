/*
 * Loads a file into memory through a POSIX descriptor and passes the bytes to decode_image.
 * OpenFile holds the descriptor for the whole call, so every return closes it. Faults from
 * opening, reading and decoding all get the path put in front here.
 */
#include "stippler/image/image_file.h"

#include "stippler/image/image_decoding.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace dravik::stippler {

namespace {

constexpr std::size_t READ_SIZE = 1 << 16;

// A descriptor closed when it goes.
class OpenFile {
  public:
    explicit OpenFile(const std::string& path)
        : descriptor_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~OpenFile() {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    [[nodiscard]] int descriptor() const {
        return descriptor_;
    }

  private:
    int descriptor_;
};

// Every byte of the open file, or the errno of the failure.
int read_whole(int descriptor, std::vector<unsigned char>& bytes) {
    for (;;) {
        const std::size_t old_size = bytes.size();
        // read needs the room to exist beforehand; the size is then cut to what arrived. A read of
        // 10000 bytes leaves old_size + 10000.
        bytes.resize(old_size + READ_SIZE);
        const ssize_t got = read(descriptor, bytes.data() + old_size, READ_SIZE);
        // A signal interrupted the read before any data came: the added room is dropped and the
        // read repeated.
        if (got < 0 && errno == EINTR) {
            bytes.resize(old_size);
            continue;
        }
        // Zero means the end of the file and gives 0; a short read does not end the loop.
        if (got <= 0) {
            bytes.resize(old_size);
            return got < 0 ? errno : 0;
        }
        bytes.resize(old_size + static_cast<std::size_t>(got));
    }
}

}  // namespace

ImageOutcome read_image_file(const std::string& path, std::uint64_t pixel_limit) {
    const OpenFile file(path);
    if (file.descriptor() < 0) {
        return image_fault(path + ": " + std::strerror(errno));
    }
    struct stat status {};
    // open with O_RDONLY succeeds on a directory, so it is told apart here. If fstat itself fails,
    // the reading goes ahead.
    if (fstat(file.descriptor(), &status) == 0 && S_ISDIR(status.st_mode)) {
        return image_fault(path + ": " + std::strerror(EISDIR));
    }
    std::vector<unsigned char> bytes;
    if (const int error = read_whole(file.descriptor(), bytes); error != 0) {
        return image_fault(path + ": " + std::strerror(error));
    }
    if (bytes.empty()) {
        return image_fault(path + ": an empty file");
    }
    ImageOutcome outcome = decode_image(bytes, pixel_limit);
    if (!outcome.ok()) {
        outcome.fault = path + ": " + outcome.fault;
    }
    return outcome;
}

}  // namespace dravik::stippler
