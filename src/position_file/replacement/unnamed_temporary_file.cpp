#include "position_file/replacement/unnamed_temporary_file.h"

#include "position_file/replacement/blocked_signals.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>

namespace {

constexpr mode_t OWNER_ONLY_MODE = 0600;

// The pattern for mkostemp in the directory: "DIRECTORY/dravik-XXXXXX".
std::string temporary_pattern(const std::string& directory) {
    const bool ends_in_slash = !directory.empty() && directory.back() == '/';
    return directory + (ends_in_slash ? "" : "/") + "dravik-XXXXXX";
}

// True for the errors of a system without O_TMPFILE (which takes the flag
// for O_DIRECTORY and finds a directory) or of a file system without it.
bool lacks_unnamed_files(int error) {
    return error == EISDIR || error == EOPNOTSUPP;
}

}  // namespace

std::string temporary_files_directory() {
    const char* const directory = std::getenv("TMPDIR");
    return directory != nullptr && *directory != '\0' ? directory : "/tmp";
}

int open_with_tmpfile_flag(const char* directory) {
    return ::open(directory, O_TMPFILE | O_RDWR | O_CLOEXEC, OWNER_ONLY_MODE);
}

UnnamedFile open_unnamed_temporary_file(const std::string& directory,
                                        int (*open_call)(const char*)) {
    const int descriptor = open_call(directory.c_str());
    if (descriptor >= 0) {
        return {descriptor, 0};
    }
    if (lacks_unnamed_files(errno)) {
        return open_named_then_unlinked(directory);
    }
    return {-1, errno};
}

UnnamedFile open_named_then_unlinked(const std::string& directory) {
    std::string path = temporary_pattern(directory);
    // No interrupt can come between the file's making and its unlinking, so
    // the signal handler never needs to know its name.
    const BlockedSignals blocked;
    const int descriptor = ::mkostemp(path.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return {-1, errno};
    }
    const int error = ::unlink(path.c_str()) == 0 ? 0 : errno;
    if (error != 0) {
        ::close(descriptor);
        return {-1, error};
    }
    return {descriptor, 0};
}
