#include "position_file/replacement/replaced_file.h"
#include "position_file/replacement/temporary_file_guard.h"
#include "support/fifo_reader.h"
#include "support/program_run.h"
#include "support/started_program.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

bool is_link(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

mode_t mode_of(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// Writes a small problem through the target the way the position file does:
// a header with a blank field, a body, the field filled in at its offset.
int write_through(ReplacedFile& file) {
    for (const int error : {file.create(), file.append("DIMENSION:   \n", 14),
                            file.append("1 2 3\n", 6), file.write_at("42", 2, 11)}) {
        if (error != 0) {
            return error;
        }
    }
    return 0;
}

const std::string WRITTEN = "DIMENSION: 42\n1 2 3\n";

// A destination as a test sets it up: the path handed to ReplacedFile, the
// file that ends up holding the result, and the links that must stay links.
struct DestinationCase {
    std::string name;
    std::function<void(const ScratchDirectory&)> set_up;
    std::string destination;         // relative to the scratch directory
    std::string result;              // the regular file that is replaced
    std::vector<std::string> links;  // must still be links afterwards
    std::string old_content;         // what the result held before ("" for none)
};

std::vector<DestinationCase> destination_cases() {
    return {
        {"no old file", [](const ScratchDirectory&) {}, "positions.tsp", "positions.tsp", {}, ""},
        {"an old file",
         [](const ScratchDirectory& s) { write_file(s.file("positions.tsp"), "old"); },
         "positions.tsp",
         "positions.tsp",
         {},
         "old"},
        {"a link to a file in another directory",
         [](const ScratchDirectory& s) {
             std::filesystem::create_directory(s.file("real"));
             write_file(s.file("real/target.tsp"), "old");
             std::filesystem::create_symlink("real/target.tsp", s.file("positions.tsp"));
         },
         "positions.tsp",
         "real/target.tsp",
         {"positions.tsp"},
         "old"},
        {"a chain of links, relative to each link's directory",
         [](const ScratchDirectory& s) {
             std::filesystem::create_directories(s.file("a/b"));
             write_file(s.file("a/b/target.tsp"), "old");
             std::filesystem::create_symlink("b/target.tsp", s.file("a/link"));
             std::filesystem::create_symlink(s.file("a/link"), s.file("positions.tsp"));
         },
         "positions.tsp",
         "a/b/target.tsp",
         {"positions.tsp", "a/link"},
         "old"},
        {"a dangling link",
         [](const ScratchDirectory& s) {
             std::filesystem::create_directory(s.file("real"));
             std::filesystem::create_symlink("real/new.tsp", s.file("positions.tsp"));
         },
         "positions.tsp",
         "real/new.tsp",
         {"positions.tsp"},
         ""},
        {"a path through a directory",
         [](const ScratchDirectory& s) { std::filesystem::create_directory(s.file("out")); },
         "out/problem.tsp",
         "out/problem.tsp",
         {},
         ""},
    };
}

class ReplacedFileTest : public testing::Test {
  protected:
    void SetUp() override {
        previous_directory_ = std::filesystem::current_path();
        std::filesystem::current_path(scratch_.path());
    }
    void TearDown() override {
        std::filesystem::current_path(previous_directory_);
    }
    ScratchDirectory scratch_;

  private:
    std::filesystem::path previous_directory_;
};

TEST_F(ReplacedFileTest, CommitReplacesTheFileTheDestinationLeadsTo) {
    for (const DestinationCase& row : destination_cases()) {
        SCOPED_TRACE(row.name);
        const ScratchDirectory scratch;
        std::filesystem::current_path(scratch.path());
        row.set_up(scratch);
        const std::vector<std::string> names_before =
            directory_names(std::filesystem::path(scratch.file(row.result)).parent_path().string());
        ReplacedFile file(row.destination);
        ASSERT_EQ(write_through(file), 0);
        EXPECT_TRUE(file.replaces());
        // Until the commit the result holds its old content, or is absent.
        EXPECT_EQ(read_file(scratch.file(row.result)), row.old_content);
        EXPECT_EQ(file.commit(), 0);
        EXPECT_EQ(read_file(scratch.file(row.result)), WRITTEN);
        EXPECT_FALSE(is_link(scratch.file(row.result)));
        for (const std::string& link : row.links) {
            EXPECT_TRUE(is_link(scratch.file(link))) << link;
        }
        std::vector<std::string> names_after =
            directory_names(std::filesystem::path(scratch.file(row.result)).parent_path().string());
        std::vector<std::string> expected = names_before;
        const std::string result_name = std::filesystem::path(row.result).filename().string();
        if (std::find(expected.begin(), expected.end(), result_name) == expected.end()) {
            expected.push_back(result_name);
            std::sort(expected.begin(), expected.end());
        }
        EXPECT_EQ(names_after, expected);  // no temporary file left
    }
}

TEST_F(ReplacedFileTest, AbandonLeavesTheDestinationAsItWas) {
    for (const DestinationCase& row : destination_cases()) {
        SCOPED_TRACE(row.name);
        const ScratchDirectory scratch;
        std::filesystem::current_path(scratch.path());
        row.set_up(scratch);
        const std::string result_directory =
            std::filesystem::path(scratch.file(row.result)).parent_path().string();
        const std::vector<std::string> names_before = directory_names(result_directory);
        {
            ReplacedFile file(row.destination);
            ASSERT_EQ(write_through(file), 0);
            file.abandon();
        }
        EXPECT_EQ(directory_names(result_directory), names_before);
        EXPECT_EQ(file_exists(scratch.file(row.result)), !row.old_content.empty());
        EXPECT_EQ(read_file(scratch.file(row.result)), row.old_content);
        for (const std::string& link : row.links) {
            EXPECT_TRUE(is_link(scratch.file(link))) << link;
        }
    }
}

// A target that goes without commit or abandon takes its file with it.
TEST_F(ReplacedFileTest, DestructionWithoutCommitAbandons) {
    write_file(scratch_.file("positions.tsp"), "old");
    {
        ReplacedFile file("positions.tsp");
        ASSERT_EQ(write_through(file), 0);
    }
    EXPECT_EQ(directory_names(scratch_.path()), std::vector<std::string>{"positions.tsp"});
    EXPECT_EQ(read_file(scratch_.file("positions.tsp")), "old");
}

TEST_F(ReplacedFileTest, TemporaryFileIsNamedAfterTheDestinationBesideIt) {
    std::filesystem::create_directory("out");
    ReplacedFile file("out/problem.tsp");
    ASSERT_EQ(file.create(), 0);
    const std::string written = file.written_path();
    EXPECT_EQ(written.substr(0, 17), "out/.problem.tsp.");
    EXPECT_EQ(written.size(), 23U);
    EXPECT_TRUE(file_exists(written));
    file.abandon();
    EXPECT_FALSE(file_exists(written));
}

TEST_F(ReplacedFileTest, NewFileModeIsTheOldOneOrTheUmasks) {
    struct ModeCase {
        mode_t old_mode;  // 0: no old file
        mode_t umask_value;
        mode_t expected;
    };
    const std::vector<ModeCase> cases = {{0, 022, 0644},    {0, 077, 0600},    {0, 0, 0666},
                                         {0640, 022, 0640}, {0755, 077, 0755}, {0600, 0, 0600}};
    for (const ModeCase& row : cases) {
        SCOPED_TRACE(std::to_string(row.old_mode) + " " + std::to_string(row.umask_value));
        std::filesystem::remove("positions.tsp");
        if (row.old_mode != 0) {
            write_file("positions.tsp", "old");
            ASSERT_EQ(::chmod("positions.tsp", row.old_mode), 0);
        }
        const mode_t previous_mask = ::umask(row.umask_value);
        ReplacedFile file("positions.tsp");
        const int error = write_through(file);
        ::umask(previous_mask);
        ASSERT_EQ(error, 0);
        ASSERT_EQ(file.commit(), 0);
        EXPECT_EQ(mode_of("positions.tsp"), row.expected);
    }
}

// As root, the new file keeps the owner and group of the old one.
TEST_F(ReplacedFileTest, OwnerIsKeptWhereTheSystemAllows) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to give a file away";
    }
    write_file("positions.tsp", "old");
    ASSERT_EQ(::chown("positions.tsp", 65534, 65534), 0);
    ReplacedFile file("positions.tsp");
    ASSERT_EQ(write_through(file), 0);
    ASSERT_EQ(file.commit(), 0);
    struct stat status {};
    ASSERT_EQ(::stat("positions.tsp", &status), 0);
    EXPECT_EQ(status.st_uid, 65534U);
    EXPECT_EQ(status.st_gid, 65534U);
}

