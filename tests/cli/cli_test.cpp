/*
 * Runs the dravik program as a user would and compares what can be seen from outside: exit status,
 * console text, standard error and positions.tsp. The tests work in scratch directories, where
 * they write a drawing, start the program through run_checked or run_dravik, and compare the
 * result with texts put together from the constants and helpers below. The cases go from good
 * conversions through wrong arguments and failing files to unusual standard streams. Most
 * comparisons are byte for byte, so a change of one blank in the program's output shows up here.
 */
#include "support/expected_errors.h"
#include "support/program_run.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The constants down to INPUT_NOT_VALID are the program's texts to the letter, spelling and blanks
// included. BANNER is built from DASH_LINE when the tests start, so it must stay below it.
const std::string DASH_LINE =
    " -----------------------------------------------------------------\n";
const std::string BANNER = "\n\n" + DASH_LINE + " dravik\n" + DASH_LINE;
const std::string USAGE = " wrong numer of arguments... use 'dravik filename.svg'";
const std::string SUCCESS = "data succesfull extracted (positions.tsp)...";
const std::string INPUT_NOT_VALID = " input not valid...\n";

// Puts the closing frame around a message. Some messages bring a line feed of their own, such as
// INPUT_NOT_VALID, and then five line feeds end the output instead of four.
std::string end_line(const std::string& message) {
    return " end of programm : " + message + "\n\n\n\n";
}

// What the console shows for a run on `name` up to the output of the reading.
std::string run_start(const std::string& name) {
    return BANNER + " .svg: " + name + "\n\n file: " + name + "\n";
}

// The file's header in two halves, with the number of positions between them, padded with blanks
// to seven characters: "3" and six blanks, or "20000" and two. Lines end in CR LF.
const std::string HEADER_BEFORE_COUNT =
    "NAME: output\r\nCOMMENT: TSP art\r\nTYPE: TSP\r\nDIMENSION: ";
const std::string HEADER_AFTER_COUNT = "\r\nEDGE_WEIGHT_TYPE: EUC_2D\r\nNODE_COORD_SECTION\r\n";

// Runs dravik and checks what every run must: a normal exit, and on
// standard error exactly the lines expected.
ProgramResult run_checked(const ScratchDirectory& scratch,
                          const std::vector<std::string>& arguments,
                          const std::string& error_output, const RunOptions& options = {}) {
    // The exit status is left to the caller, since it differs from case to case. A signal number
    // of 0 means that the program ended by itself and was not killed.
    ProgramResult result = run_dravik(scratch.path(), arguments, options);
    EXPECT_EQ(result.signal_number, 0);
    EXPECT_EQ(result.error_output, error_output);
    return result;
}

// One drawing with everything its run must produce; the console text leaves out what run_start
// already covers.
struct ConversionCase {
    std::string name;
    std::string drawing;
    std::string console_after_start;  // from the reading on
    std::string positions;            // the whole positions.tsp
    std::string error_output;         // the hint
};

