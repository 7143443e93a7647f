// convert_drawing, the conversion the program runs, on drawings and targets
// in memory: how each failure ends the run, and the bytes at the edges of
// the reader's own 64 KiB blocks.

#include "extraction/conversion.h"
#include "extraction/line_reader/drawing_stream.h"
#include "support/held_open_source.h"
#include "support/in_memory_conversion.h"
#include "support/memory_io.h"
#include "support/reference_extraction.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <future>
#include <string>
#include <vector>

namespace {

const std::string CIRCLE = "<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n";
const std::string FILE_LINE = " file: drawing.svg\n";
const std::string PROGRESS = " pos.:   1.000   2.000 / rad.:   3.000             \r";

struct ConsoleAndResult {
    ConversionResult result;
    std::string console;
};

// The line reader on one thread, and with two to eight helper threads,
// whose batches, from one byte up, end anywhere in the drawings below.
const std::vector<LineThreads> THREAD_SETUPS = {
    {0, LINE_BATCH_SIZE}, {2, 100}, {3, LINE_BATCH_SIZE}, {4, 1}, {8, 4096}};

ConsoleAndResult convert(ByteSource& source, MemoryTarget& target, LineThreads threads = {}) {
    MemoryConsole console;
    MemoryNotes notes;
    const ConversionResult result = convert_drawing(
        {"drawing.svg", source, DrawingReader::LINES, threads.helper_threads, threads.batch_size},
        console, notes, target);
    console.flush();
    return {result, console.text};
}

// The same on a thread of its own, for at most ten seconds: a run that
// has not ended by then waits for input that never comes, and its source is
// interrupted from here so that the test goes on. `ended` tells whether the
// run ended by itself.
ConsoleAndResult convert_within_bound(ByteSource& source, MemoryTarget& target, LineThreads threads,
                                      bool& ended) {
    std::future<ConsoleAndResult> run = std::async(std::launch::async, [&source, &target, threads] {
        return convert(source, target, threads);
    });
    ended = run.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!ended) {
        source.interrupt();
    }
    return run.get();
}

TEST(ConvertDrawing, DrawingThatCannotBeOpenedCreatesNothing) {
    MemorySource source(CIRCLE, {});
    source.open_error = ENOENT;
    MemoryTarget target;
    const ConsoleAndResult run = convert(source, target);
    EXPECT_EQ(run.result.status, ConversionStatus::OPEN_FAILED);
    EXPECT_EQ(run.result.error, ENOENT);
    EXPECT_EQ(run.console, " file: drawing.svg\n file drawing.svg not valid...\n");
    EXPECT_FALSE(target.created);
}

TEST(ConvertDrawing, PositionFileThatCannotBeCreated) {
    MemorySource source(CIRCLE, {});
    MemoryTarget target;
    target.create_error = EACCES;
    const ConsoleAndResult run = convert(source, target);
    EXPECT_EQ(run.result.status, ConversionStatus::CREATE_FAILED);
    EXPECT_EQ(run.result.error, EACCES);
    EXPECT_EQ(run.console, " file: drawing.svg\n");
}

// A read error after two circles, at the end of a line or within the third:
// the two are shown, the piece in progress is dropped, the console says why
// (the read's own errno, whichever it is), and the file goes.
TEST(ConvertDrawing, ReadErrorDropsThePositionFile) {
    struct ReadError {
        int error;
        std::string reason;
    };
    const std::vector<ReadError> errors = {{EIO, "Input/output error"},
                                           {EBADF, "Bad file descriptor"}};
    for (const LineThreads& threads : THREAD_SETUPS) {
        for (const ReadError& failure : errors) {
            for (const std::size_t error_at : {2 * CIRCLE.size(), 2 * CIRCLE.size() + 5}) {
                SCOPED_TRACE(std::to_string(threads.helper_threads) + " helpers, " +
                             failure.reason + " at " + std::to_string(error_at));
                const std::string drawing = CIRCLE + CIRCLE + CIRCLE;
                MemorySource source(drawing, {CIRCLE.size()});
                source.read_error_at = error_at;
                source.read_error = failure.error;
                MemoryTarget target;
                const ConsoleAndResult run = convert(source, target, threads);
                EXPECT_EQ(run.result.status, ConversionStatus::READ_FAILED);
                EXPECT_EQ(run.result.error, failure.error);
                EXPECT_EQ(run.console, " file: drawing.svg\n" + PROGRESS + PROGRESS +
                                           " file drawing.svg could not be read (" +
                                           failure.reason + ")...\n");
                EXPECT_TRUE(target.abandoned);
                EXPECT_FALSE(target.committed);
            }
        }
    }
}