// A destination that is not a regular file and can seek is written where it
// is and stays.
TEST_F(ReplacedFileTest, FilesThatAreNotRegularAreWrittenInPlace) {
    std::filesystem::create_symlink("/dev/full", "full.tsp");
    std::filesystem::create_symlink("/dev/null", "null.tsp");
    struct InPlaceCase {
        std::string destination;
        int append_error;
        int write_at_error;
    };
    const std::vector<InPlaceCase> cases = {
        {"full.tsp", ENOSPC, ENOSPC}, {"null.tsp", 0, 0}, {"/dev/null", 0, 0}};
    for (const InPlaceCase& row : cases) {
        SCOPED_TRACE(row.destination);
        const std::vector<std::string> names_before = directory_names(".");
        ReplacedFile file(row.destination);
        ASSERT_EQ(file.create(), 0);
        EXPECT_FALSE(file.replaces());
        EXPECT_FALSE(file.streams());
        EXPECT_EQ(file.written_path(), row.destination);
        EXPECT_EQ(file.append("abc", 3), row.append_error);
        EXPECT_EQ(file.write_at("x", 1, 0), row.write_at_error);
        if (row.write_at_error == 0) {
            EXPECT_EQ(file.commit(), 0);
        } else {
            file.abandon();
        }
        EXPECT_EQ(directory_names("."), names_before);
    }
    EXPECT_TRUE(is_link("full.tsp"));
    EXPECT_TRUE(is_link("null.tsp"));
}

