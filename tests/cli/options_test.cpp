// The command line through the built program: help, version, -o, --, the
// drawing "-" from a pipe, the problems of a wrong command line, the lines
// on standard error and the hint with its counts.

#include "front_end/command_line/help_texts.h"
#include "support/expected_errors.h"
#include "support/gnu_texts.h"
#include "support/program_run.h"
#include "support/random_drawing.h"
#include "support/started_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#ifndef DRAVIK_VERSION
#error "DRAVIK_VERSION is set by the build"
#endif

namespace {

const std::string DASH_LINE =
    " -----------------------------------------------------------------\n";
const std::string BANNER = "\n\n" + DASH_LINE + " dravik\n" + DASH_LINE;
const std::string USAGE_END =
    " end of programm :  wrong numer of arguments... use 'dravik filename.svg'\n\n\n\n";
const std::string SUCCESS_END =
    " end of programm : data succesfull extracted (positions.tsp)...\n\n\n\n";
const std::string CIRCLES =
    "<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n<circle cx=\"4\" cy=\"5\" r=\"6\"/>\n"
    "<circle cx=\"7\" cy=\"8\" r=\"9\"/>\n";

// The console of a run on `name` up to the reading.
std::string run_start(const std::string& name) {
    return BANNER + " .svg: " + name + "\n\n file: " + name + "\n";
}

// -h and -V print their texts and nothing else, and touch no file, not even
// one named like the option.
TEST(Options, HelpAndVersionPrintTheirTextsAndExit) {
    const std::string version = std::string("dravik ") + DRAVIK_VERSION + "\n" + VERSION_TAIL;
    struct TextCase {
        std::vector<std::string> arguments;
        std::string output;
    };
    const std::vector<TextCase> cases = {
        {{"-h"}, std::string(help_text())},
        {{"--help"}, std::string(help_text())},
        {{"drawing.svg", "--help"}, std::string(help_text())},
        {{"-V"}, version},
        {{"--version"}, version},
        {{"--version", "--bogus"}, version},
    };
    for (const TextCase& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.arguments));
        const ScratchDirectory scratch;
        write_file(scratch.file("--help"), CIRCLES);
        write_file(scratch.file("drawing.svg"), CIRCLES);
        const ProgramResult result = run_dravik(scratch.path(), row.arguments);
        EXPECT_EQ(result.exit_status, 0);
        EXPECT_EQ(result.output, row.output);
        EXPECT_EQ(result.error_output, "");
        EXPECT_EQ(directory_names(scratch.path()),
                  (std::vector<std::string>{"--help", "drawing.svg"}));
    }
    EXPECT_TRUE(help_text().starts_with("Usage: dravik [OPTION]... DRAWING\n"));
    EXPECT_TRUE(
        help_text().ends_with("\nReport bugs to: <dravik-developers@users.noreply.github.com>\n"));
    EXPECT_EQ(help_text_columns(help_text()), std::set<std::size_t>{22});
    for (const char* option : {"-o, --output=FILE", "-x, --xml", "-s, --scale=FACTOR",
                               "-q, --quiet", "-h, --help", "-V, --version"}) {
        EXPECT_NE(help_text().find(option), std::string_view::npos) << option;
    }
}

// A wrong number of drawings: the console's usage text as ever, a line on
// standard error that names the problem, exit status 2, no file touched.
TEST(Options, WrongDrawingCountShowsTheUsage) {
    struct ProblemCase {
        std::vector<std::string> arguments;
        std::string error_line;
    };
    const std::vector<ProblemCase> cases = {
        {{}, "missing drawing operand"},
        {{"-o", "out.tsp"}, "missing drawing operand"},
        // With no position file to write, the console stays on standard output.
        {{"-o", "-"}, "missing drawing operand"},
        {{"-o", "-", "drawing.svg", "other.svg"}, "extra operand 'other.svg'"},
        {{"drawing.svg", "other.svg"}, "extra operand 'other.svg'"},
    };
    for (const ProblemCase& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.arguments));
        const ScratchDirectory scratch;
        write_file(scratch.file("drawing.svg"), CIRCLES);
        const ProgramResult result = run_dravik(scratch.path(), row.arguments);
        EXPECT_EQ(result.exit_status, 2);
        EXPECT_EQ(result.output, BANNER + USAGE_END);
        EXPECT_EQ(result.error_output, "dravik: " + row.error_line + "\n");
        EXPECT_EQ(directory_names(scratch.path()), std::vector<std::string>{"drawing.svg"});
    }
}

