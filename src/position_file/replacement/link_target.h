#pragma once

#include <string>

// Where a path leads once every symbolic link on the way is followed: the
// first path of the chain that is not a link. It may not exist (a dangling
// link leads to the name it holds). Only the last component is followed;
// the directories above it are left to the system.
struct LinkTarget {
    int error = 0;     // 0, ELOOP for too long a chain, or the errno of lstat/readlink
    std::string path;  // valid when error is 0
};

// The most links followed before the chain counts as a loop, as the system's
// own limit.
constexpr int MOST_LINKS_FOLLOWED = 40;

// Follows `path` through its links. A relative link target is taken from the
// directory of the link that holds it.
LinkTarget follow_links(const std::string& path);

// The directory part of a path, with its last slash ("dir/" for
// "dir/name", "" for "name", "/" for "/name").
std::string directory_part(const std::string& path);