// The reading side of a pseudo-terminal, whose other side passes bytes as
// they are written; removed with the object.
class PseudoTerminal {
  public:
    PseudoTerminal() {
        controller_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        EXPECT_GE(controller_, 0);
        EXPECT_EQ(::grantpt(controller_), 0);
        EXPECT_EQ(::unlockpt(controller_), 0);
        name_ = ::ptsname(controller_);
        // Held open, so that its raw mode stays while the file is written.
        terminal_ = ::open(name_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios settings{};
        ::tcgetattr(terminal_, &settings);
        ::cfmakeraw(&settings);
        ::tcsetattr(terminal_, TCSANOW, &settings);
        ::fcntl(controller_, F_SETFL, O_NONBLOCK);
    }
    ~PseudoTerminal() {
        ::close(terminal_);
        ::close(controller_);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    [[nodiscard]] const std::string& name() const {
        return name_;
    }
    // What has reached the terminal so far.
    std::string read_now() const {
        std::string bytes;
        char buffer[4096];
        ssize_t got = 0;
        while ((got = ::read(controller_, buffer, sizeof buffer)) > 0) {
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
        return bytes;
    }

  private:
    int controller_ = -1;
    int terminal_ = -1;
    std::string name_;
};

// A pipe whose ends close with the object.
struct Pipe {
    int ends[2] = {-1, -1};
    Pipe() {
        EXPECT_EQ(::pipe2(ends, O_CLOEXEC | O_NONBLOCK), 0);
    }
    ~Pipe() {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    std::string read_now() const {
        std::string bytes;
        char buffer[4096];
        ssize_t got = 0;
        while ((got = ::read(ends[0], buffer, sizeof buffer)) > 0) {
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
        return bytes;
    }
};

// A destination that cannot seek, as a test sets it up: the target, and
// what has reached the destination so far.
struct StreamCase {
    std::string name;
    std::function<std::unique_ptr<ReplacedFile>()> target;
    std::function<std::string()> received;
};

// A destination that cannot seek gets nothing until the commit, and then
// the whole file, count filled in; it stays what it was. An OpenStream
// stays open.
TEST_F(ReplacedFileTest, DestinationsThatCannotSeekGetTheWholeFileAtTheCommit) {
    ASSERT_EQ(::mkfifo("fifo", 0644), 0);
    std::filesystem::create_symlink("fifo", "link.tsp");
    FifoReader fifo("fifo");
    const PseudoTerminal terminal;
    const Pipe pipe;
    const std::vector<StreamCase> cases = {
        {"a FIFO", [] { return std::make_unique<ReplacedFile>("fifo"); },
         [&] { return fifo.read_now(); }},
        {"a link to a FIFO", [] { return std::make_unique<ReplacedFile>("link.tsp"); },
         [&] { return fifo.read_now(); }},
        {"a terminal", [&] { return std::make_unique<ReplacedFile>(terminal.name()); },
         [&] { return terminal.read_now(); }},
        {"an open pipe", [&] { return std::make_unique<ReplacedFile>(OpenStream{pipe.ends[1]}); },
         [&] { return pipe.read_now(); }},
    };
    for (const StreamCase& row : cases) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<ReplacedFile> file = row.target();
        ASSERT_EQ(write_through(*file), 0);
        EXPECT_TRUE(file->streams());
        EXPECT_FALSE(file->replaces());
        EXPECT_EQ(row.received(), "");
        ASSERT_EQ(file->commit(), 0);
        // A terminal hands its bytes on a moment after they were written.
        std::string received;
        EXPECT_TRUE(wait_until([&] {
            received += row.received();
            return received.size() >= WRITTEN.size();
        }));
        EXPECT_EQ(received, WRITTEN);
        EXPECT_EQ(file->failed_temporary_directory(), "");
    }
    EXPECT_NE(::fcntl(pipe.ends[1], F_GETFD), -1);
    EXPECT_EQ(directory_names("."), (std::vector<std::string>{"fifo", "link.tsp"}));
    EXPECT_TRUE(is_link("link.tsp"));
}

// An abandoned stream gets nothing: a FIFO's reader reads its end.
TEST_F(ReplacedFileTest, AbandonedStreamGetsNothing) {
    ASSERT_EQ(::mkfifo("fifo", 0644), 0);
    FifoReader fifo("fifo");
    {
        ReplacedFile file("fifo");
        ASSERT_EQ(write_through(file), 0);
        file.abandon();
    }
    EXPECT_EQ(fifo.read(), "");
    EXPECT_EQ(directory_names("."), std::vector<std::string>{"fifo"});
}

// The FIFO is opened for writing only: a reader that goes away leaves no
// reader at all, and the copy fails with EPIPE, however little it is.
TEST_F(ReplacedFileTest, FifoWhoseReaderWentFailsTheCommit) {
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    ASSERT_EQ(::mkfifo("fifo", 0644), 0);
    FifoReader fifo("fifo");
    ReplacedFile file("fifo");
    ASSERT_EQ(write_through(file), 0);
    fifo.close();
    EXPECT_EQ(file.commit(), EPIPE);
    EXPECT_EQ(file.failed_temporary_directory(), "");
    file.abandon();
}

// A failure of the unnamed temporary file names its directory.
TEST_F(ReplacedFileTest, StreamWithoutTemporaryFileNamesItsDirectory) {
    const char* const previous = std::getenv("TMPDIR");
    const std::string saved = previous != nullptr ? previous : "";
    const std::string missing = scratch_.file("missing");
    ::setenv("TMPDIR", missing.c_str(), 1);
    const Pipe pipe;
    ReplacedFile file(OpenStream{pipe.ends[1]});
    EXPECT_EQ(file.create(), ENOENT);
    EXPECT_EQ(file.failed_temporary_directory(), missing);
    if (previous != nullptr) {
        ::setenv("TMPDIR", saved.c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
}

TEST_F(ReplacedFileTest, DestinationsThatCannotBeCreated) {
    std::filesystem::create_directory("folder");
    std::filesystem::create_symlink("loop", "loop");
    struct FailureCase {
        std::string destination;
        int error;
    };
    const std::vector<FailureCase> cases = {
        {"folder", EISDIR},   {"folder/", EISDIR}, {"missing/positions.tsp", ENOENT},
        {"missing/", ENOENT}, {"", ENOENT},        {"loop", ELOOP}};
    for (const FailureCase& row : cases) {
        SCOPED_TRACE(row.destination);
        ReplacedFile file(row.destination);
        EXPECT_EQ(file.create(), row.error);
        file.abandon();
    }
    EXPECT_EQ(directory_names("."), (std::vector<std::string>{"folder", "loop"}));
}

// A directory where no temporary file can be made fails the creation, even
// though the destination could be written: here the temporary file's name
// is too long for the file system while the destination's name is not.
TEST_F(ReplacedFileTest, NoTemporaryFileMeansNoRun) {
    const std::string name(250, 'p');
    write_file(name, "old");
    ReplacedFile file(name);
    EXPECT_EQ(file.create(), ENAMETOOLONG);
    file.abandon();
    EXPECT_EQ(read_file(name), "old");
    EXPECT_EQ(directory_names("."), std::vector<std::string>{name});
}

// A rename that fails (the destination has become a directory meanwhile)
// fails the commit and takes the temporary file away.
TEST_F(ReplacedFileTest, FailedRenameRemovesTheTemporaryFile) {
    ReplacedFile file("positions.tsp");
    ASSERT_EQ(write_through(file), 0);
    std::filesystem::create_directory("positions.tsp");
    std::filesystem::create_directory("positions.tsp/inside");
    EXPECT_NE(file.commit(), 0);
    EXPECT_EQ(directory_names("."), std::vector<std::string>{"positions.tsp"});
}

TEST_F(ReplacedFileTest, ReadAtReadsBackAndFailsPastTheEnd) {
    ReplacedFile file("positions.tsp");
    ASSERT_EQ(write_through(file), 0);
    char bytes[5] = {};
    EXPECT_EQ(file.read_at(bytes, 5, 11), 0);
    EXPECT_EQ(std::string(bytes, 5), "42\n1 ");
    EXPECT_EQ(file.read_at(bytes, 5, 18), EIO);
    EXPECT_EQ(file.write_at("abc", 3, 20), 0);  // grows the file
    EXPECT_EQ(file.commit(), 0);
    EXPECT_EQ(read_file("positions.tsp"), WRITTEN + "abc");
}

// What the signal handler calls removes the temporary file; the destination
// stays as it was, and the target's own abandon afterwards does no harm.
TEST_F(ReplacedFileTest, SignalHandlerRemovalTakesTheTemporaryFile) {
    write_file("positions.tsp", "old");
    ReplacedFile file("positions.tsp");
    ASSERT_EQ(write_through(file), 0);
    ASSERT_TRUE(file_exists(file.written_path()));
    remove_temporary_file_now();
    EXPECT_FALSE(file_exists(file.written_path()));
    remove_temporary_file_now();  // a second signal finds nothing to do
    file.abandon();
    EXPECT_EQ(directory_names("."), std::vector<std::string>{"positions.tsp"});
    EXPECT_EQ(read_file("positions.tsp"), "old");
}

// After a commit nothing is remembered: a late signal removes nothing.
TEST_F(ReplacedFileTest, CommittedFileIsForgotten) {
    ReplacedFile file("positions.tsp");
    ASSERT_EQ(write_through(file), 0);
    ASSERT_EQ(file.commit(), 0);
    remove_temporary_file_now();
    EXPECT_EQ(read_file("positions.tsp"), WRITTEN);
}

TEST(TemporaryFileGuard, RefusesAPathThatDoesNotFit) {
    EXPECT_FALSE(remember_temporary_file(std::string(PATH_MAX + 1, 'a')));
    EXPECT_FALSE(remember_temporary_file(std::string("a\0b", 3)));
    EXPECT_TRUE(remember_temporary_file("some/path"));
    forget_temporary_file();
}

}  // namespace