// A disk that fills up: the run stops at the circle whose node line found
// the disk full, and the file goes. With the limit beyond the whole file,
// nothing fails.
TEST(ConvertDrawing, WriteFailureStopsTheRunAtOnce) {
    std::string drawing;
    for (int circle = 0; circle < 40'000; ++circle) {
        drawing += CIRCLE;
    }
    // Node k's line is its digits and 18 bytes more.
    const std::size_t whole_file =
        112 + 40'000 * 18 + 9 * 1 + 90 * 2 + 900 * 3 + 9000 * 4 + 30'001 * 5;
    struct Row {
        std::size_t limit;
        ConversionStatus status;
        bool summary_shown;  // the failure came with the last write, after the summary
    };
    const std::vector<Row> rows = {{100, ConversionStatus::WRITE_FAILED, false},
                                   {300'000, ConversionStatus::WRITE_FAILED, false},
                                   {whole_file - 1, ConversionStatus::WRITE_FAILED, true},
                                   {whole_file, ConversionStatus::CONVERTED, true}};
    for (const LineThreads& threads : THREAD_SETUPS) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::to_string(threads.helper_threads) + " helpers, limit " +
                         std::to_string(row.limit));
            MemorySource source(drawing, {});
            MemoryTarget target;
            target.size_limit = row.limit;
            const ConsoleAndResult run = convert(source, target, threads);
            EXPECT_EQ(run.result.status, row.status);
            EXPECT_EQ(target.committed, row.status == ConversionStatus::CONVERTED);
            if (row.status == ConversionStatus::WRITE_FAILED) {
                EXPECT_EQ(run.result.error, ENOSPC);
                EXPECT_TRUE(target.abandoned);
            }
            if (!row.summary_shown) {
                // Nothing is shown after the circle whose line could not be kept.
                EXPECT_EQ(run.console.find(" number of positions"), std::string::npos);
                EXPECT_EQ(run.console.size() % PROGRESS.size(),
                          std::string(" file: drawing.svg\n").size());
            } else {
                EXPECT_NE(run.console.find(" number of positions: 40000 "), std::string::npos);
            }
        }
    }
}

// A disk that is full while a helper waits for bytes that may never come
// (a pipe whose writer keeps it open): the run stops at once, with the
// console text that the run on one thread gives for the same failure, and
// the read that the stop interrupts is not reported. The drawing holds the
// circles that one thread shows before the first write of the position
// file fails, and a hundred more; with helpers, the first batch holds those
// circles exactly, and the next helper reads the rest and waits for more.
TEST(ConvertDrawing, WriteFailureStopsHelpersThatWaitForInput) {
    std::string many;
    for (int circle = 0; circle < 40'000; ++circle) {
        many += CIRCLE;
    }
    MemorySource whole(many, {});
    MemoryTarget full_disk;
    full_disk.size_limit = 0;
    const ConsoleAndResult first_failure = convert(whole, full_disk);
    ASSERT_EQ(first_failure.result.status, ConversionStatus::WRITE_FAILED);
    const std::size_t shown = (first_failure.console.size() - FILE_LINE.size()) / PROGRESS.size();
    ASSERT_LT(shown, std::size_t{40'000});
    std::string drawing;
    for (std::size_t circle = 0; circle < shown + 100; ++circle) {
        drawing += CIRCLE;
    }

    std::string alone_console;
    for (const std::size_t helpers : std::vector<std::size_t>{0, 2, 3, 4, 8}) {
        SCOPED_TRACE(std::to_string(helpers) + " helpers");
        HeldOpenSource source(drawing, CIRCLE.size());
        MemoryTarget target;
        target.size_limit = 0;
        bool ended = false;
        const ConsoleAndResult run =
            convert_within_bound(source, target, {helpers, shown * CIRCLE.size()}, ended);
        EXPECT_TRUE(ended) << "the run waited for input after its write failed";
        EXPECT_EQ(run.result.status, ConversionStatus::WRITE_FAILED);
        EXPECT_EQ(run.result.error, ENOSPC);
        EXPECT_TRUE(target.abandoned);
        if (helpers == 0) {
            alone_console = run.console;
            EXPECT_EQ(alone_console, first_failure.console);
        } else {
            EXPECT_EQ(run.console, alone_console);
        }
    }
}

// 0x1A, NUL and a carriage return at every offset around the edges of the
// reader's blocks, in a drawing of circle lines: the conversion agrees with
// the plain reading wherever the byte falls, on one thread and with helpers,
// to a console that nobody watches and to a watched one that is given reads
// of one block (shorter than a batch and its carried bytes).
TEST(ConvertDrawing, SpecialBytesAroundBlockEdges) {
    std::string lines;
    while (lines.size() < 2 * DRAWING_BLOCK_SIZE + 200) {
        lines += "<circle cx=\"" + std::to_string(lines.size() % 997) + ".5\" cy=\"2\" r=\"3\"/>\n";
    }
    const std::string_view specials[] = {"\x1a", std::string_view("\0", 1), "\r"};
    struct EdgeSetup {
        std::string name;
        LineThreads threads;
        Chunking chunking;
        ConsoleWatch watch;
    };
    const std::vector<EdgeSetup> setups = {
        {"one thread", {}, {}, ConsoleWatch::UNWATCHED},
        {"2 helpers", {2, DRAWING_BLOCK_SIZE}, {}, ConsoleWatch::UNWATCHED},
        {"4 helpers, batches of 1000", {4, 1000}, {}, ConsoleWatch::UNWATCHED},
        {"one thread, watched", {}, {DRAWING_BLOCK_SIZE}, ConsoleWatch::WATCHED},
        {"2 helpers, watched",
         {2, DRAWING_BLOCK_SIZE},
         {DRAWING_BLOCK_SIZE},
         ConsoleWatch::WATCHED},
    };
    for (const std::string_view special : specials) {
        for (std::size_t edge : {DRAWING_BLOCK_SIZE, 2 * DRAWING_BLOCK_SIZE}) {
            for (std::size_t offset = edge - 40; offset <= edge + 40; ++offset) {
                std::string drawing = lines;
                drawing.insert(offset, special);
                const ConversionOutput expected =
                    expected_conversion(reference_extraction(drawing));
                for (const EdgeSetup& setup : setups) {
                    const std::string difference = describe_difference(
                        expected,
                        convert_in_memory(drawing, setup.chunking, "drawing.svg",
                                          DrawingReader::LINES, setup.threads, setup.watch));
                    ASSERT_EQ(difference, "") << "byte " << static_cast<int>(special[0])
                                              << " at offset " << offset << ", " << setup.name;
                }
            }
        }
    }
}

}  // namespace
