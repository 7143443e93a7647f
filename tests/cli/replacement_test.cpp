// The position file through the built program: however a run ends, the
// destination is the old file or a complete new one. Runs are interrupted
// at chosen points, fill a small file system or hit a file size limit
// through a link, and meet the permission failures of an ordinary user.

#include "support/expected_errors.h"
#include "support/program_run.h"
#include "support/started_program.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string CIRCLE_LINE = "<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n";
const std::string OLD_CONTENT = "the old positions.tsp\n";

std::string circle_drawing(std::size_t circles) {
    std::string drawing = "<svg>\n";
    drawing.reserve(drawing.size() + circles * CIRCLE_LINE.size());
    for (std::size_t circle = 0; circle < circles; ++circle) {
        drawing += CIRCLE_LINE;
    }
    return drawing + "</svg>\n";
}

// The temporary files of positions.tsp in the directory.
std::vector<std::string> temporary_files(const std::string& directory) {
    std::vector<std::string> found;
    for (const std::string& name : directory_names(directory)) {
        if (name.starts_with(".positions.tsp.")) {
            found.push_back(name);
        }
    }
    return found;
}

// Size of the temporary file in the directory, or -1 while there is none.
std::intmax_t temporary_file_size(const std::string& directory) {
    const std::vector<std::string> found = temporary_files(directory);
    if (found.empty()) {
        return -1;
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(directory + "/" + found.front(), error);
    return error ? -1 : static_cast<std::intmax_t>(size);
}

bool is_link(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// A point of the run, reached by feeding the drawing through standard input
// and waiting until the temporary file shows it.
struct InterruptPoint {
    std::string name;
    std::size_t circles_fed;       // of CIRCLES
    std::intmax_t temporary_size;  // wait until the temporary file is at least this long
};

constexpr std::size_t CIRCLES = 200000;

std::vector<InterruptPoint> interrupt_points() {
    // Node lines of these circles are 18 bytes and the number; the file is
    // handed on in blocks of 256 KiB, so the last block waits for the end.
    return {
        {"before the first circle", 0, 0},
        {"in the middle of the node lines", CIRCLES / 2, 1000000},
        {"every circle read, the input not ended", CIRCLES, 4000000},
    };
}

struct InterruptCase {
    int signal_number;
    bool old_file;
};

TEST(Interrupts, DestinationIsIntactAtEveryPoint) {
    const std::string drawing = circle_drawing(CIRCLES);
    const std::size_t header = std::string("<svg>\n").size();
    std::vector<InterruptCase> cases;
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
        for (const bool old_file : {true, false}) {
            cases.push_back({signal_number, old_file});
        }
    }
    for (const InterruptPoint& point : interrupt_points()) {
        for (const InterruptCase& row : cases) {
            SCOPED_TRACE(point.name + ", signal " + std::to_string(row.signal_number) +
                         (row.old_file ? ", old file" : ", no old file"));
            const ScratchDirectory scratch;
            if (row.old_file) {
                write_file(scratch.file("positions.tsp"), OLD_CONTENT);
            }
            StartedProgram program(scratch.path(), {"-"});
            ASSERT_TRUE(
                program.feed(drawing.substr(0, header + point.circles_fed * CIRCLE_LINE.size())));
            ASSERT_TRUE(wait_until(
                [&] { return temporary_file_size(scratch.path()) >= point.temporary_size; }));
            program.send_signal(row.signal_number);
            const ProgramResult result = program.wait();
            EXPECT_EQ(result.signal_number, row.signal_number);
            EXPECT_EQ(result.error_output, "");
            EXPECT_EQ(read_file(scratch.file("positions.tsp")), row.old_file ? OLD_CONTENT : "");
            EXPECT_EQ(file_exists(scratch.file("positions.tsp")), row.old_file);
            // Only SIGKILL, which cannot be caught, leaves the temporary file.
            EXPECT_EQ(temporary_files(scratch.path()).size(),
                      row.signal_number == SIGKILL ? 1U : 0U);
            for (const std::string& name : temporary_files(scratch.path())) {
                EXPECT_EQ(name.size(), std::string(".positions.tsp.XXXXXX").size()) << name;
            }
        }
    }
}

// The same run, not interrupted, replaces the old file with the complete one.
TEST(Interrupts, RunFedToItsEndReplacesTheOldFile) {
    const ScratchDirectory scratch;
    write_file(scratch.file("positions.tsp"), OLD_CONTENT);
    StartedProgram program(scratch.path(), {"-"});
    ASSERT_TRUE(program.feed(circle_drawing(CIRCLES)));
    const ProgramResult result = program.wait();
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.error_output, "");
    const std::string positions = read_file(scratch.file("positions.tsp"));
    EXPECT_TRUE(positions.ends_with("200000   1.000  -2.000\r\nEOF"));
    EXPECT_EQ(directory_names(scratch.path()), std::vector<std::string>{"positions.tsp"});
}