// Built anew at each call, so callers may index or loop over it freely.
// ExampleFilesHaveTheirKnownSizes relies on the order of the first three rows: a new row belongs
// after them.
std::vector<ConversionCase> conversion_cases() {
    // In positions.tsp the y coordinate has its sign turned, so cy="0" comes out as -0.000. A
    // number takes at least seven characters after a blank, and 1234.5 simply makes its line
    // longer. A circle without all of its values is told as unknown and takes no number in the
    // file. In the last row the byte 0x1A ends the drawing: the second circle loses its r and
    // becomes unknown, and the third is never seen.
    return {
        {"three circles and an unknown position",
         "<?xml version=\"1.0\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\">\n"
         "<circle cx=\"10\" cy=\"20\" r=\"5\" />\n"
         "<circle cx=\"123.4567\" cy=\"0\" r=\"1.5\" />\r\n"
         "<circle cx=\"0.0625\" cy=\"1234.5\" r=\"2\" />\n"
         "<circle cx=\"7\" />\n"
         "</svg>\n",
         " pos.:  10.000  20.000 / rad.:   5.000             \r"
         " pos.: 123.457   0.000 / rad.:   1.500             \r"
         " pos.:   0.062 1234.500 / rad.:   2.000             \r"
         " unknown position...\n"
         " number of positions: 3                  \n" +
             end_line(SUCCESS),
         HEADER_BEFORE_COUNT + "3      " + HEADER_AFTER_COUNT +
             "1  10.000 -20.000\r\n"
             "2 123.457  -0.000\r\n"
             "3   0.062 -1234.500\r\n"
             "EOF",
         hint_lines(3, 1)},
        {"empty drawing", "", " number of positions: 0                  \n" + end_line(SUCCESS),
         HEADER_BEFORE_COUNT + "0      " + HEADER_AFTER_COUNT + "EOF", hint_lines(0, 0)},
        {"one circle on the last line, no line end", "<svg>\n<circle cx=\"5\" cy=\"0\" r=\"1\"/>",
         " pos.:   5.000   0.000 / rad.:   1.000             \r"
         " number of positions: 1                  \n" +
             end_line(SUCCESS),
         HEADER_BEFORE_COUNT + "1      " + HEADER_AFTER_COUNT + "1   5.000  -0.000\r\nEOF",
         hint_lines(1, 0)},
        {"circle cut by the end-of-text mark",
         "<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n<circle cx=\"4\" cy=\"5\"\x1a r=\"6\"/>\n"
         "<circle cx=\"7\" cy=\"8\" r=\"9\"/>\n",
         " pos.:   1.000   2.000 / rad.:   3.000             \r"
         " unknown position...\n"
         " number of positions: 1                  \n" +
             end_line(SUCCESS),
         HEADER_BEFORE_COUNT + "1      " + HEADER_AFTER_COUNT + "1   1.000  -2.000\r\nEOF",
         hint_lines(1, 1)},
    };
}

TEST(Conversion, ConsoleAndPositionFileAreExact) {
    for (const ConversionCase& row : conversion_cases()) {
        SCOPED_TRACE(row.name);
        // A fresh directory for each row, so that no positions.tsp of an earlier row can pass for
        // this one's.
        ScratchDirectory scratch;
        write_file(scratch.file("drawing.svg"), row.drawing);
        const ProgramResult result = run_checked(scratch, {"drawing.svg"}, row.error_output);
        EXPECT_EQ(result.exit_status, 0);
        EXPECT_EQ(result.output, run_start("drawing.svg") + row.console_after_start);
        EXPECT_EQ(read_file(scratch.file("positions.tsp")), row.positions);
    }
}

TEST(Conversion, ExampleFilesHaveTheirKnownSizes) {
    // Checks the expected texts above, not a run, so that an edit to them does not go unnoticed.
    // The header's halves of 54 and 48 bytes, the count's 7 and the final EOF's 3 make 112. One
    // circle adds a line of 19 bytes, giving 131; the three circles add 19, 19 and 21, giving 171.
    const std::vector<std::size_t> sizes = {171, 112, 131};
    for (std::size_t index = 0; index < sizes.size(); ++index) {
        EXPECT_EQ(conversion_cases()[index].positions.size(), sizes[index]);
    }
}

TEST(Conversion, LongerOldPositionFileIsReplacedCompletely) {
    ScratchDirectory scratch;
    // Far longer than the 112 bytes of the new file: if the old content were overwritten without
    // being cut, its tail would show in the comparison.
    write_file(scratch.file("positions.tsp"), std::string(5000, 'x'));
    write_file(scratch.file("drawing.svg"), "");
    EXPECT_EQ(run_checked(scratch, {"drawing.svg"}, hint_lines(0, 0)).exit_status, 0);
    EXPECT_EQ(read_file(scratch.file("positions.tsp")),
              HEADER_BEFORE_COUNT + "0      " + HEADER_AFTER_COUNT + "EOF");
}

// Paths are echoed and used as given: any length, percent signs, blanks.
TEST(Conversion, PathIsTakenLiterally) {
    ScratchDirectory scratch;
    // Percent signs would be altered if the name were used as a format, the long names would not
    // fit a short fixed buffer, and "*.svg" must not be expanded. The longest has 204 characters,
    // within the 255 bytes that Linux file systems commonly allow for a name.
    const std::vector<std::string> names = {
        "100% dots %s %n.svg",
        std::string(79, 'a'),
        std::string(200, 'b') + ".svg",
        "*.svg",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        write_file(scratch.file(name), "<circle cx=\"5\" cy=\"0\" r=\"1\"/>\n");
        const ProgramResult result = run_checked(scratch, {name}, hint_lines(1, 0));
        EXPECT_EQ(result.exit_status, 0);
        // Only the start is compared, as the reading's own output follows it.
        EXPECT_EQ(result.output.substr(0, run_start(name).size()), run_start(name));
        // The size of a file with one circle, as in ExampleFilesHaveTheirKnownSizes.
        EXPECT_EQ(read_file(scratch.file("positions.tsp")).size(), 131U);
    }
}

