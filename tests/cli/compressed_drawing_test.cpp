// Compressed drawings through the built program: `dravik drawing.svgz`
// writes what `gunzip -c drawing.svgz | dravik -` writes, on every thread
// count and with --xml; a gzip bomb costs time, never memory.

#include "support/gzip_compression.h"
#include "support/program_run.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#ifndef DRAVIK_SLOW_TESTS
#define DRAVIK_SLOW_TESTS 0
#endif

namespace {

constexpr bool SLOW_TESTS = DRAVIK_SLOW_TESTS != 0;

const std::string EXAMPLE_DRAWING = std::string(DRAVIK_SOURCE_DIR) + "/examples/heart.svg";

// The console of a run with the drawing's name, as its two lines show it,
// put back to "-".
std::string console_named_as_input(std::string console, const std::string& name) {
    for (const std::string line : {" .svg: ", " file: "}) {
        const std::string shown = line + name + "\n";
        if (const std::size_t at = console.find(shown); at != std::string::npos) {
            console.replace(at, shown.size(), line + "-\n");
        }
    }
    return console;
}

// The heart compressed in two members, named and on standard input
// compressed, against the heart inflated on standard input: the same
// console, standard error and positions.tsp.
TEST(CompressedDrawing, ReadsAsTheInflatedDrawingOnStandardInput) {
    const std::string heart = read_file(EXAMPLE_DRAWING);
    const std::string compressed =
        gzip_member(heart.substr(0, 50'000)) + gzip_member(heart.substr(50'000));
    const std::vector<std::vector<std::string>> option_sets = {
        {"-T1"}, {"-T2"}, {"-T4"}, {"--xml"}, {"--scale=100", "-T3"}};
    for (const std::vector<std::string>& options : option_sets) {
        SCOPED_TRACE(options.front());
        const ScratchDirectory inflated;
        RunOptions piped;
        piped.input_from_pipe = true;
        piped.input = heart;
        std::vector<std::string> arguments = options;
        arguments.emplace_back("-");
        const ProgramResult expected = run_dravik(inflated.path(), arguments, piped);
        ASSERT_EQ(expected.exit_status, 0);

        const ScratchDirectory named;
        write_file(named.file("heart.svgz"), compressed);
        arguments.back() = "heart.svgz";
        const ProgramResult from_file = run_dravik(named.path(), arguments);
        EXPECT_EQ(from_file.exit_status, 0);
        EXPECT_EQ(console_named_as_input(from_file.output, "heart.svgz"), expected.output);
        EXPECT_EQ(from_file.error_output, expected.error_output);
        EXPECT_EQ(read_file(named.file("positions.tsp")),
                  read_file(inflated.file("positions.tsp")));

        const ScratchDirectory standard_input;
        piped.input = compressed;
        arguments.back() = "-";
        const ProgramResult from_input = run_dravik(standard_input.path(), arguments, piped);
        EXPECT_EQ(from_input.exit_status, 0);
        EXPECT_EQ(from_input.output, expected.output);
        EXPECT_EQ(from_input.error_output, expected.error_output);
        EXPECT_EQ(read_file(standard_input.file("positions.tsp")),
                  read_file(inflated.file("positions.tsp")));
    }
}

// A truncated drawing: exit status 1, the reason on standard error, no
// positions.tsp.
TEST(CompressedDrawing, TruncatedDrawingFailsWithItsReason) {
    const std::string compressed = gzip_member(read_file(EXAMPLE_DRAWING));
    const ScratchDirectory scratch;
    write_file(scratch.file("heart.svgz"), compressed.substr(0, compressed.size() / 2));
    const ProgramResult result = run_dravik(scratch.path(), {"heart.svgz"});
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.error_output,
              "dravik: cannot read 'heart.svgz': unexpected end of the compressed data\n");
    EXPECT_FALSE(file_exists(scratch.file("positions.tsp")));
}

