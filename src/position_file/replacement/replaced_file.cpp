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

ReplacedFile::~ReplacedFile() {
    if (descriptor_ >= 0) {
        abandon();
    }
}

int ReplacedFile::create() {
    if (destination_.empty()) {
        return ENOENT;  // as open("") would say, before any work is done
    }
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

// Opens the destination itself, as it is, for a file that is not regular.
// Opened for reading too, as the dimension may be read back.
int ReplacedFile::create_in_place() {
    descriptor_ = ::open(destination_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor_ < 0) {
        return errno;
    }
    replaces_ = false;
    written_path_ = destination_;
    return 0;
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
    return write_all(descriptor_, bytes, size);
}

int ReplacedFile::write_at(const char* bytes, std::size_t size, off_t offset) {
    return write_all_at(descriptor_, bytes, size, offset);
}

int ReplacedFile::read_at(char* bytes, std::size_t size, off_t offset) {
    return read_all_at(descriptor_, bytes, size, offset);
}

// The new file is not forced to the disk (no fsync) before the rename: the
// rename alone gives the old file or the complete new one however the
// process ends. Only a power cut or a system crash right after a run can
// find the rename on the disk before the data, and then running dravik
// again is all it takes. An fsync would raise the run on 1,000,000 circles
// from 131 to 202 ms (median of 15; see the README).
int ReplacedFile::commit() {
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

void ReplacedFile::abandon() {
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