// A wrong option: the problem and where to find help on standard error,
// nothing on standard output (no banner, no cleared screen), exit status 2,
// no file touched.
TEST(Options, WrongOptionIsToldTheGnuWay) {
    struct ProblemCase {
        std::vector<std::string> arguments;
        std::string error_line;
    };
    const std::vector<ProblemCase> cases = {
        {{"--bogus", "drawing.svg"}, "unrecognized option '--bogus'"},
        {{"--bogus"}, "unrecognized option '--bogus'"},
        {{"-k", "drawing.svg"}, "invalid option -- 'k'"},
        {{"--quiet=1", "drawing.svg"}, "option '--quiet' doesn't allow an argument"},
        {{"drawing.svg", "-o"}, "option requires an argument -- 'o'"},
        {{"drawing.svg", "--output"}, "option '--output' requires an argument"},
        {{"-o", "-", "drawing.svg", "--bogus"}, "unrecognized option '--bogus'"},
        {{"--help=1"}, "option '--help' doesn't allow an argument"},
        {{"-T", "many", "drawing.svg"}, "invalid number of threads 'many' (0 to 256)"},
        {{"-s", "2", "drawing.svg"}, "invalid scale factor '2' (a power of ten from 1 to 1000000)"},
        {{"--scale=1e3", "drawing.svg"},
         "invalid scale factor '1e3' (a power of ten from 1 to 1000000)"},
        {{"drawing.svg", "--scale=10000000"},
         "invalid scale factor '10000000' (a power of ten from 1 to 1000000)"},
        {{"drawing.svg", "-s"}, "option requires an argument -- 's'"},
        {{"drawing.svg", "other.svg", "-k"}, "invalid option -- 'k'"},
    };
    for (const ProblemCase& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.arguments));
        const ScratchDirectory scratch;
        write_file(scratch.file("drawing.svg"), CIRCLES);
        for (const bool terminal : {false, true}) {
            SCOPED_TRACE(terminal ? "on a terminal" : "to a pipe");
            RunOptions options;
            options.output_to_terminal = terminal;
            const ProgramResult result = run_dravik(scratch.path(), row.arguments, options);
            EXPECT_EQ(result.exit_status, 2);
            EXPECT_EQ(result.output, "");
            EXPECT_EQ(result.error_output, "dravik: " + row.error_line +
                                               "\nTry 'dravik --help' for more information.\n");
            EXPECT_EQ(directory_names(scratch.path()), std::vector<std::string>{"drawing.svg"});
        }
    }
}

// --xml and -x read the drawing with the XML reader: on a drawing of the
// common layout they write what the default reader writes, console and
// file; a layout the default reader loses gives every dot under --xml.
TEST(Options, XmlReaderThroughTheProgram) {
    const ScratchDirectory reference;
    write_file(reference.file("drawing.svg"),
               "<svg xmlns=\"http://www.w3.org/2000/svg\">\n" + CIRCLES + "</svg>\n");
    const ProgramResult usual = run_dravik(reference.path(), {"drawing.svg"});
    ASSERT_EQ(usual.exit_status, 0);
    for (const char* option : {"--xml", "-x"}) {
        SCOPED_TRACE(option);
        const ProgramResult result = run_dravik(reference.path(), {option, "drawing.svg"});
        EXPECT_EQ(result.exit_status, 0);
        EXPECT_EQ(result.output, usual.output);
        EXPECT_EQ(result.error_output, "");
    }

    const ScratchDirectory scratch;
    write_file(scratch.file("drawing.svg"),
               "<svg xmlns='http://www.w3.org/2000/svg'><g transform='translate(10,-1)'>"
               "<circle\n cx='1'\n cy='2' r='3'/><circle r=\"1\" cy=\"5\" cx=\"4\"/></g>"
               "<circle cx='-2.5e1' cy='1mm' r='1'/></svg>");
    const ProgramResult lost = run_dravik(scratch.path(), {"drawing.svg"});
    EXPECT_EQ(lost.exit_status, 0);
    EXPECT_NE(lost.error_output.find("--xml"), std::string::npos);
    const ProgramResult read = run_dravik(scratch.path(), {"--xml", "drawing.svg"});
    EXPECT_EQ(read.exit_status, 0);
    EXPECT_EQ(read.error_output, "");
    EXPECT_NE(read.output.find(" number of positions: 3 "), std::string::npos);
    const std::string positions = read_file(scratch.file("positions.tsp"));
    EXPECT_NE(positions.find("1  11.000  -1.000\r\n2  14.000  -4.000\r\n3 -25.000  -3.780\r\n"),
              std::string::npos)
        << positions;
}

