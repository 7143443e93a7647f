/*
 * Starts the program under test as a child process, gathers its two output streams, exit state and
 * peak memory, and supplies the directories and files such tests need. run_dravik makes the pipes
 * and the argument and environment arrays, forks, sets up the child's descriptors, limits and
 * user, lets drain_pipes move the bytes until both outputs end, and only then waits for the child.
 * ScratchDirectory owns a temporary directory for its lifetime; CopyForOtherUser builds on it and
 * tries its copy through run_dravik. A failed pipe or fork is thrown, while a child that cannot
 * switch user, change directory or start the program exits with 126 or 127.
 */
#include "support/program_run.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

std::vector<char*> program_arguments(const std::string& binary,
                                     const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    // The casts only satisfy execve's parameter type.
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    return argv;
}

std::string dravik_binary() {
    return DRAVIK_BINARY;
}

std::vector<char*> program_environment(const std::vector<std::string>& entries,
                                       std::vector<std::string>& environment) {
    environment.clear();
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text = *entry;
        const bool replaced = std::any_of(entries.begin(), entries.end(), [&](const auto& added) {
            // Names are compared with their '=' included, so an added "HOME=/x" replaces
            // "HOME=/root" but leaves "HOMEPAGE=y" alone.
            return added.substr(0, added.find('=') + 1) == text.substr(0, text.find('=') + 1);
        });
        if (!replaced) {
            environment.emplace_back(text);
        }
    }
    environment.insert(environment.end(), entries.begin(), entries.end());
    // Pointers are taken only once `environment` has its final size, since a later insertion could
    // move the strings.
    std::vector<char*> pointers;
    for (std::string& entry : environment) {
        pointers.push_back(entry.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

namespace {

// Writes as much of the input as the pipe takes now; closes the pipe when
// all is written or the reader has gone.
void feed_input(pollfd& input_pipe, std::string_view& input) {
    const ssize_t written = ::write(input_pipe.fd, input.data(), input.size());
    if (written > 0) {
        input.remove_prefix(static_cast<std::size_t>(written));
    }
    // Closing the pipe after the last byte is what lets the child see the end of its input. EAGAIN
    // means the pipe is full and EINTR that a signal came; both leave the rest for the next poll.
    if (input.empty() || (written < 0 && errno != EINTR && errno != EAGAIN)) {
        ::close(input_pipe.fd);
        input_pipe.fd = -1;
    }
}

// How long poll may wait before the deadline, in milliseconds (at least 0).
int milliseconds_until(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // A deadline already past gives 0, because a negative timeout would make poll wait without
    // end.
    return static_cast<int>(std::max<std::int64_t>(left.count(), 0));
}

// Reads both output pipes until the child has closed them, feeding the
// input pipe (if any) meanwhile. Standard output's reader goes away after
// `output_limit` bytes, if given. A child that still holds its pipes at
// PROGRAM_TIME_BOUND is killed.
void drain_pipes(pid_t child, int output_pipe, int error_pipe, int input_pipe,
                 std::string_view input, std::optional<std::size_t> output_limit,
                 ProgramResult& result) {
    pollfd pipes[3] = {{output_pipe, POLLIN, 0}, {error_pipe, POLLIN, 0}, {input_pipe, POLLOUT, 0}};
    // With nothing to send, the pipe is closed at once so that the child reads end of file; poll
    // skips entries whose descriptor is negative.
    if (input_pipe >= 0 && input.empty()) {
        ::close(input_pipe);
        pipes[2].fd = -1;
    }
    std::string* sinks[2] = {&result.output, &result.error_output};
    int open_pipes = 2;
    char buffer[65536];
    const auto deadline = std::chrono::steady_clock::now() + PROGRAM_TIME_BOUND;
    bool killed = false;
    while (open_pipes > 0) {
        // After the kill there is no timeout any more: the loop goes on reading what the pipes
        // still hold until both report their end.
        const int ready = ::poll(pipes, 3, killed ? -1 : milliseconds_until(deadline));
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error("poll failed");
        }
        if (ready == 0) {
            ::kill(child, SIGKILL);
            killed = true;
            continue;
        }
        if (pipes[2].fd >= 0 && pipes[2].revents != 0) {
            feed_input(pipes[2], input);
        }
        for (int index = 0; index < 2; ++index) {
            if (pipes[index].fd < 0 || pipes[index].revents == 0) {
                continue;
            }
            const ssize_t got = ::read(pipes[index].fd, buffer, sizeof buffer);
            if (got > 0) {
                sinks[index]->append(buffer, static_cast<std::size_t>(got));
            }
            // The limit is checked after a whole read of up to 65536 bytes has been kept, so with
            // a limit of 10 the collected output can be longer than 10 bytes.
            const bool reader_leaves =
                index == 0 && output_limit && result.output.size() >= *output_limit;
            // A read of 0 is the end of a pipe. A pseudo-terminal on Linux reports its end as the
            // error EIO instead, so any error but EINTR counts as the end too.
            if (got == 0 || (got < 0 && errno != EINTR) || reader_leaves) {
                ::close(pipes[index].fd);
                pipes[index].fd = -1;
                --open_pipes;
            }
        }
    }
}

// Opens a pseudo-terminal; gives its controlling side and the name of the
// side the program writes to.
int open_terminal(std::string& terminal_name) {
    // O_NOCTTY keeps the terminal from becoming the controlling one of the test process, and
    // O_CLOEXEC keeps the controlling side out of the program. The other side can be opened only
    // after grantpt and unlockpt.
    const int controller = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (controller < 0 || ::grantpt(controller) != 0 || ::unlockpt(controller) != 0) {
        throw std::runtime_error("no pseudo-terminal");
    }
    terminal_name = ::ptsname(controller);
    return controller;
}

}  // namespace

ProgramResult run_dravik(const std::string& directory, const std::vector<std::string>& arguments,
                         const RunOptions& options) {
    int output_pipe[2];
    int error_pipe[2];
    // dup2 clears the close-on-exec flag on the copies it makes, so the program keeps just its
    // standard descriptors. If it inherited the writing end of its own input pipe, it would never
    // see the input end.
    if (::pipe2(output_pipe, O_CLOEXEC) != 0 || ::pipe2(error_pipe, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    int input_pipe[2] = {-1, -1};
    if (options.input_from_pipe && ::pipe2(input_pipe, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    std::string terminal_name;
    if (options.output_to_terminal) {
        // The controlling side takes the place of the output pipe's reading end.
        ::close(output_pipe[0]);
        output_pipe[0] = open_terminal(terminal_name);
    }
    // This local keeps the path alive for `argv`, which points into it. All the arrays are built
    // before the fork, so the child has no need to allocate memory.
    const std::string binary = options.binary.empty() ? dravik_binary() : options.binary;
    std::vector<char*> argv = program_arguments(binary, arguments);
    std::vector<std::string> environment;
    std::vector<char*> envp = program_environment(options.environment, environment);

    // A program that ends before it has read all its input must not end
    // the test with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child == 0) {
        // An ignored signal stays ignored across execve, so the default is restored for the
        // program to meet a closed pipe as it would outside the tests.
        std::signal(SIGPIPE, SIG_DFL);
        const int input = options.input_from_pipe
                              ? input_pipe[0]
                              : ::open("/dev/null", options.input_write_only ? O_WRONLY : O_RDONLY);
        ::dup2(input, STDIN_FILENO);
        // When several output options are set, the first that holds wins: terminal, closed, file,
        // then the pipe. setsid comes before the open because only a session leader without a
        // controlling terminal can gain one.
        if (options.output_to_terminal) {
            ::setsid();
            const int terminal = ::open(terminal_name.c_str(), O_RDWR);
            ::dup2(terminal, STDOUT_FILENO);
            // No line-end translation: collect the bytes as the program wrote them.
            termios settings{};
            ::tcgetattr(STDOUT_FILENO, &settings);
            ::cfmakeraw(&settings);
            ::tcsetattr(STDOUT_FILENO, TCSANOW, &settings);
        } else if (options.output_closed) {
            ::close(STDOUT_FILENO);
        } else if (!options.output_file.empty()) {
            // This open comes before the change of user and directory, so it uses the test's own
            // rights, and a relative path starts from the test's working directory.
            const int file =
                ::open(options.output_file.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
            ::dup2(file, STDOUT_FILENO);
        } else {
            ::dup2(output_pipe[1], STDOUT_FILENO);
        }
        ::dup2(error_pipe[1], STDERR_FILENO);
        if (options.error_closed) {
            ::close(STDERR_FILENO);
        }
        // The standard descriptors are closed after the opens above; a descriptor 0 freed earlier
        // would be handed out by the next open.
        if (options.input_closed) {
            ::close(STDIN_FILENO);
        }
        if (options.file_size_limit != RLIM_INFINITY) {
            const rlimit limit{options.file_size_limit, options.file_size_limit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // SIGXFSZ keeps its default action, which ends the process: the
            // program must ignore it itself for the write to fail instead.
            std::signal(SIGXFSZ, SIG_DFL);
        }
        // The order matters: setgroups and setgid need the root rights that setuid gives up.
        if (options.as_other_user &&
            (::setgroups(0, nullptr) != 0 || ::setgid(options.group) != 0 ||
             ::setuid(options.user) != 0)) {
            ::_exit(126);
        }
        // This runs as the final user, who must therefore be able to enter the directory. A
        // relative program path is then looked up from here.
        if (::chdir(directory.c_str()) != 0) {
            ::_exit(127);
        }
        ::execve(binary.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(output_pipe[1]);
    ::close(error_pipe[1]);
    // With the parent's copy of the reading end gone, a write fails once the child stops reading.
    // The writing end must not block: a large input could otherwise hold the parent in write while
    // the child waits for its full output pipe to be emptied.
    if (input_pipe[0] >= 0) {
        ::close(input_pipe[0]);
        ::fcntl(input_pipe[1], F_SETFL, O_NONBLOCK);
    }
    if (options.output_reader_gone) {
        ::close(output_pipe[0]);
        // Reading /dev/null gives 0 bytes, so drain_pipes finds this output finished at its first
        // read.
        output_pipe[0] = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
    ProgramResult result;
    // Draining must come before the wait: a child that fills a pipe nobody reads would never end.
    drain_pipes(child, output_pipe[0], error_pipe[0], input_pipe[1], options.input,
                options.output_reader_leaves_after, result);
    int status = 0;
    rusage usage{};
    while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    // Linux gives ru_maxrss in kibibytes, which is the unit of the field.
    result.peak_memory_kib = usage.ru_maxrss;
    if (WIFEXITED(status)) {
        result.exit_status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal_number = WTERMSIG(status);
    }
    return result;
}

bool can_run_as_other_user() {
    return ::geteuid() == 0;
}

ScratchDirectory::ScratchDirectory() {
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp replaces the six X's in place, so `pattern` then
    // holds the name of the directory it made.
    std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/dravik-test-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    // Errors go into this object and are dropped, since a destructor must not throw.
    std::error_code ignored;
    // Give back any write right a test took away before removing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDirectory::file(std::string_view name) const {
    return path_ + "/" + std::string(name);
}

CopyForOtherUser::CopyForOtherUser(const RunOptions& other_user) {
    namespace fs = std::filesystem;
    const std::string copy = directory_.file("dravik");
    const fs::perms everyone_runs = fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec;
    // Each step runs only if those before it succeeded, so the message carries the first error.
    std::error_code error;
    fs::copy_file(dravik_binary(), copy, error);
    if (!error) {
        fs::permissions(copy, everyone_runs, error);
    }
    if (!error) {
        // mkdtemp makes the directory with mode 0700, which would keep the other user out.
        fs::permissions(directory_.path(), everyone_runs, error);
    }
    if (error) {
        problem_ = "cannot copy dravik to " + copy + ": " + error.message();
        return;
    }
    // The trial run keeps the caller's user, group and other options, and replaces only the switch
    // of user and the program path.
    RunOptions options = other_user;
    options.as_other_user = true;
    options.binary = copy;
    const ProgramResult result = run_dravik(directory_.path(), {"-V"}, options);
    // This also catches a run ended by a signal, whose exit_status stays -1. `path_` is set only
    // past this point, so it is empty whenever `problem_` is filled.
    if (result.exit_status != 0) {
        problem_ = "user " + std::to_string(options.user) + " cannot run a copy of dravik in " +
                   directory_.path() + " (exit status " + std::to_string(result.exit_status) + ")";
        return;
    }
    path_ = copy;
}

std::vector<std::string> directory_names(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives entries in no fixed order; sorting lets tests compare the result
    // with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

std::string read_file(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

bool file_exists(const std::string& path) {
    struct stat status {};
    // lstat looks at a link itself and not at its target.
    return ::lstat(path.c_str(), &status) == 0;
}

void write_file(const std::string& path, std::string_view bytes) {
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state, the write then does nothing, and this
    // check reports both cases.
    if (!stream) {
        throw std::runtime_error("cannot write " + path);
    }
}