// A compressed drawing in an editor's layout is read as it is: the hint
// names --xml, and no way to lay it out anew; --xml then reads it.
TEST(CompressedDrawing, HintNamesTheXmlReaderAlone) {
    std::string drawing = "<svg xmlns=\"http://www.w3.org/2000/svg\">\n";
    for (int circle = 0; circle < 3; ++circle) {
        drawing += "<circle\n   id=\"circle" + std::to_string(circle) + "\"\n   cx=\"" +
                   std::to_string(circle * 10) + "\"\n   cy=\"2\"\n   r=\"3\" />\n";
    }
    drawing += "</svg>\n";
    const ScratchDirectory scratch;
    write_file(scratch.file("drawing.svgz"), gzip_member(drawing));
    const ProgramResult lines = run_dravik(scratch.path(), {"drawing.svgz"});
    EXPECT_EQ(lines.exit_status, 0);
    EXPECT_EQ(lines.error_output,
              "dravik: 3 circle lines gave no node (0 nodes written); dravik reads one complete "
              "circle element a line, with its values in double quotes: read the drawing with "
              "--xml, which takes any layout\n"
              "dravik: TSP solvers need at least 3 nodes (linkern 4); this drawing gave 0\n");
    const ProgramResult xml = run_dravik(scratch.path(), {"--xml", "drawing.svgz"});
    EXPECT_EQ(xml.exit_status, 0);
    EXPECT_EQ(xml.error_output, "");
    EXPECT_NE(xml.output.find(" number of positions: 3 "), std::string::npos);
}

// Writes a stream that inflates to `members` times `member_size` blanks:
// one member compressed once, then written again and again. The test holds
// little memory, which the program started from it would count as its own
// until it runs (under AddressSanitizer, freed memory stays in use).
void write_blank_bomb(const std::string& path, std::size_t member_size, std::size_t members) {
    constexpr std::size_t block_size = 64 * 1024;
    const std::string member =
        gzip_member_of_repeats(std::string(block_size, ' '), member_size / block_size);
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(descriptor, 0);
    for (std::size_t written = 0; written < members; ++written) {
        ASSERT_EQ(::write(descriptor, member.data(), member.size()),
                  static_cast<ssize_t>(member.size()));
    }
    ASSERT_EQ(::close(descriptor), 0);
}

// Inflates the bomb of `members` members of `member_size` blanks and
// expects a run with no node in the memory of a bomb of one member of
// 1 MiB. Both readers read blanks block by block.
void expect_bomb_in_bounded_memory(std::size_t member_size, std::size_t members) {
    long small_peak_kib = 0;
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "large" : "small");
        const ScratchDirectory scratch;
        write_blank_bomb(scratch.file("bomb.svgz"), large ? member_size : std::size_t{1} << 20,
                         large ? members : 1);
        const ProgramResult result = run_dravik(scratch.path(), {"-q", "bomb.svgz"});
        EXPECT_EQ(result.exit_status, 0);
        EXPECT_TRUE(read_file(scratch.file("positions.tsp")).find("DIMENSION: 0 ") !=
                    std::string::npos);
        ASSERT_GT(result.peak_memory_kib, 0);
        if (!large) {
            small_peak_kib = result.peak_memory_kib;
        } else {
            EXPECT_LE(result.peak_memory_kib, small_peak_kib + 8 * 1024)
                << "1 MiB: " << small_peak_kib << " KiB";
        }
    }
}

// 256 MiB of blanks from about 250 KB.
TEST(CompressedDrawing, BombOfHundredsOfMegabytesTakesNoMoreMemory) {
    expect_bomb_in_bounded_memory(std::size_t{64} << 20, 4);
}

// 8 GiB of blanks from about 8 MB.
TEST(CompressedDrawing, BombOfGibibytesTakesNoMoreMemory) {
    if (!SLOW_TESTS) {
        GTEST_SKIP() << "slow: configure with -DDRAVIK_SLOW_TESTS=ON";
    }
    expect_bomb_in_bounded_memory(std::size_t{1} << 30, 8);
}

}  // namespace