TEST(CommandLine, WrongArgumentCountShowsUsage) {
    struct UsageCase {
        std::vector<std::string> arguments;
        std::string error_output;
    };
    // With more than one operand the message names the second, however many follow.
    const std::vector<UsageCase> cases = {
        {{}, "dravik: missing drawing operand\n"},
        {{"a.svg", "b.svg"}, "dravik: extra operand 'b.svg'\n"},
        {{"a.svg", "b.svg", "c.svg"}, "dravik: extra operand 'b.svg'\n"}};
    for (const auto& [arguments, error_output] : cases) {
        SCOPED_TRACE(arguments.size());
        ScratchDirectory scratch;
        // The first operand exists and is a good drawing, so a missing positions.tsp can only come
        // from the argument count.
        write_file(scratch.file("a.svg"), "<circle cx=\"5\" cy=\"0\" r=\"1\"/>\n");
        const ProgramResult result = run_checked(scratch, arguments, error_output);
        // Wrong usage gives status 2; the failures tested further down give 1.
        EXPECT_EQ(result.exit_status, 2);
        EXPECT_EQ(result.output, BANNER + end_line(USAGE));
        EXPECT_FALSE(file_exists(scratch.file("positions.tsp")));
    }
}

// A drawing that cannot be opened leaves an old positions.tsp as it was.
TEST(Failures, DrawingThatCannotBeOpened) {
    ScratchDirectory scratch;
    // A directory under a drawing's name is a path that exists but holds no text to read.
    ASSERT_EQ(::mkdir(scratch.file("folder.svg").c_str(), 0755), 0);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"missing.svg", "dravik: cannot open 'missing.svg': No such file or directory\n"},
        {"folder.svg", "dravik: folder.svg: Is a directory\n"}};
    for (const auto& [name, error_output] : cases) {
        SCOPED_TRACE(name);
        // Written again for each case, so that neither can profit from what the other left.
        write_file(scratch.file("positions.tsp"), "old content");
        const ProgramResult result = run_checked(scratch, {name}, error_output);
        EXPECT_EQ(result.exit_status, 1);
        // The console gives the same text for both cases; only standard error tells the reasons
        // apart.
        EXPECT_EQ(result.output, run_start(name) + " file " + name + " not valid...\n" +
                                     end_line(INPUT_NOT_VALID));
        EXPECT_EQ(read_file(scratch.file("positions.tsp")), "old content");
    }
}

TEST(Failures, PositionFileThatCannotBeCreated) {
    ScratchDirectory scratch;
    write_file(scratch.file("drawing.svg"), "<circle cx=\"5\" cy=\"0\" r=\"1\"/>\n");
    // A directory in the place of the output makes its creation fail even for root, whom file
    // permissions would not stop.
    ASSERT_EQ(::mkdir(scratch.file("positions.tsp").c_str(), 0755), 0);
    const ProgramResult result =
        run_checked(scratch, {"drawing.svg"},
                    "dravik: cannot create '" + shown_path(scratch.path(), "positions.tsp") +
                        "': Is a directory\n");
    EXPECT_EQ(result.exit_status, 1);
    // The end follows straight after the start: no position is shown when the output cannot be
    // created.
    EXPECT_EQ(result.output,
              run_start("drawing.svg") + end_line("tsp file could no be opened...\n"));
}

