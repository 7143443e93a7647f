#include "front_end/standard_streams/standard_output_destination.h"

#include "front_end/command_line/command_line.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace {

// True when standard output cannot seek.
bool standard_output_streams() {
    return ::lseek(STDOUT_FILENO, 0, SEEK_CUR) < 0 && errno == ESPIPE;
}

// True when the path leads, through any links, to the file standard output
// is.
bool is_standard_output_file(const std::string& path) {
    struct stat destination {};
    struct stat standard_output {};
    return ::stat(path.c_str(), &destination) == 0 &&
           ::fstat(STDOUT_FILENO, &standard_output) == 0 &&
           destination.st_dev == standard_output.st_dev &&
           destination.st_ino == standard_output.st_ino;
}

}  // namespace

bool goes_to_standard_output(const std::string& output) {
    if (output == STANDARD_OUTPUT_NAME) {
        return true;
    }
    return standard_output_streams() && is_standard_output_file(output);
}
