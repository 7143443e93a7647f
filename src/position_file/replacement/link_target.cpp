/*
 * follow_links examines one path per turn with lstat and, while it is a link, puts the path built
 * from its text in its place. It stops at the first path that is not a link or does not exist.
 */
#include "position_file/replacement/link_target.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <vector>

namespace {

// The text of the link at `path`, or an empty text with errno set.
std::string link_text(const std::string& path) {
    std::vector<char> buffer(PATH_MAX + 1);
    const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (length < 0) {
        return {};
    }
    // readlink cuts a long text silently and adds no null, so a full buffer counts as possibly
    // cut.
    if (static_cast<std::size_t>(length) >= buffer.size()) {
        errno = ENAMETOOLONG;
        return {};
    }
    return {buffer.data(), static_cast<std::size_t>(length)};
}

}  // namespace

std::string directory_part(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

LinkTarget follow_links(const std::string& path) {
    LinkTarget target{0, path};
    // The 41 turns allow 40 links and one last look at what they lead to.
    for (int followed = 0; followed <= MOST_LINKS_FOLLOWED; ++followed) {
        struct stat status {};
        if (::lstat(target.path.c_str(), &status) != 0) {
            if (errno != ENOENT) {
                target.error = errno;
            }
            return target;
        }
        if (!S_ISLNK(status.st_mode)) {
            return target;
        }
        const std::string text = link_text(target.path);
        if (text.empty()) {
            target.error = errno == 0 ? ENOENT : errno;
            return target;
        }
        // A link "dir/a" holding "b" leads to "dir/b"; one holding "/b" leads to "/b".
        target.path = text.front() == '/' ? text : directory_part(target.path) + text;
    }
    target.error = ELOOP;
    return target;
}
