#include "support/expected_errors.h"
#include "support/program_run.h"
#include "support/random_drawing.h"
#include "support/reference_extraction.h"
#include "support/started_program.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <regex>
#include <string>
#include <vector>

// End-to-end runs of the built program on inputs that users meet: binary
// files, UTF-16 text, drawings cut off inside a value, huge drawings without
// a line feed or beyond 2 GiB, and disks that fill up while positions.tsp is
// being written.

#ifndef DRAVIK_SLOW_TESTS
#define DRAVIK_SLOW_TESTS 0
#endif

namespace {

constexpr bool SLOW_TESTS = DRAVIK_SLOW_TESTS != 0;

const std::string DASH_LINE =
    " -----------------------------------------------------------------\n";
const std::string RUN_START =
    "\n\n" + DASH_LINE + " dravik\n" + DASH_LINE + " .svg: drawing.svg\n\n file: drawing.svg\n";
const std::string SUCCESS = "data succesfull extracted (positions.tsp)...";
const std::string CIRCLE_LINE = "<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n";
const std::string HEADER_BEFORE_COUNT =
    "NAME: output\r\nCOMMENT: TSP art\r\nTYPE: TSP\r\nDIMENSION: ";
const std::string HEADER_AFTER_COUNT = "\r\nEDGE_WEIGHT_TYPE: EUC_2D\r\nNODE_COORD_SECTION\r\n";
const std::string EMPTY_PROBLEM = HEADER_BEFORE_COUNT + "0      " + HEADER_AFTER_COUNT + "EOF";

std::string end_line(const std::string& message) {
    return " end of programm : " + message + "\n\n\n\n";
}

std::string summary(std::size_t count) {
    return " number of positions: " + std::to_string(count) + "                  \n";
}

std::size_t accepted_count(const ExtractionResult& reading) {
    return static_cast<std::size_t>(
        std::count_if(reading.events.begin(), reading.events.end(),
                      [](const ExtractionEvent& event) { return event.accepted; }));
}

std::size_t unknown_count(const ExtractionResult& reading) {
    return reading.events.size() - accepted_count(reading);
}

// The console of a successful run on drawing.svg that reads as `reading`.
std::string expected_console(const ExtractionResult& reading) {
    std::string console = RUN_START;
    for (const ExtractionEvent& event : reading.events) {
        console += event.accepted ? event.progress_line : " unknown position...\n";
    }
    return console + summary(accepted_count(reading)) + end_line(SUCCESS);
}

// The position file for `reading`.
std::string expected_positions(const ExtractionResult& reading) {
    std::string count = std::to_string(accepted_count(reading));
    count.resize(std::max<std::size_t>(count.size(), 7), ' ');
    return HEADER_BEFORE_COUNT + count + HEADER_AFTER_COUNT + reading.node_lines + "EOF";
}

// Checks the form of a problem file on its own: the header with the count,
// nodes numbered from 1 in lines of "%d %7.3f %7.3f", and EOF last.
void expect_valid_problem_file(const std::string& positions, std::size_t count) {
    std::string expected_count = std::to_string(count);
    expected_count.resize(std::max<std::size_t>(expected_count.size(), 7), ' ');
    const std::string header = HEADER_BEFORE_COUNT + expected_count + HEADER_AFTER_COUNT;
    ASSERT_EQ(positions.substr(0, header.size()), header);
    ASSERT_GE(positions.size(), header.size() + 3);
    EXPECT_EQ(positions.substr(positions.size() - 3), "EOF");
    const std::regex node_line(R"(( *-?\d+\.\d{3}) ( *-\d+\.\d{3})\r\n)");
    std::size_t at = header.size();
    for (std::size_t number = 1; number <= count; ++number) {
        const std::string prefix = std::to_string(number) + " ";
        ASSERT_EQ(positions.compare(at, prefix.size(), prefix), 0) << "node " << number;
        const std::size_t end = positions.find("\r\n", at) + 2;
        const std::string rest = positions.substr(at + prefix.size(), end - at - prefix.size());
        ASSERT_TRUE(std::regex_match(rest, node_line)) << "node " << number << ": " << rest;
        at = end;
    }
    EXPECT_EQ(at + 3, positions.size());
}

// Runs dravik on drawing.svg; standard error is for the caller to check.
ProgramResult run_on(const ScratchDirectory& scratch, const RunOptions& options = {}) {
    ProgramResult result = run_dravik(scratch.path(), {"drawing.svg"}, options);
    EXPECT_EQ(result.signal_number, 0);
    return result;
}

// Converts the drawing and checks the console and positions.tsp against the
// plain reading of the same bytes.
void expect_conversion_as_reference(const std::string& drawing) {
    ScratchDirectory scratch;
    write_file(scratch.file("drawing.svg"), drawing);
    const ProgramResult result = run_on(scratch);
    const ExtractionResult reading = reference_extraction(drawing);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, expected_console(reading));
    EXPECT_EQ(result.error_output, hint_lines(reading) + solver_fit_lines(reading.node_lines));
    const std::string positions = read_file(scratch.file("positions.tsp"));
    EXPECT_EQ(positions, expected_positions(reading));
    expect_valid_problem_file(positions, accepted_count(reading));
}