// A drawing that is not well-formed XML ends the run as a drawing that
// cannot be read, with expat's reason and place on standard error; the old
// positions.tsp stays.
TEST(Options, XmlReaderRefusesMalformedDrawings) {
    const ScratchDirectory scratch;
    write_file(scratch.file("positions.tsp"), "old");
    write_file(scratch.file("drawing.svg"), "<svg>\n<circle cx=\"1\" cy=\"2\" r=\"3\">\n</svg>\n");
    const ProgramResult result = run_dravik(scratch.path(), {"--xml", "drawing.svg"});
    EXPECT_EQ(result.exit_status, 1);
    // The circle is shown as it is read, before the end shows the fault.
    EXPECT_EQ(result.output, run_start("drawing.svg") +
                                 " pos.:   1.000   2.000 / rad.:   3.000             \r"
                                 " end of programm :  input not valid...\n\n\n\n\n");
    EXPECT_EQ(result.error_output, "dravik: drawing.svg:3:3: mismatched tag\n");
    EXPECT_EQ(read_file(scratch.file("positions.tsp")), "old");
}

// -o writes the named file under the same rules, and nothing else; the
// console is the one of the usual run.
TEST(Options, OutputOptionWritesTheNamedFile) {
    const ScratchDirectory reference;
    write_file(reference.file("drawing.svg"), CIRCLES);
    const ProgramResult usual = run_dravik(reference.path(), {"drawing.svg"});
    ASSERT_EQ(usual.exit_status, 0);
    const std::string positions = read_file(reference.file("positions.tsp"));
    struct OutputCase {
        std::vector<std::string> arguments;
        std::string written;  // relative to the scratch directory
    };
    const std::vector<OutputCase> cases = {
        {{"-o", "out.tsp", "drawing.svg"}, "out.tsp"},
        {{"-oout.tsp", "drawing.svg"}, "out.tsp"},
        {{"--output=out.tsp", "drawing.svg"}, "out.tsp"},
        {{"--output", "sub/problem.tsp", "drawing.svg"}, "sub/problem.tsp"},
        {{"drawing.svg", "-o", "out.tsp"}, "out.tsp"},
        {{"-o", "./-", "drawing.svg"}, "-"},  // "-" alone is standard output
    };
    for (const OutputCase& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.arguments));
        const ScratchDirectory scratch;
        write_file(scratch.file("drawing.svg"), CIRCLES);
        std::filesystem::create_directory(scratch.file("sub"));
        write_file(scratch.file(row.written), "old");
        const ProgramResult result = run_dravik(scratch.path(), row.arguments);
        EXPECT_EQ(result.exit_status, 0);
        EXPECT_EQ(result.output, usual.output);
        EXPECT_EQ(result.error_output, "");
        EXPECT_EQ(read_file(scratch.file(row.written)), positions);
        EXPECT_FALSE(file_exists(scratch.file("positions.tsp")));
        EXPECT_EQ(directory_names(scratch.file("sub")).size(),
                  row.written.starts_with("sub/") ? 1U : 0U);
    }
}

// "--" ends the options: a drawing whose name starts with a dash.
TEST(Options, DoubleDashEndsTheOptions) {
    const ScratchDirectory scratch;
    write_file(scratch.file("-x.svg"), CIRCLES);
    const ProgramResult result = run_dravik(scratch.path(), {"--", "-x.svg"});
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_TRUE(result.output.starts_with(run_start("-x.svg")));
    EXPECT_EQ(result.error_output, "");
    EXPECT_TRUE(file_exists(scratch.file("positions.tsp")));
}

