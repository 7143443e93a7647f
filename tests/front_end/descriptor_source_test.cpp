/*
 * Checks a byte source opened from a path or from "-": it must hand over the exact bytes, and a
 * failed open must return the errno value. The tests call open() first and go on to read only
 * where it should give 0. One helper drains a source to its end, so the tests compare whole
 * strings whatever the block size.
 */
#include "front_end/descriptor_source.h"
#include "support/program_run.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <string>
#include <vector>

namespace {

// Everything the source gives, read in blocks of `block` bytes.
std::string read_all(ByteSource& source, std::size_t block) {
    std::string bytes;
    std::vector<char> buffer(block);
    for (;;) {
        // A positive result counts the bytes placed in the buffer and may be less than the block,
        // so only that many are appended.
        const std::ptrdiff_t got = source.read_some(buffer.data(), buffer.size());
        if (got <= 0) {
            // Zero is the normal end. A negative result is recorded as a test failure, yet the
            // loop still ends and returns what came before.
            EXPECT_EQ(got, 0);
            return bytes;
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

TEST(DescriptorSource, ReadsANamedFileWhole) {
    const ScratchDirectory scratch;
    std::string content;
    // The numbers 0 to 49999 with their line ends make 288890 bytes, so even the 65536-byte block
    // needs at least five reads.
    for (int index = 0; index < 50000; ++index) {
        content += std::to_string(index) + "\n";
    }
    write_file(scratch.file("drawing.svg"), content);
    for (const std::size_t block : {std::size_t{1}, std::size_t{7}, std::size_t{65536}}) {
        SCOPED_TRACE(block);
        DescriptorSource source(scratch.file("drawing.svg"));
        ASSERT_EQ(source.open(), 0);
        EXPECT_EQ(read_all(source, block), content);
    }
}

TEST(DescriptorSource, OpeningFailsWithTheReason) {
    const ScratchDirectory scratch;
    ASSERT_EQ(::mkdir(scratch.file("folder.svg").c_str(), 0755), 0);
    struct OpenCase {
        std::string name;
        int error;
    };
    const std::vector<OpenCase> cases = {{scratch.file("missing.svg"), ENOENT},
                                         {scratch.file("folder.svg"), EISDIR},
                                         {scratch.file("missing/x.svg"), ENOENT}};
    for (const OpenCase& row : cases) {
        SCOPED_TRACE(row.name);
        DescriptorSource source(row.name);
        EXPECT_EQ(source.open(), row.error);
    }
}

// "-" is standard input, which is left open for whoever else holds it.
TEST(DescriptorSource, DashReadsStandardInput) {
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    // Keeps a second descriptor for the real standard input, so that it can be put back for the
    // tests that follow.
    const int saved_input = ::dup(STDIN_FILENO);
    ASSERT_EQ(::dup2(pipe_ends[0], STDIN_FILENO), STDIN_FILENO);
    ::close(pipe_ends[0]);
    const std::string content = "<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n";
    // The 30 bytes fit in the pipe's buffer, so this write does not wait for a reader. Closing the
    // write end afterwards lets the reader see the end.
    ASSERT_EQ(::write(pipe_ends[1], content.data(), content.size()),
              static_cast<ssize_t>(content.size()));
    ::close(pipe_ends[1]);
    std::string got;
    {
        DescriptorSource source("-");
        EXPECT_EQ(source.open(), 0);
        got = read_all(source, 4096);
    }
    // Runs after the source is destroyed and before standard input is restored; restoring first
    // would make descriptor 0 valid again and hide a close.
    struct stat status {};
    EXPECT_EQ(::fstat(STDIN_FILENO, &status), 0);
    ::dup2(saved_input, STDIN_FILENO);
    ::close(saved_input);
    EXPECT_EQ(got, content);
}

}  // namespace
