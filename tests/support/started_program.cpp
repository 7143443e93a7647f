/*
 * Starts the program through fork and execve with a pipe as its input and files as its outputs,
 * and follows it until it is reaped. The status is collected once, by has_ended or by wait, and
 * ended_ keeps the process id from being waited for again. Feeding comes before close_input or
 * wait, since both end the input.
 */
#include "support/started_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

StartedProgram::StartedProgram(const std::string& directory,
                               const std::vector<std::string>& arguments,
                               const std::vector<std::string>& environment) {
    int input_pipe[2];
    // Close-on-exec keeps the program from inheriting the pipe's write end, which would hold its
    // own input open for good. The copy that dup2 makes lacks the flag and survives.
    if (::pipe2(input_pipe, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const std::string binary = dravik_binary();
    const std::string output_path = outputs_.file("output");
    const std::string error_path = outputs_.file("error");
    // The argument and environment arrays are built before the fork, so that the child has no
    // memory to allocate.
    std::vector<char*> argv = program_arguments(binary, arguments);
    std::vector<std::string> environment_texts;
    std::vector<char*> envp = program_environment(environment, environment_texts);
    // Writing to a program that has gone then fails in feed instead of ending the test process.
    // The setting holds for the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    child_ = ::fork();
    if (child_ < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child_ == 0) {
        // An ignored signal stays ignored across execve, so the default is restored for the
        // program.
        std::signal(SIGPIPE, SIG_DFL);
        ::dup2(input_pipe[0], STDIN_FILENO);
        // Opened before the chdir, so that a relative path still means the test's directory.
        const int output = ::open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int error = ::open(error_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(error, STDERR_FILENO);
        if (::chdir(directory.c_str()) != 0) {
            ::_exit(127);
        }
        ::execve(binary.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(input_pipe[0]);
    input_ = input_pipe[1];
}

StartedProgram::~StartedProgram() {
    if (child_ > 0) {
        // Once reaped, the process id may belong to another process, so no signal is sent.
        if (!ended_) {
            ::kill(child_, SIGKILL);
        }
        wait();
    }
}

bool StartedProgram::enlarge_input(std::size_t capacity) {
    const int size = ::fcntl(input_, F_SETPIPE_SZ, static_cast<int>(capacity));
    // The system may round the size up, hence the comparison with what it reports.
    return size >= 0 && static_cast<std::size_t>(size) >= capacity;
}

bool StartedProgram::feed(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(input_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A write may take only part of the bytes; the rest goes in the next round.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void StartedProgram::close_input() {
    if (input_ >= 0) {
        ::close(input_);
        input_ = -1;
    }
}

void StartedProgram::send_signal(int signal_number) const {
    ::kill(child_, signal_number);
}

bool StartedProgram::has_ended() {
    if (!ended_ && ::waitpid(child_, &status_, WNOHANG) == child_) {
        ended_ = true;
    }
    return ended_;
}

ProgramResult StartedProgram::wait() {
    // A program that reads to the end of its input would otherwise never finish, and both sides
    // would wait for each other.
    close_input();
    ProgramResult result;
    while (!ended_ && ::waitpid(child_, &status_, 0) < 0 && errno == EINTR) {
    }
    ended_ = true;
    child_ = -1;
    if (WIFEXITED(status_)) {
        result.exit_status = WEXITSTATUS(status_);
    } else if (WIFSIGNALED(status_)) {
        result.signal_number = WTERMSIG(status_);
    }
    result.output = read_file(outputs_.file("output"));
    result.error_output = read_file(outputs_.file("error"));
    return result;
}

bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    // The condition is tested before the clock, so it gets at least one try whatever the bound.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