// A drawing read from a pipe gives the same console, apart from its name,
// and the same positions.tsp as the file, byte for byte; the drawings are
// several of the reader's blocks long.
TEST(Options, DashReadsAPipeExactlyAsTheFile) {
    for (const std::uint64_t seed : {1U, 2U, 3U}) {
        SCOPED_TRACE(seed);
        std::string drawing;
        for (std::uint64_t part = 0; drawing.size() < 300000; ++part) {
            drawing += random_drawing(seed * 100000 + part);
        }
        const ScratchDirectory from_file;
        write_file(from_file.file("drawing.svg"), drawing);
        const ProgramResult file_run = run_dravik(from_file.path(), {"drawing.svg"});
        const ScratchDirectory from_pipe;
        RunOptions options;
        options.input_from_pipe = true;
        options.input = drawing;
        const ProgramResult pipe_run = run_dravik(from_pipe.path(), {"-"}, options);
        EXPECT_EQ(pipe_run.exit_status, file_run.exit_status);
        ASSERT_TRUE(file_run.output.starts_with(run_start("drawing.svg")));
        ASSERT_TRUE(pipe_run.output.starts_with(run_start("-")));
        EXPECT_EQ(pipe_run.output.substr(run_start("-").size()),
                  file_run.output.substr(run_start("drawing.svg").size()));
        EXPECT_EQ(pipe_run.error_output, file_run.error_output);
        EXPECT_EQ(read_file(from_pipe.file("positions.tsp")),
                  read_file(from_file.file("positions.tsp")));

        // Fed in small pieces, the reads of the pipe come short and cut the
        // drawing anywhere: the result is the same. (An end-of-text mark
        // ends the reading, and the pipe with it, before the drawing's end.)
        const ScratchDirectory trickled;
        StartedProgram program(trickled.path(), {"-"});
        for (std::size_t at = 0; at < drawing.size() && program.feed(drawing.substr(at, 997));
             at += 997) {
        }
        const ProgramResult trickle_run = program.wait();
        EXPECT_EQ(trickle_run.output, pipe_run.output);
        EXPECT_EQ(read_file(trickled.file("positions.tsp")),
                  read_file(from_file.file("positions.tsp")));
    }
}

// However many threads the run has, on one or several: the same console,
// the same standard error and the same file, read from a file or a pipe,
// with its coordinates as they are or scaled.
TEST(Options, EveryThreadCountWritesTheSameBytes) {
    std::string drawing;
    for (std::uint64_t part = 0; drawing.size() < 400000; ++part) {
        drawing += random_drawing(7000000 + part);
    }
    const std::vector<std::vector<std::string>> scales = {{}, {"--scale=1000"}, {"-s", "10"}};
    for (const std::vector<std::string>& scale : scales) {
        SCOPED_TRACE(testing::PrintToString(scale));
        // The arguments of a run: the threads, the scale, the drawing.
        auto arguments_of = [&scale](std::vector<std::string> threads, const std::string& name) {
            threads.insert(threads.end(), scale.begin(), scale.end());
            threads.push_back(name);
            return threads;
        };
        const ScratchDirectory one_thread;
        write_file(one_thread.file("drawing.svg"), drawing);
        const ProgramResult reference =
            run_dravik(one_thread.path(), arguments_of({"-T1"}, "drawing.svg"));
        ASSERT_EQ(reference.exit_status, 0);
        const std::vector<std::vector<std::string>> runs = {
            {}, {"-T", "2"}, {"--threads=5"}, {"-T0"}, {"-T", "64"}};
        for (const std::vector<std::string>& threads : runs) {
            const std::vector<std::string> arguments = arguments_of(threads, "drawing.svg");
            SCOPED_TRACE(testing::PrintToString(arguments));
            const ScratchDirectory scratch;
            write_file(scratch.file("drawing.svg"), drawing);
            const ProgramResult run = run_dravik(scratch.path(), arguments);
            EXPECT_EQ(run.exit_status, reference.exit_status);
            EXPECT_EQ(run.output, reference.output);
            EXPECT_EQ(run.error_output, reference.error_output);
            EXPECT_EQ(read_file(scratch.file("positions.tsp")),
                      read_file(one_thread.file("positions.tsp")));
        }
        const ScratchDirectory from_pipe;
        RunOptions options;
        options.input_from_pipe = true;
        options.input = drawing;
        const ProgramResult pipe_run =
            run_dravik(from_pipe.path(), arguments_of({"-T3"}, "-"), options);
        EXPECT_EQ(pipe_run.output.substr(run_start("-").size()),
                  reference.output.substr(run_start("drawing.svg").size()));
        EXPECT_EQ(read_file(from_pipe.file("positions.tsp")),
                  read_file(one_thread.file("positions.tsp")));
    }
}