std::string random_bytes(std::size_t size, std::uint64_t seed) {
    std::mt19937_64 generator(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(generator() & 0xff);
    }
    return bytes;
}

// Binary files of more than two of the program's reading blocks.
TEST(OddInputs, RandomBytes) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        std::string bytes = random_bytes(600000, seed);
        // An end-of-text mark would end the input early: read all of it.
        std::replace(bytes.begin(), bytes.end(), '\x1a', 'x');
        expect_conversion_as_reference(bytes);
    }
}

// Random drawings one after the other, so that lines and pieces straddle
// the program's reading blocks.
TEST(OddInputs, ManyRandomDrawingsInOneFile) {
    std::string drawing;
    for (std::uint64_t seed = 0; drawing.size() < 1500000; ++seed) {
        std::string part = random_drawing(seed);
        part.erase(std::remove(part.begin(), part.end(), '\x1a'), part.end());
        drawing += part;
    }
    expect_conversion_as_reference(drawing);
    ASSERT_GT(accepted_count(reference_extraction(drawing)), 1000U);
}

// Checks a successful run that found no circle: the summary of 0 and the
// empty problem file.
void expect_no_circles(const ScratchDirectory& scratch, const ProgramResult& result) {
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, RUN_START + summary(0) + end_line(SUCCESS));
    EXPECT_EQ(result.error_output, hint_lines(0, 0));
    EXPECT_EQ(read_file(scratch.file("positions.tsp")), EMPTY_PROBLEM);
}

// A NUL ends the text of its piece, so UTF-16 text gives no circle piece.
TEST(OddInputs, Utf16DrawingHasNoCircles) {
    const std::string text = "<svg>\n" + CIRCLE_LINE + CIRCLE_LINE + "<circle cx=\"7\"/>\n</svg>\n";
    for (const bool little_end_first : {true, false}) {
        SCOPED_TRACE(little_end_first ? "little end first" : "big end first");
        std::string drawing = little_end_first ? "\xff\xfe" : "\xfe\xff";
        for (const char character : text) {
            drawing +=
                little_end_first ? std::string{character, '\0'} : std::string{'\0', character};
        }
        ScratchDirectory scratch;
        write_file(scratch.file("drawing.svg"), drawing);
        expect_no_circles(scratch, run_on(scratch));
    }
}

struct CutDrawing {
    std::string name;
    std::string drawing;
    std::size_t nodes;
    std::size_t unknowns;
};

