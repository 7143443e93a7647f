// The line reader asked for helper threads where not one can be started:
// it reads the drawing on the calling thread instead, and the console and
// the position file get the bytes of a run on one thread.

#include "support/in_memory_conversion.h"
#include "support/memory_io.h"

#include <grp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>

namespace {

// What the child process reports in the first byte of its message.
constexpr char CONVERTED = 'c';        // the conversion follows
constexpr char THREADS_START = 't';    // a thread started in spite of the limit
constexpr char PRIVILEGES_KEPT = 'p';  // root could not become the ordinary user
constexpr char LIMIT_NOT_SET = 'l';    // RLIMIT_NPROC could not be lowered

constexpr uid_t ORDINARY_USER = 65534;
constexpr gid_t ORDINARY_GROUP = 65534;

// Writes all of `bytes` to the descriptor.
void write_all(int descriptor, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t done = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done <= 0) {
            return;
        }
        written += static_cast<std::size_t>(done);
    }
}

// The conversion's result (its counts for the hint too), console and
// position file as one message.
std::string message_of(const ConversionOutput& output) {
    std::ostringstream message;
    message << CONVERTED << static_cast<int>(output.result.status) << ' '
            << output.result.position_count << ' ' << output.result.unknown_count << ' '
            << output.result.cut_count << ' ';
    const LineHintCounts& hints = output.result.line_hints;
    message << hints.transformed << ' ' << hints.grouped << ' ' << hints.with_units << ' '
            << hints.several << ' ' << hints.unknown_elements << ' ' << (output.committed ? 1 : 0)
            << ' ' << output.console.size() << ' ' << output.positions.size() << '\n'
            << output.console << output.positions;
    return message.str();
}

bool read_message(const std::string& message, ConversionOutput& output) {
    std::istringstream in(message.substr(1));
    int status = 0;
    int committed = 0;
    std::size_t console_size = 0;
    std::size_t positions_size = 0;
    LineHintCounts& hints = output.result.line_hints;
    in >> status >> output.result.position_count >> output.result.unknown_count >>
        output.result.cut_count >> hints.transformed >> hints.grouped >> hints.with_units >>
        hints.several >> hints.unknown_elements >> committed >> console_size >> positions_size;
    if (!in || in.get() != '\n') {
        return false;
    }
    const auto start = static_cast<std::size_t>(in.tellg()) + 1;
    if (message.size() != start + console_size + positions_size) {
        return false;
    }
    output.result.status = static_cast<ConversionStatus>(status);
    output.committed = committed != 0;
    output.console = message.substr(start, console_size);
    output.positions = message.substr(start + console_size);
    return true;
}

// In the child: takes away the right to start threads (an ordinary user
// whose process limit is 0; root is exempt from it), checks that a thread
// indeed cannot start, converts with helper threads asked for, and sends
// the outcome.
[[noreturn]] void convert_without_threads(int to_parent, const std::string& drawing,
                                          const Chunking& chunking, LineThreads threads) {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(ORDINARY_GROUP) != 0 ||
                             ::setuid(ORDINARY_USER) != 0)) {
        write_all(to_parent, std::string(1, PRIVILEGES_KEPT));
        ::_exit(0);
    }
    const rlimit no_processes{0, 0};
    if (::setrlimit(RLIMIT_NPROC, &no_processes) != 0) {
        write_all(to_parent, std::string(1, LIMIT_NOT_SET));
        ::_exit(0);
    }
    try {
        std::thread([] {}).join();
        write_all(to_parent, std::string(1, THREADS_START));
        ::_exit(0);
    } catch (const std::system_error&) {
    }
    write_all(to_parent, message_of(convert_in_memory(drawing, chunking, "drawing.svg",
                                                      DrawingReader::LINES, threads)));
    ::_exit(0);
}

// Reads the child's message until it closes the pipe, for at most a minute.
bool read_until_closed(int from_child, std::string& message) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    char buffer[65536];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            give_up - std::chrono::steady_clock::now());
        pollfd pipe{from_child, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&pipe, 1, static_cast<int>(left.count())) == 0) {
            return false;
        }
        const ssize_t got = ::read(from_child, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return got == 0;
        }
        message.append(buffer, static_cast<std::size_t>(got));
    }
}

std::string circle_lines(std::size_t size) {
    std::string lines;
    while (lines.size() < size) {
        lines += "<circle cx=\"" + std::to_string(lines.size() % 997) + ".5\" cy=\"2\" r=\"3\"/>\n";
        lines += "<circle cx=\"" + std::to_string(lines.size() % 89) + "\"/>\n";
    }
    return lines;
}

TEST(NoHelperThread, TheCallingThreadReadsAsOnOneThread) {
    const std::string drawing = circle_lines(20'000);
    const Chunking chunking = random_chunking(drawing.size(), 17, 300);
    const ConversionOutput one_thread = convert_in_memory(drawing, chunking);
    ASSERT_EQ(one_thread.result.status, ConversionStatus::CONVERTED);

    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipe[0]);
        convert_without_threads(pipe[1], drawing, chunking, {3, 100});
    }
    ::close(pipe[1]);
    std::string message;
    const bool closed = read_until_closed(pipe[0], message);
    ::close(pipe[0]);
    if (!closed) {
        ::kill(child, SIGKILL);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ASSERT_TRUE(closed) << "the child did not finish within a minute";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    ASSERT_FALSE(message.empty());
    switch (message[0]) {
        case PRIVILEGES_KEPT:
            GTEST_SKIP() << "root could not become user " << ORDINARY_USER
                         << ", so the process limit would not hold";
        case LIMIT_NOT_SET:
            GTEST_SKIP() << "RLIMIT_NPROC could not be set to 0";
        case THREADS_START:
            GTEST_SKIP() << "a thread still starts with RLIMIT_NPROC at 0 here";
        default:
            break;
    }
    ConversionOutput without_threads;
    ASSERT_TRUE(message[0] == CONVERTED && read_message(message, without_threads))
        << "unreadable message from the child: " << message.substr(0, 100);
    EXPECT_EQ(describe_difference(one_thread, without_threads), "");
}

}  // namespace