// Every write to a positions.tsp that links to /dev/full fails with ENOSPC;
// the link is written through, in place, and stays.
TEST(Failures, FullDiskThroughALinkKeepsTheLink) {
    ScratchDirectory scratch;
    std::string drawing;
    for (int circle = 0; circle < 20000; ++circle) {
        drawing += "<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n";
    }
    // The empty drawing makes a file of only 112 bytes, the 20000 circles one of about 450,000, so
    // the failure is met with both a tiny and a large output.
    const std::vector<std::string> drawings = {"", drawing};
    for (const std::string& content : drawings) {
        SCOPED_TRACE(content.size());
        write_file(scratch.file("drawing.svg"), content);
        // Takes away the link of the pass before, not /dev/full itself; symlink would fail on a
        // name that exists. In the first pass there is nothing to remove, which is no error.
        std::filesystem::remove(scratch.file("positions.tsp"));
        ASSERT_EQ(::symlink("/dev/full", scratch.file("positions.tsp").c_str()), 0);
        const ProgramResult result =
            run_checked(scratch, {"drawing.svg"},
                        "dravik: cannot write '" + shown_path(scratch.path(), "positions.tsp") +
                            "': No space left on device\n");
        EXPECT_EQ(result.exit_status, 1);
        const std::string ending =
            end_line(" tsp file could not be written (No space left on device)...\n");
        // Keeps the subtraction in the next line from wrapping around when the output is too
        // short.
        ASSERT_GE(result.output.size(), ending.size());
        EXPECT_EQ(result.output.substr(result.output.size() - ending.size()), ending);
        // Shows that the link was not replaced by a regular file or removed in cleaning up.
        EXPECT_EQ(std::filesystem::read_symlink(scratch.file("positions.tsp")), "/dev/full");
    }
}

// Reading /proc/self/mem from its start fails with EIO.
TEST(Failures, ReadErrorRemovesThePositionFile) {
    ScratchDirectory scratch;
    const std::string name = "/proc/self/mem";
    const ProgramResult result =
        run_checked(scratch, {name}, "dravik: cannot read '/proc/self/mem': Input/output error\n");
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.output, run_start(name) + " file " + name +
                                 " could not be read (Input/output error)...\n" +
                                 end_line(INPUT_NOT_VALID));
    // The directory started without this file, so finding one would mean that the failed run left
    // its output behind.
    EXPECT_FALSE(file_exists(scratch.file("positions.tsp")));
}

// Standard input opened for writing only: every read fails with EBADF, and
// both the console and standard error give that reason, whichever reader
// reads and on however many threads.
TEST(Failures, ReadErrorOfStandardInputGivesItsOwnReason) {
    // Each list ends in "-", which stands for standard input; the options before it vary how it is
    // read, and the outcome must be the same.
    const std::vector<std::vector<std::string>> argument_lists = {
        {"-"}, {"-T1", "-"}, {"-T2", "-"}, {"-x", "-"}};
    for (const std::vector<std::string>& arguments : argument_lists) {
        SCOPED_TRACE(arguments.front());
        ScratchDirectory scratch;
        RunOptions options;
        options.input_write_only = true;
        const ProgramResult result =
            run_checked(scratch, arguments,
                        "dravik: cannot read standard input: Bad file descriptor\n", options);
        EXPECT_EQ(result.exit_status, 1);
        // The console names the input as it was given, "-", while standard error calls it standard
        // input.
        EXPECT_EQ(result.output, run_start("-") +
                                     " file - could not be read (Bad file descriptor)...\n" +
                                     end_line(INPUT_NOT_VALID));
        EXPECT_FALSE(file_exists(scratch.file("positions.tsp")));
    }
}

// A console reader that goes away does not stop the conversion.
TEST(Console, ReaderThatGoesAwayDoesNotStopTheRun) {
    ScratchDirectory scratch;
    std::string drawing;
    // Enough circles for about a million bytes of console text, far more than a Linux pipe holds
    // by default, so the program is bound to meet the missing reader.
    for (int circle = 0; circle < 20000; ++circle) {
        drawing += "<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n";
    }
    write_file(scratch.file("drawing.svg"), drawing);
    RunOptions options;
    options.output_reader_gone = true;
    // A write to a pipe without a reader raises SIGPIPE, which by default kills the process;
    // run_checked's test of the signal number would show that. Standard error must stay empty,
    // without even the hint lines of other runs.
    const ProgramResult result = run_checked(scratch, {"drawing.svg"}, "", options);
    EXPECT_EQ(result.exit_status, 0);
    const std::string positions = read_file(scratch.file("positions.tsp"));
    // Seven characters is the width of the padded count. The header's count and the last lines
    // together show that the file was written to its end.
    EXPECT_EQ(positions.substr(0, HEADER_BEFORE_COUNT.size() + 7), HEADER_BEFORE_COUNT + "20000  ");
    const std::string last_lines = "20000   1.000  -2.000\r\nEOF";
    EXPECT_EQ(positions.substr(positions.size() - last_lines.size()), last_lines);
}

