/*
 * Feeds a pipe and then a directory to the source as standard input, checking the bytes, the end
 * and the error that come back.
 */
#include "extraction/drawing_sources/standard_input_source.h"
#include "support/standard_input_replaced.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <string>
#include <vector>

namespace {

TEST(StandardInputSource, ReadsAPipeToItsEnd) {
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    const StandardInputReplaced replaced(pipe_ends[0]);
    const std::string content = "<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n";
    // The writing end must be closed before the loop below, or its last read would wait for more
    // bytes instead of returning 0.
    ASSERT_EQ(::write(pipe_ends[1], content.data(), content.size()),
              static_cast<ssize_t>(content.size()));
    ::close(pipe_ends[1]);
    StandardInputSource source;
    ASSERT_EQ(source.open(), 0);
    std::string got;
    // Seven bytes are fewer than the 30 of the content, so the loop needs at least five reads.
    std::vector<char> buffer(7);
    for (std::ptrdiff_t size = 0; (size = source.read_some(buffer.data(), buffer.size())) > 0;) {
        got.append(buffer.data(), static_cast<std::size_t>(size));
    }
    EXPECT_EQ(got, content);
    EXPECT_NE(::fcntl(STDIN_FILENO, F_GETFD), -1);  // left open
}

TEST(StandardInputSource, RefusesADirectory) {
    const StandardInputReplaced replaced(::open("/", O_RDONLY | O_DIRECTORY));
    StandardInputSource source;
    EXPECT_EQ(source.open(), EISDIR);
}

}  // namespace
