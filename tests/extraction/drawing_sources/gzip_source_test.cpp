// GzipSource, through the program's own conversion: a compressed drawing
// gives the bytes of the drawing inside it, on every thread count and
// with either reader, however its compressed bytes come; a drawing that
// only looks compressed is read as it is; a corrupt or truncated stream is
// a failed read with its reason; the stored source's interruption still
// reaches a read that waits.

#include "extraction/drawing_sources/gzip/gzip_source.h"
#include "support/gzip_compression.h"
#include "support/held_open_source.h"
#include "support/in_memory_conversion.h"
#include "support/memory_io.h"
#include "support/program_run.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <string>
#include <vector>

namespace {

const std::string EXAMPLE_DRAWING = std::string(DRAVIK_SOURCE_DIR) + "/examples/heart.svg";

struct ReadSetup {
    std::string name;
    DrawingReader reader;
    LineThreads threads;
};

// The line reader on one thread and with two to eight helpers whose
// batches end anywhere, and the XML reader.
const std::vector<ReadSetup> READ_SETUPS = {
    {"one thread", DrawingReader::LINES, {}},
    {"2 helpers, batches of 100", DrawingReader::LINES, {2, 100}},
    {"3 helpers", DrawingReader::LINES, {3, LINE_BATCH_SIZE}},
    {"4 helpers, batches of 1", DrawingReader::LINES, {4, 1}},
    {"8 helpers, batches of 4096", DrawingReader::LINES, {8, 4096}},
    {"--xml", DrawingReader::XML, {}},
};

// The compressed bytes whole, and in random blocks of up to 3 and up to
// 5000 bytes.
std::vector<Chunking> chunkings_for(std::size_t size) {
    return {{std::max<std::size_t>(size, 1)},
            random_chunking(size, 23, 3),
            random_chunking(size, 29, 5000)};
}

// Converts `stored` through a GzipSource.
ConversionOutput convert_through_gzip(std::string_view stored, const Chunking& chunking,
                                      const ReadSetup& setup) {
    MemorySource memory(stored, chunking);
    GzipSource source(memory);
    return convert_source(source, "drawing.svg", setup.reader, setup.threads);
}

// Expects `actual` to be `expected`, byte for byte, with the same counts.
void expect_same_conversion(const ConversionOutput& expected, const ConversionOutput& actual) {
    EXPECT_EQ(describe_difference(expected, actual), "");
    EXPECT_EQ(actual.result.status, expected.result.status);
    EXPECT_EQ(actual.notes, expected.notes);
}

// The example heart compressed, and the same heart as several members
// with trailing bytes after them (zeros, or bytes that start no member, as
// gunzip ignores them), read as the heart itself.
TEST(GzipSource, CompressedHeartReadsAsTheHeart) {
    const std::string heart = read_file(EXAMPLE_DRAWING);
    ASSERT_GT(heart.size(), 100'000U);
    const std::size_t third = heart.size() / 3;
    struct Form {
        std::string name;
        std::string stored;
    };
    const std::vector<Form> forms = {
        {"one member", gzip_member(heart)},
        {"one member, stored blocks", gzip_member(heart, 0)},
        {"three members, trailing zeros",
         gzip_member(heart.substr(0, third), 9) + gzip_member(heart.substr(third, third), 1) +
             gzip_member(heart.substr(2 * third)) + std::string(100, '\0')},
        {"an empty member first, trailing garbage",
         gzip_member("") + gzip_member(heart) + "garbage"},
    };
    for (const ReadSetup& setup : READ_SETUPS) {
        SCOPED_TRACE(setup.name);
        const ConversionOutput plain =
            convert_in_memory(heart, {heart.size()}, "drawing.svg", setup.reader, setup.threads);
        ASSERT_EQ(plain.result.status, ConversionStatus::CONVERTED);
        ASSERT_EQ(plain.result.position_count, 2831);
        for (const Form& form : forms) {
            SCOPED_TRACE(form.name);
            for (const Chunking& chunking : chunkings_for(form.stored.size())) {
                expect_same_conversion(plain, convert_through_gzip(form.stored, chunking, setup));
            }
        }
    }
}

// Drawings that do not start with the whole magic are read as they are,
// however their first bytes come.
TEST(GzipSource, OtherDrawingsReadAsTheyAre) {
    const std::string circle = "<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n";
    const std::vector<std::string> drawings = {
        "", "\x1f", "\x8b\x1f", "\x1f" + circle, "\x1f\x8c" + circle, circle + circle,
    };
    for (const std::string& drawing : drawings) {
        SCOPED_TRACE(testing::PrintToString(drawing));
        for (const ReadSetup& setup : READ_SETUPS) {
            SCOPED_TRACE(setup.name);
            for (const Chunking& chunking : {Chunking{1}, Chunking{64 * 1024}}) {
                expect_same_conversion(convert_in_memory(drawing, chunking, "drawing.svg",
                                                         setup.reader, setup.threads),
                                       convert_through_gzip(drawing, chunking, setup));
            }
        }
    }
}

// A stream cut short anywhere, or with a byte changed, fails to read with
// zlib's reason, or with the end that came too soon; the console says so,
// and no position file is left.
TEST(GzipSource, CorruptOrTruncatedStreamIsAFailedReadWithItsReason) {
    const std::string drawing = read_file(EXAMPLE_DRAWING).substr(0, 20'000);
    const std::string whole = gzip_member(drawing);
    const std::string truncated = "unexpected end of the compressed data";
    std::string changed_method = whole;
    changed_method[2] = 9;
    std::string changed_check = whole;
    changed_check[whole.size() - 6] = static_cast<char>(changed_check[whole.size() - 6] ^ 1);
    std::string changed_length = whole;
    changed_length[whole.size() - 3] = static_cast<char>(changed_length[whole.size() - 3] ^ 1);
    std::string bad_block = whole.substr(0, 10) + "\xff\xff\xff\xff";
    struct FaultCase {
        std::string name;
        std::string stored;
        std::string reason;
    };
    const std::vector<FaultCase> cases = {
        {"the magic alone", whole.substr(0, 2), truncated},
        {"the header alone", whole.substr(0, 10), truncated},
        {"cut in the middle", whole.substr(0, whole.size() / 2), truncated},
        {"without its length", whole.substr(0, whole.size() - 4), truncated},
        {"one byte short", whole.substr(0, whole.size() - 1), truncated},
        {"a second member cut short", whole + whole.substr(0, 30), truncated},
        {"an unknown method", changed_method, "unknown compression method"},
        {"a wrong check", changed_check, "incorrect data check"},
        {"a wrong length", changed_length, "incorrect length check"},
        {"a block of no type", bad_block, "invalid block type"},
    };
    for (const FaultCase& row : cases) {
        SCOPED_TRACE(row.name);
        for (const ReadSetup& setup : READ_SETUPS) {
            SCOPED_TRACE(setup.name);
            for (const Chunking& chunking : chunkings_for(row.stored.size())) {
                const ConversionOutput output = convert_through_gzip(row.stored, chunking, setup);
                EXPECT_EQ(output.result.status, ConversionStatus::READ_FAILED);
                EXPECT_EQ(output.result.error, EBADMSG);
                EXPECT_EQ(output.result.read_failure, row.reason);
                EXPECT_TRUE(output.console.ends_with(" file drawing.svg could not be read (" +
                                                     row.reason + ")...\n"))
                    << output.console;
                EXPECT_FALSE(output.committed);
            }
        }
    }
}

// A read that waits for compressed bytes that never come (a pipe held
// open) returns at once, with ECANCELED, when the source is interrupted,
// and so does every read after it.
TEST(GzipSource, InterruptReachesTheStoredSource) {
    const std::string circles =
        "<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n<circle cx=\"4\" cy=\"5\" r=\"6\"/>\n";
    const std::string stored = unfinished_gzip_member(circles);
    HeldOpenSource held(stored, 7);
    GzipSource source(held);
    ASSERT_EQ(source.open(), 0);
    std::string inflated;
    char buffer[16];
    while (inflated.size() < circles.size()) {
        const std::ptrdiff_t got = source.read_some(buffer, sizeof buffer);
        ASSERT_GT(got, 0);
        inflated.append(buffer, static_cast<std::size_t>(got));
    }
    EXPECT_EQ(inflated, circles);
    std::future<std::pair<std::ptrdiff_t, int>> waiting = std::async(std::launch::async, [&] {
        const std::ptrdiff_t got = source.read_some(buffer, sizeof buffer);
        return std::pair{got, errno};
    });
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    source.interrupt();
    ASSERT_EQ(waiting.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(waiting.get(), std::pair(std::ptrdiff_t{-1}, ECANCELED));
    EXPECT_EQ(source.read_some(buffer, sizeof buffer), -1);
    EXPECT_EQ(errno, ECANCELED);
    EXPECT_EQ(source.read_failure_text(ECANCELED), std::strerror(ECANCELED));
}

}  // namespace
