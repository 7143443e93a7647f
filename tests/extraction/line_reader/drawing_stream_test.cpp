/*
 * Drives a drawing stream over a scratch file and over in-memory sources, and checks the text that
 * comes out after filtering. The tests that read to the end share one loop, which joins the text
 * blocks and hands back the status that stopped it, so a normal end can be told from a failed
 * read. A file source is opened before a stream reads from it.
 */
#include "extraction/line_reader/drawing_stream.h"
#include "extraction/drawing_sources/file_source.h"
#include "support/memory_io.h"
#include "support/program_run.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

// Reads a whole drawing through the stream.
std::string read_all_text(DrawingStream& stream, BlockStatus& last_status) {
    std::string text;
    for (;;) {
        const TextBlock block = read_text_block(stream);
        // Stored before the check, so the caller receives the status that ended the loop, END or
        // READ_FAILED.
        last_status = block.status;
        if (block.status != BlockStatus::TEXT) {
            return text;
        }
        // A TEXT block must carry at least one byte; a block left empty by the filter must not
        // surface here.
        EXPECT_GT(block.size, 0U);
        text.append(block.bytes, block.size);
    }
}

TEST(DrawingStream, ReadsTheWholeFileInBlocks) {
    ScratchDirectory scratch;
    std::string content;
    // The 3000 lines come to about 100,000 bytes, some 25 blocks of 4096, so lines and their \r\n
    // pairs fall across block edges.
    for (int line = 0; line < 3000; ++line) {
        content += "<circle cx=\"" + std::to_string(line) + "\" cy=\"1\" r=\"2\"/>\r\n";
    }
    write_file(scratch.file("drawing.svg"), content);

    FileSource source(scratch.file("drawing.svg"));
    ASSERT_EQ(source.open(), 0);
    DrawingStream stream(source, 4096);
    BlockStatus status{};
    const std::string text = read_all_text(stream, status);

    std::string expected = content;
    std::erase(expected, '\r');
    EXPECT_EQ(status, BlockStatus::END);
    EXPECT_EQ(text, expected);
}

TEST(DrawingStream, EndOfTextMarkEndsTheInputForGood) {
    // In threes this reads "kep", "t\n\x1a", "xxx" and so on: the mark ends the second block,
    // whose first two bytes still count.
    const std::string content = "kept\n\x1a" + std::string(10000, 'x');
    MemorySource source(content, {3});
    DrawingStream stream(source, 3);
    BlockStatus status{};
    EXPECT_EQ(read_all_text(stream, status), "kept\n");
    EXPECT_EQ(status, BlockStatus::END);
    // Asking again must not resume with the x bytes behind the mark.
    EXPECT_EQ(read_text_block(stream).status, BlockStatus::END);
}

// Blocks that the filter empties whole are passed over, not taken for the end.
TEST(DrawingStream, BlocksOfCarriageReturnsOnlyAreSkipped) {
    // The first ten blocks of 10 hold nothing but carriage returns; "a" opens the eleventh, and
    // four more empty ones precede "b".
    const std::string content = std::string(100, '\r') + "a" + std::string(50, '\r') + "b";
    MemorySource source(content, {10});
    DrawingStream stream(source, 10);
    BlockStatus status{};
    EXPECT_EQ(read_all_text(stream, status), "ab");
    EXPECT_EQ(status, BlockStatus::END);
}

TEST(DrawingStream, OpeningFailsForMissingFilesAndDirectories) {
    ScratchDirectory scratch;
    FileSource missing(scratch.file("missing.svg"));
    EXPECT_EQ(missing.open(), ENOENT);
    FileSource directory(scratch.path());
    EXPECT_EQ(directory.open(), EISDIR);
}

// A source that fails gives a read error with its cause, not an end.
TEST(DrawingStream, ReadErrorIsReportedWithItsCause) {
    const std::string content = "<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n";
    MemorySource source(content, {7});
    // Two reads of 7 bytes use up the 14 good bytes, so the third meets the error.
    source.read_error_at = 14;
    source.read_error = EIO;
    DrawingStream stream(source, 7);
    EXPECT_EQ(read_text_block(stream).status, BlockStatus::TEXT);
    EXPECT_EQ(read_text_block(stream).status, BlockStatus::TEXT);
    const TextBlock block = read_text_block(stream);
    EXPECT_EQ(block.status, BlockStatus::READ_FAILED);
    EXPECT_EQ(block.error, EIO);
}

}  // namespace
