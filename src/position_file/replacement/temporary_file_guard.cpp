#include "position_file/replacement/temporary_file_guard.h"

#include <unistd.h>
#include <climits>
#include <csignal>
#include <cstring>

namespace {

// A path that does not fit is refused by remember_temporary_file; the
// system refuses longer paths anyway.
char temporary_path[PATH_MAX + 1];
volatile std::sig_atomic_t temporary_path_set = 0;

}  // namespace

bool remember_temporary_file(std::string_view path) {
    if (path.size() >= sizeof temporary_path || path.find('\0') != std::string_view::npos) {
        return false;
    }
    temporary_path_set = 0;
    std::memcpy(temporary_path, path.data(), path.size());
    temporary_path[path.size()] = '\0';
    temporary_path_set = 1;
    return true;
}

void forget_temporary_file() {
    temporary_path_set = 0;
}

void remove_temporary_file_now() {
    if (temporary_path_set != 0) {
        temporary_path_set = 0;
        ::unlink(temporary_path);
    }
}
