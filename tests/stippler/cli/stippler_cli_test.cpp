// dravik-stipple run as a command, as a user runs it: the drawing that
// dravik reads whole, the same bytes on every thread count, the command
// line's problems and every bad input, with their exit statuses and lines
// on standard error, and the old drawing kept after every failure.

#include "stippler/support/image_writing.h"
#include "support/program_run.h"

#include <png.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

// Planted in dots.svg before runs that must fail. Reading it back byte for byte shows that the
// failed run neither truncated nor replaced the file.
const std::string OLD_DRAWING = "<svg>the old drawing</svg>\n";

// Uses the same runner as the dravik runs and changes only the binary. `options` is taken by
// value, so setting the binary leaves the caller's copy alone.
ProgramResult run_stippler(const std::string& directory, const std::vector<std::string>& arguments,
                           RunOptions options = {}) {
    options.binary = DRAVIK_STIPPLE;
    return run_dravik(directory, arguments, options);
}

// A small grey ramp, dark at the left, white at the right edge.
std::string ramp_png(std::uint32_t width, std::uint32_t height) {
    PngPicture picture{width, height, PNG_COLOR_TYPE_GRAY, 8, false, {}, {}, {}};
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            // The width must be at least 2, or this divides by zero. In integer arithmetic a
            // 40-pixel row runs from 0 at x = 0 over 130 at x = 20 to 255 at x = 39.
            picture.samples.push_back(static_cast<std::uint16_t>(x * 255 / (width - 1)));
        }
    }
    return png_file(picture);
}

// The search resumes one character after each hit, so overlapping hits count separately: "aa" is
// found twice in "aaa". The words searched for here cannot overlap themselves.
std::size_t count_of(const std::string& text, const std::string& word) {
    std::size_t count = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        ++count;
    }
    return count;
}

// GoogleTest builds a new fixture for each test, so each has its own scratch directory and no
// drawing carries over from one test to the next.
class StipplerCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        write_file(scratch_.file("ramp.png"), ramp_png(40, 30));
    }
    ScratchDirectory scratch_;
};

TEST_F(StipplerCommand, DravikTakesEveryDotOfTheDrawing) {
    const ProgramResult run = run_stippler(scratch_.path(), {"-n", "300", "ramp.png", "dots.svg"});
    ASSERT_EQ(run.exit_status, 0) << run.error_output;
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.error_output, "") << "no progress line off a terminal";
    const std::string drawing = read_file(scratch_.file("dots.svg"));
    EXPECT_EQ(count_of(drawing, "<circle "), 300U);
    EXPECT_NE(drawing.find("width=\"40\" height=\"30\" viewBox=\"0 0 40 30\""), std::string::npos);

    // With no -o, dravik writes positions.tsp in the scratch directory, which is read just below.
    const ProgramResult lines = run_dravik(scratch_.path(), {"dots.svg"});
    ASSERT_EQ(lines.exit_status, 0) << lines.error_output;
    EXPECT_EQ(lines.output.find("unknown position"), std::string::npos) << lines.output;
    const std::string positions = read_file(scratch_.file("positions.tsp"));
    // The count stands in a field seven characters wide, so 300 is followed by four blanks. The
    // next check finds a line that starts with 300, so the numbering got as far as the last dot.
    EXPECT_NE(positions.find("DIMENSION: 300    \r\n"), std::string::npos);
    EXPECT_NE(positions.find("\r\n300 "), std::string::npos);

    const ProgramResult xml = run_dravik(scratch_.path(), {"--xml", "-o", "xml.tsp", "dots.svg"});
    ASSERT_EQ(xml.exit_status, 0) << xml.error_output;
    EXPECT_EQ(read_file(scratch_.file("xml.tsp")), positions);
}

TEST_F(StipplerCommand, TheSameBytesOnEveryThreadCountAndToStandardOutput) {
    const std::vector<std::string> options = {"-n", "250", "--seed=7", "ramp.png"};
    std::vector<std::string> drawings;
    for (const char* threads : {"-T1", "-T2", "-T4"}) {
        std::vector<std::string> arguments = options;
        // The thread option follows the image operand, so options and operands are mixed here.
        // Each run overwrites dots.svg, hence its bytes are collected before the next one.
        arguments.insert(arguments.end(), {threads, "dots.svg"});
        const ProgramResult run = run_stippler(scratch_.path(), arguments);
        ASSERT_EQ(run.exit_status, 0) << run.error_output;
        drawings.push_back(read_file(scratch_.file("dots.svg")));
    }
    EXPECT_EQ(drawings[1], drawings[0]);
    EXPECT_EQ(drawings[2], drawings[0]);
    std::vector<std::string> to_output = options;
    to_output.emplace_back("-");
    // No -T is passed here, so the default thread count is held to the same bytes as well.
    const ProgramResult streamed = run_stippler(scratch_.path(), to_output);
    ASSERT_EQ(streamed.exit_status, 0) << streamed.error_output;
    EXPECT_EQ(streamed.output, drawings[0]);
    EXPECT_NE(drawings[0].find("dots=250 seed=7 "), std::string::npos);
}

