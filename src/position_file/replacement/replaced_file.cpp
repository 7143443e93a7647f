#include "position_file/replacement/replaced_file.h"

#include "position_file/replacement/blocked_signals.h"
#include "position_file/replacement/descriptor_io.h"
#include "position_file/replacement/link_target.h"
#include "position_file/replacement/temporary_file_guard.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <utility>

namespace {

constexpr mode_t NEW_FILE_MODE = 0666;
constexpr mode_t PERMISSION_BITS = 07777;

// The mode bits the umask leaves of a new file's 0666. The umask can only
// be read by setting it, so it is set back at once.
mode_t new_file_mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return NEW_FILE_MODE & ~mask;
}

// The temporary file's pattern for mkstemp: ".NAME.XXXXXX" beside the file
// it replaces.
std::string temporary_pattern(const std::string& final_path) {
    const std::string directory = directory_part(final_path);
    return directory + "." + final_path.substr(directory.size()) + ".XXXXXX";
}

// Closes a descriptor; returns 0 or the errno of the close.
int close_descriptor(int descriptor) {
    return ::close(descriptor) == 0 ? 0 : errno;
}

}  // namespace

ReplacedFile::ReplacedFile(std::string destination) : destination_(std::move(destination)) {}

ReplacedFile::ReplacedFile(OpenStream stream) : given_stream_(stream.descriptor) {}

ReplacedFile::~ReplacedFile() {
    abandon();
}

int ReplacedFile::create() {
    if (given_stream_ >= 0) {
        return stream_into(given_stream_);
    }
    if (destination_.empty()) {
        return ENOENT;  // as open("") would say, before any work is done
    }
    // The destination as the system finds it, links and all: the kernel
    // follows the links of /proc (/dev/stdout, /proc/self/fd/1) to the pipe
    // or terminal they stand for, which no link text names.
    struct stat status {};
    if (::stat(destination_.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) {
            return create_not_regular(status);
        }
    } else if (errno != ENOENT) {
        return errno;
    }
    return create_regular();
}

// A destination that is a regular file, or does not exist: the links are
// followed by hand, so that the file they lead to is replaced and the links
// stay.
int ReplacedFile::create_regular() {
    const LinkTarget target = follow_links(destination_);
    if (target.error != 0) {
        return target.error;
    }
    struct stat status {};
    const bool exists = ::stat(target.path.c_str(), &status) == 0;
    if (!exists && errno != ENOENT) {
        return errno;
    }
    if (exists && !S_ISREG(status.st_mode)) {
        return create_in_place();
    }
    // An old file that may not be written stays: replacing it would get
    // round the protection its owner gave it.
    if (exists && ::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) {
        return errno;
    }
    return create_replacement(target.path, exists);
}