// A value that runs into the end of the input is not found.
TEST(OddInputs, DrawingThatEndsInsideAValue) {
    const std::vector<CutDrawing> cases = {
        {"inside the r value", "<circle cx=\"1\" cy=\"2\" r=\"3", 0, 1},
        {"right after an opening quote", "<circle cx=\"1\" cy=\"2\" r=\"", 0, 1},
        {"right after the closing quote", "<circle cx=\"1\" cy=\"2\" r=\"3\"", 1, 0},
        {"empty r value, its pattern too near the end", "<circle cx=\"1\" cy=\"2\" r=\"\"", 0, 1},
        {"empty r value and one byte more", "<circle cx=\"1\" cy=\"2\" r=\"\"/", 1, 0},
        {"inside the cx value", CIRCLE_LINE + "<circle r=\"3\" cy=\"2\" cx=\"12.5", 1, 1},
        {"carriage return after the value", "<circle cx=\"1\" cy=\"2\" r=\"3\r", 0, 1},
        {"end-of-text mark in the value", "<circle cx=\"1\" cy=\"2\" r=\"3\x1a\"/>\n" + CIRCLE_LINE,
         0, 1},
        {"inside the word", CIRCLE_LINE + "<circ", 1, 0},
    };
    for (const CutDrawing& row : cases) {
        SCOPED_TRACE(row.name);
        const ExtractionResult reading = reference_extraction(row.drawing);
        EXPECT_EQ(accepted_count(reading), row.nodes);
        EXPECT_EQ(unknown_count(reading), row.unknowns);
        expect_conversion_as_reference(row.drawing);
    }
}

// Writes `size` bytes of a single-line path, without any line feed.
void write_line_without_end(const std::string& path, std::size_t size) {
    std::string block;
    while (block.size() < std::size_t{1} << 20) {
        block += "L 10.5 20.25 ";
    }
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(descriptor, 0);
    const std::string start = "<svg><path d=\"M 0 0 ";
    ASSERT_EQ(::write(descriptor, start.data(), start.size()), static_cast<ssize_t>(start.size()));
    for (std::size_t written = start.size(); written < size; written += block.size()) {
        const std::size_t part = std::min(block.size(), size - written);
        ASSERT_EQ(::write(descriptor, block.data(), part), static_cast<ssize_t>(part));
    }
    ASSERT_EQ(::close(descriptor), 0);
}

// A drawing of 300 MB with no line feed is read in pieces of 199 bytes, in
// the same memory as a drawing of 1 MB.
TEST(LargeInputs, LongDrawingWithoutLineFeedRunsInConstantMemory) {
    long small_peak_kib = 0;
    for (const std::size_t size : {std::size_t{1} << 20, std::size_t{300} * 1000 * 1000}) {
        SCOPED_TRACE(size);
        ScratchDirectory scratch;
        write_line_without_end(scratch.file("drawing.svg"), size);
        const ProgramResult result = run_on(scratch);
        expect_no_circles(scratch, result);
        ASSERT_GT(result.peak_memory_kib, 0);
        if (small_peak_kib == 0) {
            small_peak_kib = result.peak_memory_kib;
        } else {
            EXPECT_LE(result.peak_memory_kib, small_peak_kib + 8 * 1024)
                << "1 MB: " << small_peak_kib << " KiB";
        }
    }
}

// A sparse drawing of 2^31 NUL bytes, which give only empty pieces, and a
// circle line after them: reading goes on past every 32-bit offset.
TEST(LargeInputs, DrawingBeyondTwoGibibytesIsReadToItsEnd) {
    if (!SLOW_TESTS) {
        GTEST_SKIP() << "slow: configure with -DDRAVIK_SLOW_TESTS=ON";
    }
    ScratchDirectory scratch;
    const std::string path = scratch.file("drawing.svg");
    const off_t start_of_circle = off_t{1} << 31;
    const std::string tail = "\n<circle cx=\"7\" cy=\"8\" r=\"9\"/>\n";
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(descriptor, 0);
    if (::ftruncate(descriptor, start_of_circle) != 0) {
        ::close(descriptor);
        GTEST_SKIP() << "no sparse file of 2 GiB here";
    }
    ASSERT_EQ(::pwrite(descriptor, tail.data(), tail.size(), start_of_circle),
              static_cast<ssize_t>(tail.size()));
    ASSERT_EQ(::close(descriptor), 0);

    const ProgramResult result = run_on(scratch);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, RUN_START + " pos.:   7.000   8.000 / rad.:   9.000             \r" +
                                 summary(1) + end_line(SUCCESS));
    EXPECT_EQ(result.error_output, hint_lines(1, 0));
    EXPECT_EQ(read_file(scratch.file("positions.tsp")),
              HEADER_BEFORE_COUNT + "1      " + HEADER_AFTER_COUNT + "1   7.000  -8.000\r\nEOF");
}

