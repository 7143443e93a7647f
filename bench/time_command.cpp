// Runs a command once, its standard input from /dev/null and its standard
// output into a file, and prints the wall-clock seconds it took, its peak
// resident memory in KiB and the processor seconds it used (user and
// system), as "SECONDS KIB CPU_SECONDS". A command that fails to start or
// ends with a status other than 0 is reported and makes this tool fail.
//
//     time_command OUTPUT_FILE COMMAND [ARGUMENT...]

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <ctime>

namespace {

constexpr int EXIT_NOT_STARTED = 127;

// Seconds on the monotonic clock.
double monotonic_seconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// In the child: takes the opened input and output as its standard ones and
// runs the command. Never returns.
[[noreturn]] void run_child(int input, int output, char** command) {
    if (::dup2(input, STDIN_FILENO) < 0 || ::dup2(output, STDOUT_FILENO) < 0) {
        std::perror("dup2");
        ::_exit(EXIT_NOT_STARTED);
    }
    ::close(input);
    ::close(output);
    ::execvp(command[0], command);
    std::perror(command[0]);
    ::_exit(EXIT_NOT_STARTED);
}

// Seconds in a time value.
double seconds_of(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

// Waits for the child; gives its status and resource use.
bool wait_for_child(pid_t child, int& status, rusage& usage) {
    for (;;) {
        const pid_t waited = ::wait4(child, &status, 0, &usage);
        if (waited == child) {
            return true;
        }
        if (waited < 0 && errno != EINTR) {
            return false;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: time_command OUTPUT_FILE COMMAND [ARGUMENT...]\n", stderr);
        return 2;
    }
    // Opened before the clock starts: emptying the file of an earlier run is
    // no part of the command's time.
    const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int output = ::open(argv[1], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (input < 0 || output < 0) {
        std::perror(argv[1]);
        return 1;
    }
    const double start = monotonic_seconds();
    const pid_t child = ::fork();
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    if (child == 0) {
        run_child(input, output, argv + 2);
    }
    int status = 0;
    rusage usage{};
    if (!wait_for_child(child, status, usage)) {
        std::perror("wait4");
        return 1;
    }
    const double seconds = monotonic_seconds() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "time_command: %s did not succeed (status %d)\n", argv[2], status);
        return 1;
    }
    std::printf("%.6f %ld %.6f\n", seconds, usage.ru_maxrss,
                seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime));
    return 0;
}