// Every failure's line on standard error, beside the console's texts.
TEST(ErrorOutput, EachFailureSaysWhy) {
    const ScratchDirectory scratch;
    std::filesystem::create_directory(scratch.file("folder.svg"));
    write_file(scratch.file("drawing.svg"), CIRCLES);
    struct FailureCase {
        std::vector<std::string> arguments;
        std::string error_output;
        std::string console_end;
    };
    const std::string not_valid = " end of programm :  input not valid...\n\n\n\n\n";
    const std::vector<FailureCase> cases = {
        {{"x.svg"},
         "dravik: cannot open 'x.svg': No such file or directory\n",
         " file x.svg not valid...\n" + not_valid},
        {{"folder.svg"},
         "dravik: folder.svg: Is a directory\n",
         " file folder.svg not valid...\n" + not_valid},
        {{"/proc/self/mem"},
         "dravik: cannot read '/proc/self/mem': Input/output error\n",
         " file /proc/self/mem could not be read (Input/output error)...\n" + not_valid},
        {{"-o", "missing/out.tsp", "drawing.svg"},
         "dravik: cannot create 'missing/out.tsp': No such file or directory\n",
         " end of programm : tsp file could no be opened...\n\n\n\n\n"},
        {{"-o", "folder.svg", "drawing.svg"},
         "dravik: cannot create 'folder.svg': Is a directory\n",
         " end of programm : tsp file could no be opened...\n\n\n\n\n"},
        {{"-o", "/dev/full", "drawing.svg"},
         "dravik: cannot write '/dev/full': No space left on device\n",
         " end of programm :  tsp file could not be written (No space left on "
         "device)...\n\n\n\n\n"},
    };
    for (const FailureCase& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.arguments));
        const ProgramResult result = run_dravik(scratch.path(), row.arguments);
        EXPECT_EQ(result.exit_status, 1);
        EXPECT_EQ(result.error_output, row.error_output);
        EXPECT_TRUE(result.output.ends_with(row.console_end)) << result.output;
    }
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    EXPECT_FALSE(file_exists(scratch.file("positions.tsp")));
}

const std::string ADVICE =
    "dravik reads one complete circle element a line, with its values in double quotes: "
    "read the drawing with --xml, which takes any layout, or lay it out so (svgo --pretty does)\n";

// A circle as an editor such as Inkscape saves it: one attribute a line,
// with an id that holds the word circle.
std::string inkscape_circle(int number) {
    return "<circle\n   id=\"circle" + std::to_string(number) +
           "\"\n   cx=\"1\"\n   cy=\"2\"\n   r=\"3\" />\n";
}