// Started with standard output closed, the program still writes a clean
// positions.tsp: no console text reaches a file it opens.
TEST(Console, ClosedStandardOutputLeavesThePositionFileClean) {
    ScratchDirectory scratch;
    write_file(scratch.file("drawing.svg"), "<circle cx=\"5\" cy=\"0\" r=\"1\"/>\n");
    RunOptions options;
    // A newly opened file gets the lowest free descriptor, which is 1 once standard output is
    // closed. Console text sent there would then land in the drawing or in positions.tsp, hence
    // the comparison of the whole file.
    options.output_closed = true;
    const ProgramResult result = run_checked(scratch, {"drawing.svg"}, hint_lines(1, 0), options);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(read_file(scratch.file("positions.tsp")),
              HEADER_BEFORE_COUNT + "1      " + HEADER_AFTER_COUNT + "1   5.000  -0.000\r\nEOF");
}

// Started with standard error or standard input closed, the program runs as
// with it open: no note reaches a file it opens (positions.tsp is the file
// of a run with standard error open), and a closed standard input reads as
// an empty drawing, as /dev/null does.
TEST(Console, ClosedStandardErrorOrInputChangesNothingElse) {
    struct ClosedCase {
        std::string name;
        std::vector<std::string> arguments;
        std::string input;  // a pipe with these bytes; none: /dev/null
        // This and the next flag apply to the second run only; the first has both streams open and
        // sets the standard.
        bool error_closed;
        bool input_closed;
    };
    const std::vector<ClosedCase> cases = {
        {"standard error closed, a note due", {"-x", "-"}, "<circle cx=\"50%\"/>", true, false},
        {"standard input closed", {"-"}, "", false, true},
    };
    for (const ClosedCase& row : cases) {
        SCOPED_TRACE(row.name);
        ScratchDirectory scratch;
        RunOptions options;
        options.input_from_pipe = !row.input.empty();
        options.input = row.input;
        // Not run_checked, because the error output of this run is not known beforehand: it
        // becomes the expectation for the second run.
        const ProgramResult open_run = run_dravik(scratch.path(), row.arguments, options);
        EXPECT_EQ(open_run.exit_status, 0);
        // Without a note on standard error the case would prove nothing about where the note goes
        // once the stream is closed.
        EXPECT_NE(open_run.error_output, "");
        const std::string positions = read_file(scratch.file("positions.tsp"));
        // The second run must make the file itself; a leftover from the first would match in any
        // case.
        ASSERT_EQ(::unlink(scratch.file("positions.tsp").c_str()), 0);

        options.error_closed = row.error_closed;
        options.input_closed = row.input_closed;
        // Nothing can be captured from a closed standard error, so the expected text is then
        // empty; otherwise it is that of the first run.
        const ProgramResult result = run_checked(
            scratch, row.arguments, row.error_closed ? "" : open_run.error_output, options);
        EXPECT_EQ(result.exit_status, 0);
        EXPECT_EQ(result.output, open_run.output);
        EXPECT_EQ(read_file(scratch.file("positions.tsp")), positions);
    }
}

// On a terminal the screen is cleared first; the texts that follow are the
// same as to a pipe.
TEST(Console, TerminalIsClearedFirst) {
    ScratchDirectory scratch;
    write_file(scratch.file("drawing.svg"), "<circle cx=\"5\" cy=\"0\" r=\"1\"/>\n");
    // The run to a pipe supplies the expected text for the run on the terminal.
    const ProgramResult to_pipe = run_checked(scratch, {"drawing.svg"}, hint_lines(1, 0));
    RunOptions options;
    options.output_to_terminal = true;
    const ProgramResult to_terminal =
        run_checked(scratch, {"drawing.svg"}, hint_lines(1, 0), options);
    EXPECT_EQ(to_pipe.output.substr(0, 2), "\n\n");
    // The two escape sequences move the cursor to the top left and erase the screen. They must
    // come before the banner, and the check above shows that a pipe does not get them.
    EXPECT_EQ(to_terminal.output, "\x1b[H\x1b[2J" + to_pipe.output);
    EXPECT_EQ(to_terminal.exit_status, 0);
}

}  // namespace
