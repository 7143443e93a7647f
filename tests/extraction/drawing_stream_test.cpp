/*
 * Runs scratch files through the stream's open, read and close calls and compares the joined text
 * and the last status with what is expected. The helper below reads until a block is not TEXT and
 * hands that status back, so each test can tell an end from a failure.
 */
#include "extraction/drawing_stream.h"
#include "support/program_run.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <string>

namespace {

// Reads a whole drawing through the stream.
std::string read_all_text(DrawingStream& stream, BlockStatus& last_status) {
    std::string text;
    for (;;) {
        const TextBlock block = read_text_block(stream);
        last_status = block.status;
        if (block.status != BlockStatus::TEXT) {
            return text;
        }
        // A TEXT block must carry at least one byte; an empty one would add nothing and could keep
        // this loop going.
        EXPECT_GT(block.size, 0U);
        text.append(block.bytes, block.size);
    }
}

TEST(DrawingStream, ReadsTheWholeFileInBlocks) {
    ScratchDirectory scratch;
    std::string content;
    for (int line = 0; line < 3000; ++line) {
        // The 3000 lines far exceed the 4096 passed to open_drawing, so the text has to be joined
        // from several blocks.
        content += "<circle cx=\"" + std::to_string(line) + "\" cy=\"1\" r=\"2\"/>\r\n";
    }
    write_file(scratch.file("drawing.svg"), content);

    DrawingStream stream;
    ASSERT_TRUE(open_drawing(stream, scratch.file("drawing.svg"), 4096));
    BlockStatus status{};
    const std::string text = read_all_text(stream, status);
    close_drawing(stream);

    std::string expected = content;
    // Carriage returns are expected to be missing from the text read, while the newlines stay.
    std::erase(expected, '\r');
    EXPECT_EQ(status, BlockStatus::END);
    EXPECT_EQ(text, expected);
}

TEST(DrawingStream, EndOfTextMarkEndsTheInputForGood) {
    ScratchDirectory scratch;
    // The mark is the sixth byte, after the five of "kept\n", and the 10000 bytes behind it must
    // never show up.
    write_file(scratch.file("drawing.svg"), "kept\n\x1a" + std::string(10000, 'x'));
    DrawingStream stream;
    ASSERT_TRUE(open_drawing(stream, scratch.file("drawing.svg"), 3));
    BlockStatus status{};
    EXPECT_EQ(read_all_text(stream, status), "kept\n");
    EXPECT_EQ(status, BlockStatus::END);
    // Another read after the end must give END again, not the bytes behind the mark.
    EXPECT_EQ(read_text_block(stream).status, BlockStatus::END);
    close_drawing(stream);
}

TEST(DrawingStream, OpeningFailsForMissingFilesAndDirectories) {
    ScratchDirectory scratch;
    DrawingStream stream;
    // Cleared so that a value left by an earlier call cannot satisfy the check.
    errno = 0;
    EXPECT_FALSE(open_drawing(stream, scratch.file("missing.svg"), 4096));
    EXPECT_EQ(errno, ENOENT);
    errno = 0;
    EXPECT_FALSE(open_drawing(stream, scratch.path(), 4096));
    EXPECT_EQ(errno, EISDIR);
}

// Reading a directory's descriptor fails with EISDIR: a read error, not an end.
TEST(DrawingStream, ReadErrorIsReportedWithItsCause) {
    ScratchDirectory scratch;
    // Opening a directory read-only succeeds, so the error appears only at the first read.
    const int descriptor = ::open(scratch.path().c_str(), O_RDONLY);
    ASSERT_GE(descriptor, 0);
    DrawingStream stream = start_drawing_stream(descriptor, 4096);
    const TextBlock block = read_text_block(stream);
    EXPECT_EQ(block.status, BlockStatus::READ_FAILED);
    EXPECT_EQ(block.error, EISDIR);
    close_drawing(stream);
}

}  // namespace
