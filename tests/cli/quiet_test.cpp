// -q, --quiet through the built program: no progress lines and no hints,
// while everything else on the console, the file, the exit status, the
// failures and the warning that solvers cannot take the file stay.

#include "support/program_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string EXAMPLE_DRAWING = std::string(DRAVIK_SOURCE_DIR) + "/examples/heart.svg";

// The console without its progress lines (" pos.: ... \r").
std::string without_progress_lines(std::string console) {
    for (std::size_t at = console.find(" pos.: "); at != std::string::npos;
         at = console.find(" pos.: ", at)) {
        console.erase(at, console.find('\r', at) + 1 - at);
    }
    return console;
}

struct QuietCase {
    std::string name;
    std::vector<std::string> arguments;  // before the drawing
    std::string drawing;                 // empty: the example
    std::string error_output;            // of the quiet run
};

// Each run with and without -q: the quiet one shows the same console less
// its progress lines, writes the same file and ends the same way.
TEST(Quiet, SilencesProgressLinesAndHintsOnly) {
    const std::string lost_dots =
        "<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n<circle cx='4' cy='5' r='6'/>\n"
        "<circle cx=\"4\" cy=\"5\" r=\"6\"/>\n<circle cx=\"7\" cy=\"8\" r=\"9\"/>\n";
    const std::string far_apart =
        "<circle cx=\"0\" cy=\"0\" r=\"1\"/>\n<circle cx=\"3000000000\" cy=\"0\" r=\"1\"/>\n"
        "<circle cx=\"1\" cy=\"1\" r=\"1\"/>\n";
    const std::vector<QuietCase> cases = {
        {"the example", {"-q"}, "", ""},
        {"the example on one thread", {"--quiet", "-T1"}, "", ""},
        {"lost dots and close ones", {"-q"}, lost_dots, ""},
        {"a hidden dot with --xml",
         {"-q", "--xml"},
         "<svg>" + lost_dots + "<circle cx=\"1\" cy=\"1\" r=\"1\" display=\"none\"/></svg>",
         ""},
        {"a circle the XML reader cannot place",
         {"-qx"},
         "<svg><circle cx=\"50%\"/>" + lost_dots + "</svg>",
         "dravik: drawing.svg:1:6: cx=\"50%\" is not a number dravik can place\n"},
        {"nodes too far apart for the solvers",
         {"-q"},
         far_apart,
         "dravik: the nodes of the position file lie up to 3000000000 units apart; LKH stops "
         "beyond 21474836 units, linkern and Concorde beyond 2147483647; no --scale fits, as "
         "the drawing itself is that large\n"},
    };
    for (const QuietCase& row : cases) {
        SCOPED_TRACE(row.name);
        const ScratchDirectory loud;
        const ScratchDirectory quiet;
        std::string drawing = EXAMPLE_DRAWING;
        if (!row.drawing.empty()) {
            write_file(loud.file("drawing.svg"), row.drawing);
            write_file(quiet.file("drawing.svg"), row.drawing);
            drawing = "drawing.svg";
        }
        std::vector<std::string> loud_arguments;
        for (const std::string& argument : row.arguments) {
            if (argument != "-q" && argument != "--quiet") {
                loud_arguments.push_back(argument == "-qx" ? "-x" : argument);
            }
        }
        loud_arguments.push_back(drawing);
        std::vector<std::string> quiet_arguments = row.arguments;
        quiet_arguments.push_back(drawing);
        const ProgramResult loud_run = run_dravik(loud.path(), loud_arguments);
        const ProgramResult quiet_run = run_dravik(quiet.path(), quiet_arguments);
        EXPECT_EQ(quiet_run.exit_status, 0);
        EXPECT_EQ(quiet_run.exit_status, loud_run.exit_status);
        EXPECT_NE(loud_run.output.find(" pos.: "), std::string::npos);
        EXPECT_EQ(quiet_run.output, without_progress_lines(loud_run.output));
        EXPECT_EQ(quiet_run.error_output, row.error_output);
        EXPECT_NE(loud_run.error_output, "");
        EXPECT_EQ(read_file(quiet.file("positions.tsp")), read_file(loud.file("positions.tsp")));
    }
}

// Failures still speak: on standard error, and on the console but for a
// wrong option.
TEST(Quiet, FailuresStillSpeak) {
    const ScratchDirectory scratch;
    const ProgramResult missing = run_dravik(scratch.path(), {"-q", "missing.svg"});
    EXPECT_EQ(missing.exit_status, 1);
    EXPECT_EQ(missing.error_output,
              "dravik: cannot open 'missing.svg': No such file or directory\n");
    EXPECT_NE(missing.output.find(" input not valid..."), std::string::npos);
    const ProgramResult usage = run_dravik(scratch.path(), {"-q", "-s", "5", "missing.svg"});
    EXPECT_EQ(usage.exit_status, 2);
    EXPECT_EQ(usage.error_output,
              "dravik: invalid scale factor '5' (a power of ten from 1 to 1000000)\n"
              "Try 'dravik --help' for more information.\n");
}

// With the file on standard output, the console goes to standard error, as
// ever, less its progress lines.
TEST(Quiet, ConsoleOnStandardErrorLosesItsProgressLinesToo) {
    const ScratchDirectory loud;
    const ScratchDirectory quiet;
    const ProgramResult loud_run = run_dravik(loud.path(), {"-o", "-", EXAMPLE_DRAWING});
    const ProgramResult quiet_run = run_dravik(quiet.path(), {"-q", "-o", "-", EXAMPLE_DRAWING});
    EXPECT_EQ(quiet_run.exit_status, 0);
    EXPECT_EQ(quiet_run.output, loud_run.output);
    std::string expected = without_progress_lines(loud_run.error_output);
    const std::size_t hint = expected.find("dravik: spread evenly");
    ASSERT_NE(hint, std::string::npos);
    expected.erase(hint, expected.find('\n', hint) + 1 - hint);
    EXPECT_EQ(quiet_run.error_output, expected);
}

}  // namespace
