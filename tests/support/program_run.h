#pragma once

#include <sys/resource.h>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Runs the built dravik program in a scratch directory and collects what it
// printed, for the end-to-end tests.

struct ProgramResult {
    int exit_status = -1;      // exit status, or -1 if it did not exit normally
    int signal_number = 0;     // the signal that ended it, if any
    std::string output;        // everything written to standard output
    std::string error_output;  // everything written to standard error
    long peak_memory_kib = 0;  // the most resident memory the program held
};

struct RunOptions {
    // A limit on the size of files the program writes (RLIMIT_FSIZE). The
    // program ignores SIGXFSZ, so writes past the limit fail with EFBIG.
    rlim_t file_size_limit = RLIM_INFINITY;
    // Standard output is a pipe whose reader has gone before the first write.
    bool output_reader_gone = false;
    // Standard output is a pipe whose reader goes away once it has read at
    // least this many bytes.
    std::optional<std::size_t> output_reader_leaves_after;
    // Standard output is this file, opened for appending (and made if it
    // does not exist); nothing is collected from it.
    std::string output_file;
    // Standard output is a pseudo-terminal; what reaches it is collected.
    bool output_to_terminal = false;
    // The program starts with standard output closed.
    bool output_closed = false;
    // The program starts with standard error closed; nothing it writes
    // there is collected.
    bool error_closed = false;
    // Standard input is a pipe that carries these bytes and then ends
    // (otherwise it is /dev/null).
    bool input_from_pipe = false;
    std::string input;
    // Entries "NAME=value" added to the program's environment.
    std::vector<std::string> environment;
    // Standard input is /dev/null opened for writing only, so that every
    // read from it fails with EBADF.
    bool input_write_only = false;
    // The program starts with standard input closed.
    bool input_closed = false;
    // The program runs as this user and group, with no supplementary
    // groups (only when the test runs as root; see can_run_as_other_user).
    bool as_other_user = false;
    uid_t user = 65534;
    gid_t group = 65534;
    // The program to run, when not the built one (dravik_binary()): a copy
    // that the other user can reach (see CopyForOtherUser).
    std::string binary;
};

// True when the tests may run the program as another user (they run as root).
bool can_run_as_other_user();

// Path of the dravik binary under test.
std::string dravik_binary();

// The argument vector for execv: the binary, the arguments and a null
// pointer; it points into the strings given, which must outlive it.
std::vector<char*> program_arguments(const std::string& binary,
                                     const std::vector<std::string>& arguments);

// The longest a test lets the program run before it ends it with SIGKILL,
// so that a program that hangs fails its test instead of holding it.
constexpr std::chrono::minutes PROGRAM_TIME_BOUND{5};

// The environment of this process with the entries "NAME=value" added (a
// name given replaces the one there), in the form execve takes: the
// pointers point into `environment`, which holds the texts.
std::vector<char*> program_environment(const std::vector<std::string>& entries,
                                       std::vector<std::string>& environment);

// Runs dravik with the arguments (not including the program name) in the
// directory, with standard input from /dev/null or a pipe and both outputs
// captured. A run that takes longer than PROGRAM_TIME_BOUND is killed.
ProgramResult run_dravik(const std::string& directory, const std::vector<std::string>& arguments,
                         const RunOptions& options = {});

// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes.
class ScratchDirectory {
  public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::string& path() const {
        return path_;
    }
    // Path of a file inside the directory.
    std::string file(std::string_view name) const;

  private:
    std::string path_;
};

// A copy of the built program that the other user of RunOptions can run,
// for a build tree that user cannot reach (a clone in root's home folder,
// mode 0700, say): in a scratch directory of its own that everyone may
// enter, the copy executable by everyone. Its path is empty, and problem()
// says why, when that user cannot run the copy either (a temporary
// directory out of their reach, or one where nothing may be executed).
class CopyForOtherUser {
  public:
    explicit CopyForOtherUser(const RunOptions& other_user = {});

    const std::string& path() const {
        return path_;
    }
    const std::string& problem() const {
        return problem_;
    }

  private:
    ScratchDirectory directory_;
    std::string path_;
    std::string problem_;
};

// Whole content of a file (empty if it cannot be read); whether a path exists
// (a dangling link counts); a file written with exactly these bytes.
std::string read_file(const std::string& path);
// The names in a directory, sorted.
std::vector<std::string> directory_names(const std::string& directory);
bool file_exists(const std::string& path);
void write_file(const std::string& path, std::string_view bytes);