std::string circle_drawing(std::int64_t circles) {
    std::string drawing = "<svg>\n";
    for (std::int64_t circle = 0; circle < circles; ++circle) {
        drawing += CIRCLE_LINE;
    }
    return drawing + "</svg>\n";
}

struct SizeLimitCase {
    std::string name;
    std::int64_t circles;
    // The file size limit, counted from the size of the finished file.
    std::int64_t limit_from_final_size;
    // Where the write fails: before the end of the input (a block of node
    // lines) or after it (the last block, with "EOF").
    bool fails_after_the_summary;
};

std::int64_t decimal_digits(std::int64_t number) {
    return static_cast<std::int64_t>(std::to_string(number).size());
}

// Size of positions.tsp, with a field of seven characters, for `count`
// circles whose node lines are "k", a blank and two fields of seven.
std::int64_t position_file_size(std::int64_t count) {
    std::int64_t size = 109 + 3;  // header and EOF
    for (std::int64_t number = 1; number <= count; number *= 10) {
        const std::int64_t last = std::min(number * 10 - 1, count);
        size += (last - number + 1) * (decimal_digits(number) + 18);
    }
    return size;
}

// A disk that fills up: any write that fails removes the new file, leaves
// the old positions.tsp as it was and ends the run with the reason and exit
// status 1. The file is written in blocks
// of 256 KiB; 30000 circles give a file of more than two of them.
TEST(WriteFailures, FileSizeLimit) {
    const std::int64_t final_size = position_file_size(30000);
    const std::vector<SizeLimitCase> cases = {
        {"inside the header", 30000, 100 - final_size, false},
        {"in the second block of node lines", 30000, 300000 - final_size, false},
        {"in the last block, with EOF", 30000, -1, true},
        {"in the only block", 0, -1, true},
    };
    for (const SizeLimitCase& row : cases) {
        SCOPED_TRACE(row.name);
        ScratchDirectory scratch;
        write_file(scratch.file("drawing.svg"), circle_drawing(row.circles));
        const std::int64_t size = position_file_size(row.circles);
        // Just enough room: the count is written over the blank field, so
        // the file never grows beyond its final size.
        RunOptions options;
        options.file_size_limit = static_cast<rlim_t>(size);
        EXPECT_EQ(run_on(scratch, options).exit_status, 0);
        const std::string complete = read_file(scratch.file("positions.tsp"));
        EXPECT_EQ(static_cast<std::int64_t>(complete.size()), size);

        options.file_size_limit = static_cast<rlim_t>(size + row.limit_from_final_size);
        const ProgramResult result = run_on(scratch, options);
        EXPECT_EQ(result.exit_status, 1);
        EXPECT_EQ(result.error_output, "dravik: cannot write '" +
                                           shown_path(scratch.path(), "positions.tsp") +
                                           "': File too large\n");
        const std::string ending = end_line(" tsp file could not be written (File too large)...\n");
        ASSERT_GE(result.output.size(), ending.size());
        EXPECT_EQ(result.output.substr(result.output.size() - ending.size()), ending);
        EXPECT_EQ(result.output.find(" number of positions:") != std::string::npos,
                  row.fails_after_the_summary);
        EXPECT_EQ(read_file(scratch.file("positions.tsp")), complete);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path()),
                                std::filesystem::directory_iterator()),
                  2);  // the drawing and positions.tsp: no temporary file
    }
}