// The layouts that lose dots or misplace them, and how the hint counts
// them, a line a cause; the console and the exit status are those of any
// successful run.
TEST(ErrorOutput, HintCountsTheLostDots) {
    struct HintCase {
        std::string name;
        std::string drawing;
        std::string error_output;
    };
    const std::string editor_circle = "<circle\n   cx=\"1\"\n   cy=\"2\"\n   r=\"3\" />\n";
    const std::string quoted_circle = "<circle cx='1' cy='2' r='3'/>\n";
    const std::vector<HintCase> cases = {
        {"attributes on lines of their own", editor_circle + editor_circle + editor_circle,
         "dravik: 3 circle lines gave no node (0 nodes written); " + ADVICE +
             "dravik: TSP solvers need at least 3 nodes (linkern 4); this drawing gave 0\n"},
        {"single quotes among good circles", CIRCLES + quoted_circle + quoted_circle,
         "dravik: 2 circle lines gave no node (3 nodes written); " + ADVICE},
        {"no circle at all", "<svg><rect/></svg>\n",
         "dravik: no circle line gave a node; " + ADVICE +
             "dravik: TSP solvers need at least 3 nodes (linkern 4); this drawing gave 0\n"},
        {"two circles",
         "<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n",
         "dravik: TSP solvers need at least 3 nodes (linkern 4); this drawing gave 2\n"},
        {"three circles", CIRCLES, ""},
        // An editor's layout: the `<circle` lines count, their id="circle…"
        // lines do not.
        {"one attribute a line, with ids",
         inkscape_circle(1) + inkscape_circle(2) + inkscape_circle(3),
         "dravik: 3 circle lines gave no node (0 nodes written); " + ADVICE +
             "dravik: TSP solvers need at least 3 nodes (linkern 4); this drawing gave 0\n"},
        {"a circle with a transform",
         CIRCLES + "<circle cx=\"1\" cy=\"2\" r=\"3\" "
                   "transform=\"rotate(45)\"/>\n",
         "dravik: 1 node comes from a circle line with a transform, which dravik does not "
         "apply; --xml does\n"},
        {"circles in a group with a transform",
         "<g transform=\"translate(5,5)\">\n" + CIRCLES + "</g>\n" + CIRCLES,
         "dravik: 3 nodes stand inside a group with a transform, which dravik does not "
         "apply; --xml does\n"},
        {"a transform on a group that closes itself, and a plain group",
         "<g transform=\"scale(2)\"/>\n<g fill=\"black\">\n" + CIRCLES + "</g>\n", ""},
        {"units and a percentage",
         CIRCLES + "<circle cx=\"1in\" cy=\"2\" r=\"3\"/>\n<circle cx=\"4\" cy=\"50%\" r=\"6\"/>\n",
         "dravik: 2 nodes have a cx or cy with a unit, a percent sign or an exponent, which "
         "dravik drops; --xml reads them\n"},
        {"two circles on a line",
         CIRCLES + "<circle cx=\"1\" cy=\"2\" r=\"3\"/><circle cx=\"4\" cy=\"5\" r=\"6\"/>\n",
         "dravik: 1 circle line holds more than one circle element, which loses all but the "
         "first; --xml reads them all\n"},
        // Clones of two circles, an unused circle inside defs and a hidden
        // one: 4 nodes, where the drawing shows 7 (--xml's).
        {"uses, definitions and a hidden circle",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" "
         "xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n<defs>\n"
         "<circle id=\"unused\" cx=\"50\" cy=\"50\" r=\"1\"/>\n</defs>\n"
         "<circle id=\"a\" cx=\"10\" cy=\"10\" r=\"1\"/>\n"
         "<circle id=\"b\" cx=\"20\" cy=\"10\" r=\"1\"/>\n"
         "<circle cx=\"30\" cy=\"30\" r=\"1\" style=\"display:none\"/>\n"
         "<use href=\"#a\" x=\"5\"/>\n<use href=\"#a\" x=\"10\"/>\n<use xlink:href=\"#b\" "
         "y=\"5\"/>\n<use href=\"#b\" y=\"10\"/><use href=\"#a\" y=\"20\"/>\n</svg>\n",
         "dravik: 5 use elements draw copies of other elements, which dravik does not see; --xml "
         "draws them\n"
         "dravik: 1 node comes from a circle inside a defs or symbol element, which the drawing "
         "shows only where a use draws it; --xml draws it there\n"
         "dravik: 1 node comes from a circle with display:none, which the drawing does not "
         "show; --xml leaves it out\n"},
        {"every cause at once",
         "<g transform=\"scale(2)\">\n<circle cx=\"1px\" cy=\"2\" r=\"3\" transform=\"x\"/>"
         "<circle/>\n</g>\n<circle\n   id=\"circle7\"\n   cx=\"1\" />\n",
         "dravik: 1 circle line gave no node (1 node written); " + ADVICE +
             "dravik: 1 node comes from a circle line with a transform, which dravik does not "
             "apply; --xml does\n"
             "dravik: 1 node stands inside a group with a transform, which dravik does not "
             "apply; --xml does\n"
             "dravik: 1 node has a cx or cy with a unit, a percent sign or an exponent, which "
             "dravik drops; --xml reads it\n"
             "dravik: 1 circle line holds more than one circle element, which loses all but "
             "the first; --xml reads them all\n"
             "dravik: TSP solvers need at least 3 nodes (linkern 4); this drawing gave 1\n"},
    };
    for (const HintCase& row : cases) {
        SCOPED_TRACE(row.name);
        const ScratchDirectory scratch;
        write_file(scratch.file("drawing.svg"), row.drawing);
        const ProgramResult result = run_dravik(scratch.path(), {"drawing.svg"});
        EXPECT_EQ(result.exit_status, 0);
        EXPECT_TRUE(result.output.ends_with(SUCCESS_END));
        EXPECT_EQ(result.error_output, row.error_output);
    }
}

}  // namespace
