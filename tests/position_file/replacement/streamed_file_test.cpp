#include "position_file/replacement/streamed_file.h"
#include "position_file/tsplib/dimension_field.h"
#include "support/memory_io.h"
#include "support/program_run.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// $TMPDIR set to a directory of the test's for the test's lifetime, and
// restored afterwards.
class TemporaryDirectorySetting {
  public:
    explicit TemporaryDirectorySetting(const std::string& directory) {
        const char* const previous = std::getenv("TMPDIR");
        had_previous_ = previous != nullptr;
        previous_ = had_previous_ ? previous : "";
        ::setenv("TMPDIR", directory.c_str(), 1);
    }
    ~TemporaryDirectorySetting() {
        if (had_previous_) {
            ::setenv("TMPDIR", previous_.c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }
    TemporaryDirectorySetting(const TemporaryDirectorySetting&) = delete;
    TemporaryDirectorySetting& operator=(const TemporaryDirectorySetting&) = delete;

  private:
    bool had_previous_ = false;
    std::string previous_;
};

// A pipe whose reading end a thread of its own drains to the end. The
// thread reads for at most a minute and then closes its end, so that a
// writer that would wait for ever fails instead.
class DrainedPipe {
  public:
    explicit DrainedPipe(int writing_flags = 0) {
        EXPECT_EQ(::pipe2(ends_, O_CLOEXEC), 0);
        ::fcntl(ends_[1], F_SETFL, writing_flags);
        reader_ = std::thread([this] { drain(); });
    }
    ~DrainedPipe() {
        finish();
    }
    DrainedPipe(const DrainedPipe&) = delete;
    DrainedPipe& operator=(const DrainedPipe&) = delete;

    [[nodiscard]] int writing_end() const {
        return ends_[1];
    }
    // Closes the writing end and gives everything that came through.
    std::string finish() {
        if (ends_[1] >= 0) {
            ::close(ends_[1]);
            ends_[1] = -1;
        }
        if (reader_.joinable()) {
            reader_.join();
        }
        return received_;
    }

  private:
    void drain() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        char buffer[65536];
        pollfd readable{ends_[0], POLLIN, 0};
        while (std::chrono::steady_clock::now() < deadline) {
            if (::poll(&readable, 1, 100) <= 0) {
                continue;
            }
            const ssize_t got = ::read(ends_[0], buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            received_.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(ends_[0]);
    }

    int ends_[2] = {-1, -1};
    std::thread reader_;
    std::string received_;
};

const std::string HEADER = "DIMENSION:        \r\n";

// A body of node lines more than a pipe's buffer and a copy chunk long.
std::string long_body() {
    std::string body;
    for (int node = 1; body.size() < 3 * 1024 * 1024 + 11; ++node) {
        body += std::to_string(node) + "   5.000  -0.000\r\n";
    }
    return body + "EOF";
}

// Writes header and body through the target, then the count, widening the
// field as the position file does; returns the first failure.
int write_file_through(PositionTarget& target, const std::string& body, std::int64_t count) {
    for (const int error :
         {target.create(), target.append(HEADER.data(), HEADER.size()),
          target.append(body.data(), body.size()),
          write_dimension(target, count, static_cast<off_t>(HEADER.size() + body.size()))}) {
        if (error != 0) {
            return error;
        }
    }
    return 0;
}

class StreamedFileTest : public testing::Test {
  protected:
    ScratchDirectory temporary_;
    TemporaryDirectorySetting setting_{temporary_.path()};
};

// The stream gets exactly what memory gets, count filled in and the field
// widened; the temporary file never has a name.
TEST_F(StreamedFileTest, StreamGetsTheWholeFileAtTheCommit) {
    const std::string body = long_body();
    for (const std::int64_t count : {std::int64_t{3}, std::int64_t{123456789012}}) {
        SCOPED_TRACE(count);
        MemoryTarget memory;
        ASSERT_EQ(write_file_through(memory, body, count), 0);
        DrainedPipe pipe;
        StreamedFile file(pipe.writing_end());
        ASSERT_EQ(write_file_through(file, body, count), 0);
        EXPECT_EQ(file.temporary_directory(), temporary_.path());
        EXPECT_EQ(directory_names(temporary_.path()), std::vector<std::string>{});
        ASSERT_EQ(file.commit(), 0);
        EXPECT_EQ(pipe.finish(), memory.bytes);
    }
}

// A stream that another program set non-blocking is waited on, not failed.
TEST_F(StreamedFileTest, NonBlockingStreamIsWaitedOn) {
    const std::string body = long_body();
    DrainedPipe pipe(O_NONBLOCK);
    StreamedFile file(pipe.writing_end());
    ASSERT_EQ(write_file_through(file, body, 5), 0);
    ASSERT_EQ(file.commit(), 0);
    EXPECT_EQ(pipe.finish().size(), HEADER.size() + body.size());
}

// Abandoned, or failed before the commit, the stream gets nothing.
TEST_F(StreamedFileTest, AbandonedFileGivesTheStreamNothing) {
    DrainedPipe pipe;
    {
        StreamedFile file(pipe.writing_end());
        ASSERT_EQ(write_file_through(file, "1 2 3\r\nEOF", 1), 0);
        file.abandon();
    }
    EXPECT_EQ(pipe.finish(), "");
}

// A stream whose reader has gone fails the copy with EPIPE; the failure is
// the stream's, not the temporary file's.
TEST_F(StreamedFileTest, StreamWithoutReaderFailsTheCommit) {
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    ::close(ends[0]);
    StreamedFile file(ends[1]);
    ASSERT_EQ(write_file_through(file, "1 2 3\r\nEOF", 1), 0);
    EXPECT_EQ(file.commit(), EPIPE);
    EXPECT_FALSE(file.temporary_file_failed());
    ::close(ends[1]);
}

// A temporary directory that cannot take the file fails the creation, and
// the failure is the temporary file's.
TEST_F(StreamedFileTest, MissingTemporaryDirectoryFailsTheCreation) {
    const TemporaryDirectorySetting missing(temporary_.file("missing"));
    StreamedFile file(STDOUT_FILENO);
    EXPECT_EQ(file.create(), ENOENT);
    EXPECT_TRUE(file.temporary_file_failed());
    EXPECT_EQ(file.temporary_directory(), temporary_.file("missing"));
}

// Reading back past the end fails as on any target, and is the temporary
// file's failure.
TEST_F(StreamedFileTest, ReadPastTheEndFails) {
    StreamedFile file(STDOUT_FILENO);
    ASSERT_EQ(file.create(), 0);
    ASSERT_EQ(file.append("abc", 3), 0);
    char bytes[4] = {};
    EXPECT_EQ(file.read_at(bytes, 2, 1), 0);
    EXPECT_EQ(std::string(bytes, 2), "bc");
    EXPECT_FALSE(file.temporary_file_failed());
    EXPECT_EQ(file.read_at(bytes, 4, 0), EIO);
    EXPECT_TRUE(file.temporary_file_failed());
    file.abandon();
}

}  // namespace