// A disk that is full while the drawing comes from a pipe that its writer
// keeps open: the run stops at once with the reason, without waiting for
// bytes that may never come. On one thread the failure comes when the
// position file's buffer of 256 KiB is first written out, which takes
// 13,000 circles; with helper threads the first batch's node lines are
// written at once, while a helper reads the next batch: with 3,000 circles,
// a batch and a half, it waits for the rest of that batch when the write
// fails.
TEST(WriteFailures, FullDiskStopsARunWhoseInputStaysOpen) {
    struct HeldOpenCase {
        std::string threads;
        std::int64_t circles;
    };
    const std::vector<HeldOpenCase> cases = {{"-T1", 13'000}, {"-T4", 13'000}, {"-T4", 3'000}};
    for (const HeldOpenCase& row : cases) {
        SCOPED_TRACE(row.threads + ", " + std::to_string(row.circles) + " circles");
        const ScratchDirectory scratch;
        StartedProgram program(scratch.path(), {row.threads, "-", "-o", "/dev/full"});
        const std::string drawing = circle_drawing(row.circles);
        // The whole drawing fits the pipe: feeding it never waits.
        ASSERT_TRUE(program.enlarge_input(std::size_t{1} << 20));
        ASSERT_TRUE(program.feed(drawing));
        const bool ended =
            wait_until([&program] { return program.has_ended(); }, std::chrono::seconds(20));
        EXPECT_TRUE(ended) << "the run still waits for its input";
        const ProgramResult result = program.wait();  // closes the pipe
        EXPECT_EQ(result.exit_status, 1);
        EXPECT_EQ(result.error_output,
                  "dravik: cannot write '/dev/full': No space left on device\n");
        EXPECT_TRUE(result.output.ends_with(
            end_line(" tsp file could not be written (No space left on device)...\n")));
    }
}

// Bytes of a file from `offset` on, at most `size` of them.
std::string read_part(const std::string& path, off_t offset, std::size_t size) {
    std::string bytes(size, '\0');
    const int descriptor = ::open(path.c_str(), O_RDONLY);
    const ssize_t got = ::pread(descriptor, bytes.data(), size, offset);
    ::close(descriptor);
    bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return bytes;
}

// Ten million circles need an eighth digit: the lines after the dimension
// field move one byte toward the end. With room for that byte the file is
// complete; on a disk that is full at the old end of the file the move fails.
TEST(WriteFailures, WidenedDimensionField) {
    if (!SLOW_TESTS) {
        GTEST_SKIP() << "slow: configure with -DDRAVIK_SLOW_TESTS=ON";
    }
    constexpr std::int64_t CIRCLES = 10000000;
    // The shortest circle line that is accepted: cx, cy and r of 0.
    const std::string circle = "circle cx=\"\" cy=\"\" r=\"\"/\n";
    std::string block;
    for (int k = 0; k < 100000; ++k) {
        block += circle;
    }
    ScratchDirectory scratch;
    const int descriptor =
        ::open(scratch.file("drawing.svg").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(descriptor, 0);
    for (std::int64_t written = 0; written < CIRCLES; written += 100000) {
        ASSERT_EQ(::write(descriptor, block.data(), block.size()),
                  static_cast<ssize_t>(block.size()));
    }
    ASSERT_EQ(::close(descriptor), 0);

    // Node lines "k   0.000  -0.000" are as long as those of the other circles.
    const std::int64_t size_before_move = position_file_size(CIRCLES);
    const std::string summary_line = summary(static_cast<std::size_t>(CIRCLES));
    RunOptions options;
    options.file_size_limit = static_cast<rlim_t>(size_before_move + 1);
    const ProgramResult complete = run_on(scratch, options);
    EXPECT_EQ(complete.exit_status, 0);
    EXPECT_TRUE(complete.output.ends_with(summary_line + end_line(SUCCESS)));
    const std::string positions = scratch.file("positions.tsp");
    const std::string first_lines = HEADER_BEFORE_COUNT + "10000000" + HEADER_AFTER_COUNT +
                                    "1   0.000  -0.000\r\n2   0.000  -0.000\r\n";
    EXPECT_EQ(read_part(positions, 0, first_lines.size()), first_lines);
    const std::string last_lines = "9999999   0.000  -0.000\r\n10000000   0.000  -0.000\r\nEOF";
    const auto last_start =
        static_cast<off_t>(size_before_move + 1) - static_cast<off_t>(last_lines.size());
    EXPECT_EQ(read_part(positions, last_start, last_lines.size() + 1), last_lines);

    options.file_size_limit = static_cast<rlim_t>(size_before_move);
    const ProgramResult result = run_on(scratch, options);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_TRUE(result.output.ends_with(
        summary_line + end_line(" tsp file could not be written (File too large)...\n")))
        << result.output.substr(result.output.size() -
                                std::min<std::size_t>(result.output.size(), 200));
    // The file of the run before is left as it was.
    EXPECT_EQ(read_part(positions, 0, first_lines.size()), first_lines);
    EXPECT_EQ(read_part(positions, last_start, last_lines.size() + 1), last_lines);
}

}  // namespace