TEST_F(StipplerCommand, AWrongCommandLineIsTwoLinesAndStatus2) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus", "ramp.png", "dots.svg"},
        {"-n", "0", "ramp.png", "dots.svg"},
        {"ramp.png"},
        {"--tone=ink", "ramp.png", "dots.svg"},
        {"-T"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(arguments[0]);
        write_file(scratch_.file("dots.svg"), OLD_DRAWING);
        const ProgramResult run = run_stippler(scratch_.path(), arguments);
        EXPECT_EQ(run.exit_status, 2);
        EXPECT_EQ(run.output, "");
        // rfind from position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(run.error_output.rfind("dravik-stipple: ", 0), 0U) << run.error_output;
        EXPECT_EQ(count_of(run.error_output, "\n"), 2U);
        // The match starts with the first line's newline and ends with the second's. With two
        // newlines in all, the hint is exactly the second line.
        EXPECT_NE(run.error_output.find("\nTry 'dravik-stipple --help' for more information.\n"),
                  std::string::npos);
        EXPECT_EQ(read_file(scratch_.file("dots.svg")), OLD_DRAWING);
    }
}

TEST_F(StipplerCommand, HelpAndVersion) {
    const ProgramResult help = run_stippler(scratch_.path(), {"--help"});
    EXPECT_EQ(help.exit_status, 0);
    EXPECT_EQ(help.output.rfind("Usage: dravik-stipple [OPTION]... IMAGE OUTPUT.svg\n", 0), 0U);
    EXPECT_NE(help.output.find("\n  -n, --dots=N          place exactly N dots"),
              std::string::npos);
    EXPECT_NE(help.output.find("\nReport bugs to: "), std::string::npos);
    EXPECT_EQ(help.error_output, "");
    const ProgramResult version = run_stippler(scratch_.path(), {"-V"});
    EXPECT_EQ(version.exit_status, 0);
    EXPECT_EQ(version.output.rfind("dravik-stipple " DRAVIK_VERSION "\n", 0), 0U);
    EXPECT_NE(version.output.find("There is NO WARRANTY, to the extent permitted by law.\n"),
              std::string::npos);
}

TEST_F(StipplerCommand, EveryBadInputIsOneLineStatus1AndTheOldDrawingKept) {
    const std::string png = ramp_png(40, 30);
    // All 64 samples are 255, pure white, which lies above the default white level of 0.98, so no
    // pixel gets any density.
    PngPicture white{8,  8, PNG_COLOR_TYPE_GRAY, 8, false, std::vector<std::uint16_t>(64, 255),
                     {}, {}};
    struct Case {
        const char* name;
        std::string bytes;  // written to "input" unless empty and `path` given
        std::string path;
        std::string line;
    };
    // Rows that write "input" come first, because the file must exist when the last two rows
    // compare the directory listing. The corrupt row replaces byte 16, which follows the 8-byte
    // signature and the chunk's 4-byte length and 4-byte type; that is the top byte of the IHDR
    // width, so the checksum no longer agrees. The header row claims 10,000,000,000 pixels against
    // a limit of 64,000,000.
    const std::vector<Case> cases = {
        {"not an image", "plain text\n", "input", "input: not a PNG or JPEG image"},
        {"zero bytes", "", "input", "input: an empty file"},
        {"truncated", png.substr(0, png.size() / 2), "input", "input: truncated PNG data"},
        {"corrupt", png.substr(0, 16) + "\xFF" + png.substr(17), "input",
         "input: corrupt PNG data (IHDR: CRC error)"},
        {"a header of 100000 x 100000 pixels", png_header_only(100'000, 100'000), "input",
         "input: 100000 x 100000 pixels, more than the limit of 64000000 (see --max-pixels)"},
        {"no dark pixel", png_file(white), "input",
         "input: no pixel is dark enough: no dot can be placed"},
        {"a directory", "", ".", ".: Is a directory"},
        {"no such file", "", "absent.png", "absent.png: No such file or directory"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The path decides, not the bytes: the row with zero bytes has to write an empty file too.
        if (row.path == "input") {
            write_file(scratch_.file("input"), row.bytes);
        }
        write_file(scratch_.file("dots.svg"), OLD_DRAWING);
        const ProgramResult run = run_stippler(scratch_.path(), {row.path, "dots.svg"});
        EXPECT_EQ(run.exit_status, 1);
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(run.error_output, "dravik-stipple: " + row.line + "\n");
        EXPECT_EQ(read_file(scratch_.file("dots.svg")), OLD_DRAWING);
        // The exact listing also catches a temporary file left beside the output.
        EXPECT_EQ(directory_names(scratch_.path()),
                  (std::vector<std::string>{"dots.svg", "input", "ramp.png"}));
    }
}

TEST_F(StipplerCommand, ThePixelLimitIsRaisedByItsOption) {
    write_file(scratch_.file("dots.svg"), OLD_DRAWING);
    // 40 x 30 is 1200 pixels, so 1199 is one too few and 1200 just enough: a picture that meets
    // the limit exactly is taken.
    const ProgramResult refused =
        run_stippler(scratch_.path(), {"--max-pixels=1199", "-n", "10", "ramp.png", "dots.svg"});
    EXPECT_EQ(refused.exit_status, 1);
    EXPECT_EQ(refused.error_output,
              "dravik-stipple: ramp.png: 40 x 30 pixels, more than the limit of 1199 (see "
              "--max-pixels)\n");
    EXPECT_EQ(read_file(scratch_.file("dots.svg")), OLD_DRAWING);
    const ProgramResult taken =
        run_stippler(scratch_.path(), {"--max-pixels=1200", "-n", "10", "ramp.png", "dots.svg"});
    EXPECT_EQ(taken.exit_status, 0) << taken.error_output;
}

TEST_F(StipplerCommand, AnOutputThatCannotBeWrittenIsTold) {
    // The image is good and only the output's directory is missing, so the message names the
    // output path, with the system's reason in brackets.
    const ProgramResult run =
        run_stippler(scratch_.path(), {"-n", "10", "ramp.png", "absent/dots.svg"});
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.error_output,
              "dravik-stipple: absent/dots.svg: cannot be written (No such file or directory)\n");
}

}  // namespace
