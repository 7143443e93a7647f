/*
 * Runs the drawer's command line parser on tables of argument words and checks the command it
 * returns, without drawing anything. A shared helper turns each row's words into the argc and argv
 * form that main receives. One table holds command lines that must lead to a drawing, with the
 * operands and option values expected. The other holds those that must end in help, version or a
 * usage error, with the exact message.
 */
#include "tour_drawer/command/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The words and the pointers to them last only until this returns, so the command handed back must
// hold its own text.
DrawerCommand parse(const std::vector<std::string>& operands_and_options) {
    std::vector<std::string> words = {"dravik-tour-svg"};
    // The program name stays at index 0, as in a real argv, so an empty row still gives a count of
    // 1.
    words.insert(words.end(), operands_and_options.begin(), operands_and_options.end());
    std::vector<char*> arguments;
    // Taken by reference, since the pointers must lead into the stored strings and not into a loop
    // copy. No word may be added after this loop: the vector could move its strings and leave the
    // pointers dangling.
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    // argv ends in a null pointer that argc leaves out: for three operands the count is 4 and the
    // array has 5 entries.
    arguments.push_back(nullptr);
    return parse_drawer_command(static_cast<int>(words.size()), arguments.data());
}

TEST(DrawerCommandLine, DrawingsTakeTheirOptionsInAnyOrder) {
    struct Case {
        std::vector<std::string> words;
        std::string positions;
        std::string tour;
        std::string output;
        std::uint32_t scale;
        // An empty optional means the option was not given; it equals only another empty optional,
        // so a default filled in by the parser would fail the row. Scale has no such state: rows
        // without it expect 1.
        std::optional<double> stroke_width;
        std::optional<double> width;
    };
    const std::vector<Case> cases = {
        {{"p.tsp", "t.tour", "line.svg"},
         "p.tsp",
         "t.tour",
         "line.svg",
         1,
         std::nullopt,
         std::nullopt},
        {{"-s", "1000", "p", "t", "o"}, "p", "t", "o", 1000, std::nullopt, std::nullopt},
        {{"p", "--scale=1000000", "t", "o"}, "p", "t", "o", 1'000'000, std::nullopt, std::nullopt},
        {{"p", "t", "o", "-s1"}, "p", "t", "o", 1, std::nullopt, std::nullopt},
        {{"--stroke-width=0.5", "--width", "800", "p", "t", "-"}, "p", "t", "-", 1, 0.5, 800},
        {{"--sc=10", "p", "t", "o"}, "p", "t", "o", 10, std::nullopt, std::nullopt},
        {{"--", "-p", "-t", "-"}, "-p", "-t", "-", 1, std::nullopt, std::nullopt},
    };
    for (const Case& row : cases) {
        // Needs at least one word in each row. Two rows begin with "p", so this label alone does
        // not tell them apart.
        SCOPED_TRACE(row.words[0]);
        const DrawerCommand command = parse(row.words);
        EXPECT_EQ(command.action, DrawerAction::DRAW) << command.problem;
        EXPECT_EQ(command.positions, row.positions);
        EXPECT_EQ(command.tour, row.tour);
        EXPECT_EQ(command.output, row.output);
        EXPECT_EQ(command.scale, row.scale);
        EXPECT_EQ(command.style.stroke_width, row.stroke_width);
        EXPECT_EQ(command.style.width_pixels, row.width);
    }
}

// The first word that settles the outcome wins: "-h" before the unknown "--colour" shows help,
// while "-s 7" before "--help" reports the bad scale.
TEST(DrawerCommandLine, HelpVersionAndProblemsInTheOrderGiven) {
    struct Case {
        std::vector<std::string> words;
        DrawerAction action;
        // Empty for help and version, which must leave no message behind.
        std::string problem;
    };
    constexpr auto WRONG = DrawerAction::USAGE_ERROR;
    const std::vector<Case> cases = {
        {{"--help"}, DrawerAction::SHOW_HELP, ""},
        {{"p", "-h", "--colour"}, DrawerAction::SHOW_HELP, ""},
        {{"-V"}, DrawerAction::SHOW_VERSION, ""},
        {{"--version", "-h"}, DrawerAction::SHOW_VERSION, ""},
        {{}, WRONG, "missing POSITIONS, TOUR and OUTPUT.svg operands"},
        {{"a.tsp"}, WRONG, "missing TOUR operand after 'a.tsp'"},
        {{"a.tsp", "b.tour"}, WRONG, "missing OUTPUT.svg operand after 'b.tour'"},
        {{"a", "b", "c", "d", "e"}, WRONG, "extra operand 'd'"},
        {{"--colour", "a", "b", "c"}, WRONG, "unrecognized option '--colour'"},
        {{"--colour=red", "a", "b", "c"}, WRONG, "unrecognized option '--colour=red'"},
        {{"-x", "a", "b", "c"}, WRONG, "invalid option -- 'x'"},
        {{"--s=10", "a", "b", "c"},
         WRONG,
         "option '--s' is ambiguous; possibilities: '--scale' '--stroke-width'"},
        {{"--help=yes"}, WRONG, "option '--help' doesn't allow an argument"},
        {{"a", "b", "c", "-s"}, WRONG, "option requires an argument -- 's'"},
        {{"a", "b", "c", "--width"}, WRONG, "option '--width' requires an argument"},
        {{"a", "b", "c", "--stroke"}, WRONG, "option '--stroke' requires an argument"},
        {{"-s", "7", "a", "b", "c"},
         WRONG,
         "invalid scale factor '7' (a power of ten from 1 to 1000000)"},
        {{"--scale=10000000", "a", "b", "c"},
         WRONG,
         "invalid scale factor '10000000' (a power of ten from 1 to 1000000)"},
        {{"--scale=0", "a", "b", "c"},
         WRONG,
         "invalid scale factor '0' (a power of ten from 1 to 1000000)"},
        {{"--scale=-10", "a", "b", "c"},
         WRONG,
         "invalid scale factor '-10' (a power of ten from 1 to 1000000)"},
        {{"--scale=1e3", "a", "b", "c"},
         WRONG,
         "invalid scale factor '1e3' (a power of ten from 1 to 1000000)"},
        {{"--scale=", "a", "b", "c"},
         WRONG,
         "invalid scale factor '' (a power of ten from 1 to 1000000)"},
        {{"--stroke-width=0", "a", "b", "c"}, WRONG, "invalid stroke width '0' (a number above 0)"},
        {{"--stroke-width=inf", "a", "b", "c"},
         WRONG,
         "invalid stroke width 'inf' (a number above 0)"},
        {{"--width=-5", "a", "b", "c"}, WRONG, "invalid width '-5' (a number of pixels above 0)"},
        {{"--width=8px", "a", "b", "c"}, WRONG, "invalid width '8px' (a number of pixels above 0)"},
        {{"-s", "7", "--help"},
         WRONG,
         "invalid scale factor '7' (a power of ten from 1 to 1000000)"},
    };
    for (const Case& row : cases) {
        // The row without words has no first element to read, so it gets a label of its own.
        SCOPED_TRACE(row.words.empty() ? "(none)" : row.words[0]);
        const DrawerCommand command = parse(row.words);
        EXPECT_EQ(command.action, row.action);
        // Compares the whole text, so rewording a message in the parser means changing its rows
        // here too.
        EXPECT_EQ(command.problem, row.problem);
    }
}

}  // namespace
