#include "position_file/replacement/unnamed_temporary_file.h"
#include "support/program_run.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

struct OpeningWay {
    std::string name;
    std::function<UnnamedFile(const std::string&)> open;
};

const std::vector<OpeningWay> OPENING_WAYS = {
    {"O_TMPFILE, or what stands in for it",
     [](const std::string& directory) { return open_unnamed_temporary_file(directory); }},
    {"mkostemp and unlink", open_named_then_unlinked},
};

// Either way gives a regular file that no directory holds, open for
// reading and writing, and the directory is as it was, with or without a
// slash at its end.
TEST(UnnamedTemporaryFile, EitherWayLeavesNoName) {
    for (const OpeningWay& way : OPENING_WAYS) {
        for (const std::string ending : {"", "/"}) {
            SCOPED_TRACE(way.name + ", directory ending in '" + ending + "'");
            const ScratchDirectory scratch;
            const UnnamedFile file = way.open(scratch.path() + ending);
            ASSERT_GE(file.descriptor, 0) << file.error;
            EXPECT_EQ(file.error, 0);
            EXPECT_EQ(directory_names(scratch.path()), std::vector<std::string>{});
            struct stat status {};
            ASSERT_EQ(::fstat(file.descriptor, &status), 0);
            EXPECT_TRUE(S_ISREG(status.st_mode));
            EXPECT_EQ(status.st_nlink, 0U);
            EXPECT_EQ(::pwrite(file.descriptor, "abc", 3, 0), 3);
            char back[3] = {};
            EXPECT_EQ(::pread(file.descriptor, back, 3, 0), 3);
            EXPECT_EQ(std::string(back, 3), "abc");
            ::close(file.descriptor);
        }
    }
}

// A directory that does not exist fails either way, with its errno.
TEST(UnnamedTemporaryFile, MissingDirectoryFails) {
    const ScratchDirectory scratch;
    for (const OpeningWay& way : OPENING_WAYS) {
        SCOPED_TRACE(way.name);
        const UnnamedFile file = way.open(scratch.file("missing"));
        EXPECT_EQ(file.descriptor, -1);
        EXPECT_EQ(file.error, ENOENT);
    }
}

// An open call that fails as the system's would with `error`.
template <int error>
int failing_open(const char* /*directory*/) {
    errno = error;
    return -1;
}

struct RefusedOpenCase {
    std::string name;
    int (*open_call)(const char*);
    int error;  // of the whole opening: 0 when the second way stands in
};

// Where O_TMPFILE is missing, from the system (EISDIR: the flag is taken
// for O_DIRECTORY) or from the file system (EOPNOTSUPP), the named file
// that is unlinked at once stands in; any other failure is the opening's.
TEST(UnnamedTemporaryFile, OnlyAMissingOTmpfileTakesTheSecondWay) {
    const std::vector<RefusedOpenCase> cases = {
        {"a system without O_TMPFILE", failing_open<EISDIR>, 0},
        {"a file system without O_TMPFILE", failing_open<EOPNOTSUPP>, 0},
        {"no right to write there", failing_open<EACCES>, EACCES},
        {"no room", failing_open<ENOSPC>, ENOSPC},
    };
    for (const RefusedOpenCase& row : cases) {
        SCOPED_TRACE(row.name);
        const ScratchDirectory scratch;
        const UnnamedFile file = open_unnamed_temporary_file(scratch.path(), row.open_call);
        EXPECT_EQ(file.error, row.error);
        EXPECT_EQ(directory_names(scratch.path()), std::vector<std::string>{});
        if (row.error != 0) {
            EXPECT_EQ(file.descriptor, -1);
            continue;
        }
        ASSERT_GE(file.descriptor, 0);
        struct stat status {};
        ASSERT_EQ(::fstat(file.descriptor, &status), 0);
        EXPECT_TRUE(S_ISREG(status.st_mode));
        EXPECT_EQ(status.st_nlink, 0U);
        ::close(file.descriptor);
    }
}

// $TMPDIR names the directory; unset or empty, it is /tmp.
TEST(UnnamedTemporaryFile, DirectoryIsTmpdirOrTmp) {
    const char* const previous = std::getenv("TMPDIR");
    const std::string saved = previous != nullptr ? previous : "";
    struct DirectoryCase {
        const char* tmpdir;  // nullptr: unset
        std::string expected;
    };
    const std::vector<DirectoryCase> cases = {
        {nullptr, "/tmp"}, {"", "/tmp"}, {"/var/tmp", "/var/tmp"}, {"relative", "relative"}};
    for (const DirectoryCase& row : cases) {
        SCOPED_TRACE(row.tmpdir == nullptr ? "unset" : row.tmpdir);
        if (row.tmpdir == nullptr) {
            ::unsetenv("TMPDIR");
        } else {
            ::setenv("TMPDIR", row.tmpdir, 1);
        }
        EXPECT_EQ(temporary_files_directory(), row.expected);
    }
    if (previous != nullptr) {
        ::setenv("TMPDIR", saved.c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
}

}  // namespace