// A directory, with a small file system of its own mounted on it if asked
// (as root only), for the test's lifetime.
class SmallFileSystem {
  public:
    SmallFileSystem(const std::string& path, bool mount) : path_(path) {
        std::filesystem::create_directory(path_);
        mounted_ = mount && ::mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallFileSystem() {
        if (mounted_) {
            ::umount(path_.c_str());
        }
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    [[nodiscard]] bool mounted() const {
        return mounted_;
    }

  private:
    std::string path_;
    bool mounted_ = false;
};

const std::string WRITE_FAILED_END = " end of programm :  tsp file could not be written (";

// A disk that fills up, and a file size limit, through a link to a regular
// file: the new file goes beside the target and fails; the target keeps its
// old content and the link stays a link.
TEST(FullDisk, ThroughALinkTheTargetAndTheLinkAreKept) {
    struct FullCase {
        std::string name;
        bool small_file_system;
        std::string reason;
    };
    const std::vector<FullCase> cases = {
        {"a file size limit", false, "File too large"},
        // Last: where no file system can be mounted, the test stops here.
        {"a small file system", true, "No space left on device"},
    };
    for (const FullCase& row : cases) {
        SCOPED_TRACE(row.name);
        const ScratchDirectory scratch;
        const std::string target_directory = scratch.file("disk");
        const SmallFileSystem small(target_directory, row.small_file_system);
        if (row.small_file_system && !small.mounted()) {
            GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
        }
        write_file(target_directory + "/positions.tsp", OLD_CONTENT);
        std::filesystem::create_symlink("disk/positions.tsp", scratch.file("positions.tsp"));
        write_file(scratch.file("drawing.svg"), circle_drawing(20000));
        RunOptions options;
        if (!row.small_file_system) {
            options.file_size_limit = 100000;
        }
        const ProgramResult result = run_dravik(scratch.path(), {"drawing.svg"}, options);
        EXPECT_EQ(result.exit_status, 1);
        EXPECT_EQ(result.error_output, "dravik: cannot write '" +
                                           shown_path(scratch.path(), "positions.tsp") +
                                           "': " + row.reason + "\n");
        EXPECT_TRUE(result.output.ends_with(WRITE_FAILED_END + row.reason + ")...\n\n\n\n\n"));
        EXPECT_TRUE(is_link(scratch.file("positions.tsp")));
        EXPECT_EQ(read_file(target_directory + "/positions.tsp"), OLD_CONTENT);
        EXPECT_EQ(directory_names(target_directory), std::vector<std::string>{"positions.tsp"});
    }
}

// The new file keeps the old one's mode; a new one gets 0666 less the umask.
TEST(Modes, NewFileTakesTheOldModeOrTheUmasks) {
    const ScratchDirectory scratch;
    write_file(scratch.file("drawing.svg"), circle_drawing(3));
    const mode_t mask = ::umask(022);
    EXPECT_EQ(run_dravik(scratch.path(), {"drawing.svg"}).exit_status, 0);
    struct stat status {};
    ASSERT_EQ(::stat(scratch.file("positions.tsp").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644U);
    ASSERT_EQ(::chmod(scratch.file("positions.tsp").c_str(), 0604), 0);
    EXPECT_EQ(run_dravik(scratch.path(), {"drawing.svg"}).exit_status, 0);
    ASSERT_EQ(::stat(scratch.file("positions.tsp").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0604U);
    ::umask(mask);
}

// A hard link to the old file keeps the old content: the name gets a new file.
TEST(Modes, HardLinkKeepsTheOldContent) {
    const ScratchDirectory scratch;
    write_file(scratch.file("positions.tsp"), OLD_CONTENT);
    ASSERT_EQ(::link(scratch.file("positions.tsp").c_str(), scratch.file("copy.tsp").c_str()), 0);
    write_file(scratch.file("drawing.svg"), circle_drawing(3));
    EXPECT_EQ(run_dravik(scratch.path(), {"drawing.svg"}).exit_status, 0);
    EXPECT_EQ(read_file(scratch.file("copy.tsp")), OLD_CONTENT);
    EXPECT_NE(read_file(scratch.file("positions.tsp")), OLD_CONTENT);
}

// Failures of an ordinary user (nobody), each with its line on standard
// error and the old file, if any, as it was.
TEST(Permissions, OrdinaryUserFailuresSayWhy) {
    if (!can_run_as_other_user()) {
        GTEST_SKIP() << "needs root to run the program as nobody";
    }
    // The build tree may be out of that user's reach.
    const CopyForOtherUser program;
    if (program.path().empty()) {
        GTEST_SKIP() << program.problem();
    }
    struct PermissionCase {
        std::string name;
        mode_t directory_mode;
        mode_t drawing_mode;
        mode_t old_file_mode;  // 0: no old positions.tsp
        std::string error_output;
        std::string console_end;
    };
    const std::string drawing_denied = "dravik: cannot open 'drawing.svg': Permission denied\n";
    const std::string not_created = "': Permission denied\n";
    const std::vector<PermissionCase> cases = {
        {"a drawing without read permission", 0777, 0600, 0, drawing_denied,
         " file drawing.svg not valid...\n end of programm :  input not valid...\n"},
        {"a folder without write permission", 0755, 0644, 0, not_created,
         " end of programm : tsp file could no be opened...\n"},
        {"a folder without write permission, the old file writable", 0755, 0644, 0666, not_created,
         " end of programm : tsp file could no be opened...\n"},
        {"an old file without write permission", 0777, 0644, 0644, not_created,
         " end of programm : tsp file could no be opened...\n"},
    };
    for (const PermissionCase& row : cases) {
        SCOPED_TRACE(row.name);
        const ScratchDirectory scratch;
        write_file(scratch.file("drawing.svg"), circle_drawing(3));
        ASSERT_EQ(::chmod(scratch.file("drawing.svg").c_str(), row.drawing_mode), 0);
        if (row.old_file_mode != 0) {
            write_file(scratch.file("positions.tsp"), OLD_CONTENT);
            ASSERT_EQ(::chmod(scratch.file("positions.tsp").c_str(), row.old_file_mode), 0);
        }
        ASSERT_EQ(::chmod(scratch.path().c_str(), row.directory_mode), 0);
        const std::vector<std::string> names_before = directory_names(scratch.path());
        RunOptions options;
        options.as_other_user = true;
        options.binary = program.path();
        const ProgramResult result = run_dravik(scratch.path(), {"drawing.svg"}, options);
        EXPECT_EQ(result.exit_status, 1);
        const std::string expected_error = row.error_output == not_created
                                               ? "dravik: cannot create '" +
                                                     shown_path(scratch.path(), "positions.tsp") +
                                                     not_created
                                               : row.error_output;
        EXPECT_EQ(result.error_output, expected_error);
        EXPECT_TRUE(result.output.ends_with(row.console_end + "\n\n\n\n")) << result.output;
        EXPECT_EQ(directory_names(scratch.path()), names_before);
        if (row.old_file_mode != 0) {
            EXPECT_EQ(read_file(scratch.file("positions.tsp")), OLD_CONTENT);
        }
    }
}

}  // namespace
