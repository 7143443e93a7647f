// The sources that read a descriptor, a named file and standard input:
// on a pipe whose writer keeps it open, a read that waits for bytes returns
// at once when the source is interrupted, and so does every read after it;
// a regular file is read to its end as before.

#include "extraction/drawing_sources/file_source.h"
#include "extraction/drawing_sources/standard_input_source.h"
#include "support/program_run.h"
#include "support/standard_input_replaced.h"
#include "support/started_program.h"
#include "support/thread_state.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// What one read gave: its count and, for a failure, its errno.
struct ReadResult {
    std::ptrdiff_t count = 0;
    int error = 0;
    std::string bytes;
};

ReadResult read_once(ByteSource& source) {
    char buffer[64];
    const std::ptrdiff_t count = source.read_some(buffer, sizeof buffer);
    const int error = count < 0 ? errno : 0;
    return {count, error, count > 0 ? std::string(buffer, static_cast<std::size_t>(count)) : ""};
}

// A named pipe (a FIFO in a scratch directory) or standard input as a pipe,
// its writing end held by the test, and the source that reads it.
class HeldPipe {
  public:
    explicit HeldPipe(bool named) {
        if (named) {
            const std::string path = scratch_.file("drawing.svg");
            ::mkfifo(path.c_str(), 0600);
            // Read and write: opening it so waits for no reader, and the
            // source's own opening then finds a writer.
            writer_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
            source_ = std::make_unique<FileSource>(path);
        } else {
            int ends[2];
            if (::pipe2(ends, O_CLOEXEC) == 0) {
                writer_ = ends[1];
                replaced_.emplace(ends[0]);
            }
            source_ = std::make_unique<StandardInputSource>();
        }
    }
    HeldPipe(const HeldPipe&) = delete;
    HeldPipe& operator=(const HeldPipe&) = delete;
    ~HeldPipe() {
        source_.reset();
        close_writer();
    }

    ByteSource& source() {
        return *source_;
    }
    [[nodiscard]] bool write(const std::string& bytes) const {
        return ::write(writer_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }
    void close_writer() {
        if (writer_ >= 0) {
            ::close(writer_);
            writer_ = -1;
        }
    }

  private:
    ScratchDirectory scratch_;
    std::optional<StandardInputReplaced> replaced_;
    int writer_ = -1;
    std::unique_ptr<ByteSource> source_;
};

TEST(InterruptedReads, WaitingReadOfAPipeReturnsAtOnce) {
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "named pipe" : "standard input");
        HeldPipe pipe(named);
        ASSERT_EQ(pipe.source().open(), 0);
        // Bytes that have come are read as they come.
        ASSERT_TRUE(pipe.write("<circle"));
        const ReadResult first = read_once(pipe.source());
        EXPECT_EQ(first.count, 7);
        EXPECT_EQ(first.bytes, "<circle");

        // The next read waits, the writer keeping the pipe open, until the
        // source is interrupted from another thread; the interruption comes
        // once that thread sleeps in its read.
        std::promise<pid_t> reader_id;
        std::future<ReadResult> waiting = std::async(std::launch::async, [&pipe, &reader_id] {
            reader_id.set_value(::gettid());
            return read_once(pipe.source());
        });
        const pid_t reader = reader_id.get_future().get();
        EXPECT_TRUE(
            wait_until([reader] { return thread_sleeps(reader); }, std::chrono::seconds(10)));
        pipe.source().interrupt();
        if (waiting.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            pipe.close_writer();  // ends the read, so that the test can end
            ADD_FAILURE() << "the interrupted read still waits";
        }
        const ReadResult interrupted = waiting.get();
        EXPECT_EQ(interrupted.count, -1);
        EXPECT_EQ(interrupted.error, ECANCELED);

        // Every read after it returns at once, even with bytes to read.
        ASSERT_TRUE(pipe.write(" cx="));
        const ReadResult later = read_once(pipe.source());
        EXPECT_EQ(later.count, -1);
        EXPECT_EQ(later.error, ECANCELED);
    }
}

// A regular file's reads are plain reads, which never wait for long:
// interrupting its source leaves them as they are.
TEST(InterruptedReads, RegularFileIsReadToItsEnd) {
    const ScratchDirectory scratch;
    const std::string content = "<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n";
    write_file(scratch.file("drawing.svg"), content);
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "named file" : "standard input");
        std::optional<StandardInputReplaced> replaced;
        std::unique_ptr<ByteSource> source;
        if (named) {
            source = std::make_unique<FileSource>(scratch.file("drawing.svg"));
        } else {
            replaced.emplace(::open(scratch.file("drawing.svg").c_str(), O_RDONLY | O_CLOEXEC));
            source = std::make_unique<StandardInputSource>();
        }
        ASSERT_EQ(source->open(), 0);
        source->interrupt();
        const ReadResult whole = read_once(*source);
        EXPECT_EQ(whole.bytes, content);
        EXPECT_EQ(read_once(*source).count, 0);
    }
}

}  // namespace