// A destination that is not a regular file. A FIFO is opened for writing
// only, which waits for a reader as every writer of a FIFO does (reading
// it as well would hold its reading end and hide a reader that goes away).
// Anything else is opened as it is, and streamed if it cannot seek (a
// terminal).
int ReplacedFile::create_not_regular(const struct stat& status) {
    if (S_ISFIFO(status.st_mode)) {
        descriptor_ = ::open(destination_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (descriptor_ < 0) {
            return errno;
        }
        return stream_into(descriptor_);
    }
    if (const int error = create_in_place(); error != 0) {
        return error;
    }
    if (::lseek(descriptor_, 0, SEEK_CUR) < 0 && errno == ESPIPE) {
        return stream_into(descriptor_);
    }
    return 0;
}

// Opens the destination itself, as it is, for a file that is not regular.
// Opened for reading too, as the dimension may be read back; a terminal
// never becomes the run's controlling terminal.
int ReplacedFile::create_in_place() {
    descriptor_ =
        ::open(destination_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
    if (descriptor_ < 0) {
        return errno;
    }
    replaces_ = false;
    written_path_ = destination_;
    return 0;
}

// Puts the file together in an unnamed temporary file, to be copied into
// `stream` by commit().
int ReplacedFile::stream_into(int stream) {
    replaces_ = false;
    written_path_ = destination_;
    const int error = streamed_.emplace(stream).create();
    if (error != 0) {
        abandon();
    }
    return error;
}

// Makes the temporary file beside `final_path` and remembers it for the
// signal handler, with no signal in between.
int ReplacedFile::create_replacement(const std::string& final_path, bool old_file_exists) {
    std::string pattern = temporary_pattern(final_path);
    {
        const BlockedSignals blocked;
        descriptor_ = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (descriptor_ < 0) {
            return errno;
        }
        if (!remember_temporary_file(pattern)) {
            ::unlink(pattern.c_str());
            ::close(descriptor_);
            descriptor_ = -1;
            return ENAMETOOLONG;
        }
    }
    replaces_ = true;
    temporary_exists_ = true;
    final_path_ = final_path;
    written_path_ = pattern;
    const int error = give_old_file_attributes(final_path, old_file_exists);
    if (error != 0) {
        abandon();
    }
    return error;
}

// Gives the temporary file the mode of the file it replaces, or that of a
// new file, and, as far as the system allows, the old file's owner and group.
int ReplacedFile::give_old_file_attributes(const std::string& final_path,
                                           bool old_file_exists) const {
    struct stat old_status {};
    if (old_file_exists && ::stat(final_path.c_str(), &old_status) != 0) {
        return errno;
    }
    if (old_file_exists && (old_status.st_uid != ::geteuid() || old_status.st_gid != ::getegid())) {
        // Refused for an ordinary user whose group differs: the new file is then
        // the user's own, as any new file is. The mode is set afterwards, since
        // a change of owner clears the set-user-ID bits.
        if (::fchown(descriptor_, old_status.st_uid, old_status.st_gid) != 0) {
            // Nothing to undo: the file stays the user's own.
        }
    }
    const mode_t mode = old_file_exists ? old_status.st_mode & PERMISSION_BITS : new_file_mode();
    return ::fchmod(descriptor_, mode) == 0 ? 0 : errno;
}

int ReplacedFile::append(const char* bytes, std::size_t size) {
    if (streamed_) {
        return streamed_->append(bytes, size);
    }
    return write_all(descriptor_, bytes, size);
}

int ReplacedFile::write_at(const char* bytes, std::size_t size, off_t offset) {
    if (streamed_) {
        return streamed_->write_at(bytes, size, offset);
    }
    return write_all_at(descriptor_, bytes, size, offset);
}

int ReplacedFile::read_at(char* bytes, std::size_t size, off_t offset) {
    if (streamed_) {
        return streamed_->read_at(bytes, size, offset);
    }
    return read_all_at(descriptor_, bytes, size, offset);
}

// The new file is not forced to the disk (no fsync) before the rename: the
// rename alone gives the old file or the complete new one however the
// process ends. Only a power cut or a system crash right after a run can
// find the rename on the disk before the data, and then running dravik
// again is all it takes. An fsync would raise the run on 1,000,000 circles
// from 131 to 202 ms (median of 15; see the README).
int ReplacedFile::commit() {
    if (streamed_) {
        return commit_streamed();
    }
    const int error = close_descriptor(std::exchange(descriptor_, -1));
    if (!replaces_) {
        return error;
    }
    if (error != 0) {
        remove_temporary_file();
        return error;
    }
    const BlockedSignals blocked;
    if (::rename(written_path_.c_str(), final_path_.c_str()) != 0) {
        const int rename_error = errno;
        ::unlink(written_path_.c_str());
        forget_temporary_file();
        temporary_exists_ = false;
        return rename_error;
    }
    forget_temporary_file();
    temporary_exists_ = false;
    return 0;
}

// Copies the file into its stream, then closes the stream if it was opened
// here.
int ReplacedFile::commit_streamed() {
    const int error = streamed_->commit();
    const int close_error = descriptor_ >= 0 ? close_descriptor(std::exchange(descriptor_, -1)) : 0;
    return error != 0 ? error : close_error;
}

std::string ReplacedFile::failed_temporary_directory() const {
    if (streamed_ && streamed_->temporary_file_failed()) {
        return streamed_->temporary_directory();
    }
    return {};
}

void ReplacedFile::abandon() {
    if (streamed_) {
        streamed_->abandon();
    }
    if (descriptor_ >= 0) {
        ::close(std::exchange(descriptor_, -1));
    }
    if (temporary_exists_) {
        remove_temporary_file();
    }
}

// Removes the temporary file and forgets it, with no signal in between.
void ReplacedFile::remove_temporary_file() {
    const BlockedSignals blocked;
    ::unlink(written_path_.c_str());
    forget_temporary_file();
    temporary_exists_ = false;
}
