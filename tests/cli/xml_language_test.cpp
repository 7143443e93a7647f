// The language a switch chooses for comes from the locale, as gettext
// reads it: LC_ALL, then LC_MESSAGES, then LANG; English without one.

#include "support/program_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each child has its own cx, so the node's x tells which one was drawn: 1 for de, 2 for fr-CA, 3
// for the child that asks for no language.
const std::string DRAWING =
    "<svg xmlns=\"http://www.w3.org/2000/svg\"><switch>"
    "<circle cx=\"1\" systemLanguage=\"de\"/><circle cx=\"2\" systemLanguage=\"fr-CA\"/>"
    "<circle cx=\"3\"/></switch></svg>\n";

struct LocaleRun {
    // Must hold three entries, as the trace message indexes 0 to 2.
    std::vector<std::string> environment;
    // No circle sets cy, so y is 0, written negated as -0.000.
    std::string node_line;  // the one node of positions.tsp
};

TEST(XmlLanguage, TheLocaleChoosesTheSwitchsChild) {
    // An empty variable is passed over: in the second row LANG decides, and de_AT matches the
    // plain "de". In the last, LC_ALL=C outranks fr_CA and matches neither language, leaving x at
    // 3.
    const std::vector<LocaleRun> cases{
        {{"LC_ALL=", "LC_MESSAGES=", "LANG="}, "1   3.000  -0.000\r\n"},
        {{"LC_ALL=", "LC_MESSAGES=", "LANG=de_AT.UTF-8"}, "1   1.000  -0.000\r\n"},
        {{"LC_ALL=", "LC_MESSAGES=fr_CA", "LANG=de_AT.UTF-8"}, "1   2.000  -0.000\r\n"},
        {{"LC_ALL=C", "LC_MESSAGES=fr_CA", "LANG=de_AT.UTF-8"}, "1   3.000  -0.000\r\n"},
    };
    for (const LocaleRun& row : cases) {
        SCOPED_TRACE(row.environment[0] + " " + row.environment[1] + " " + row.environment[2]);
        const ScratchDirectory scratch;
        write_file(scratch.file("drawing.svg"), DRAWING);
        RunOptions options;
        options.environment = row.environment;
        const ProgramResult result = run_dravik(scratch.path(), {"--xml", "drawing.svg"}, options);
        EXPECT_EQ(result.exit_status, 0) << result.error_output;
        const std::string positions = read_file(scratch.file("positions.tsp"));
        // With the header before and EOF straight after, a second drawn child would fail the
        // match.
        EXPECT_NE(positions.find("NODE_COORD_SECTION\r\n" + row.node_line + "EOF"),
                  std::string::npos)
            << positions;
    }
}

}  // namespace
