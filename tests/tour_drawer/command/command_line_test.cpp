/*
 * Checks how the words of a command line become a DrawerCommand, without running the program. Each
 * table row is turned into an argument array, parsed, and compared with the expected fields or
 * with the expected action and problem text. The first table holds command lines that lead to a
 * drawing, the second those that end in help, the version or a usage error.
 */
#include "tour_drawer/command/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Builds the array as main would receive it, with the program name first and a null pointer behind
// the last word. The pointers lead into the strings of the vector, so they are taken only once it
// is complete: adding a word later could move the strings and leave them dangling.
DrawerCommand parse(const std::vector<std::string>& operands_and_options) {
    std::vector<std::string> words = {"dravik-tour-svg"};
    words.insert(words.end(), operands_and_options.begin(), operands_and_options.end());
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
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
        double stroke_width;
        std::optional<double> width;
    };
    // Options may stand before, between or after the operands. A lone "-" is an operand, and after
    // "--" so is everything else, which lets files be named "-p" and "-t". "--sc" is accepted
    // because only --scale begins that way. Without options the scale and the stroke width are 1
    // and the picture has no width.
    const std::vector<Case> cases = {
        {{"p.tsp", "t.tour", "line.svg"}, "p.tsp", "t.tour", "line.svg", 1, 1, std::nullopt},
        {{"-s", "1000", "p", "t", "o"}, "p", "t", "o", 1000, 1, std::nullopt},
        {{"p", "--scale=1000000", "t", "o"}, "p", "t", "o", 1'000'000, 1, std::nullopt},
        {{"p", "t", "o", "-s1"}, "p", "t", "o", 1, 1, std::nullopt},
        {{"--stroke-width=0.5", "--width", "800", "p", "t", "-"}, "p", "t", "-", 1, 0.5, 800},
        {{"--sc=10", "p", "t", "o"}, "p", "t", "o", 10, 1, std::nullopt},
        {{"--", "-p", "-t", "-"}, "-p", "-t", "-", 1, 1, std::nullopt},
    };
    for (const Case& row : cases) {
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

TEST(DrawerCommandLine, HelpVersionAndProblemsInTheOrderGiven) {
    struct Case {
        std::vector<std::string> words;
        DrawerAction action;
        std::string problem;
    };
    constexpr auto WRONG = DrawerAction::USAGE_ERROR;
    // The words are judged from left to right: "-h" wins over the unknown "--colour" behind it,
    // and "--version" over a later "-h", but the invalid "-s 7" is reported although "--help"
    // follows. "--s" is refused because --scale and --stroke-width both begin with it. An invalid
    // value is quoted as typed, even when it is empty.
    const std::vector<Case> cases = {
        {{"--help"}, DrawerAction::SHOW_HELP, ""},
        {{"p", "-h", "--colour"}, DrawerAction::SHOW_HELP, ""},
        {{"-V"}, DrawerAction::SHOW_VERSION, ""},
        {{"--version", "-h"}, DrawerAction::SHOW_VERSION, ""},
        {{}, WRONG, "the following arguments are required: POSITIONS, TOUR, OUTPUT.svg"},
        {{"a.tsp", "b.tour"}, WRONG, "the following arguments are required: OUTPUT.svg"},
        {{"a", "b", "c", "d", "e"}, WRONG, "unrecognized arguments: d e"},
        {{"--colour", "a", "b", "c"}, WRONG, "unrecognized arguments: --colour"},
        {{"--colour=red", "a", "b", "c"}, WRONG, "unrecognized arguments: --colour=red"},
        {{"-x", "a", "b", "c"}, WRONG, "unrecognized arguments: -x"},
        {{"--s=10", "a", "b", "c"}, WRONG, "unrecognized arguments: --s=10"},
        {{"--help=yes"}, WRONG, "argument -h/--help: ignored explicit argument 'yes'"},
        {{"a", "b", "c", "-s"}, WRONG, "argument -s/--scale: expected one argument"},
        {{"a", "b", "c", "--width"}, WRONG, "argument --width: expected one argument"},
        {{"-s", "7", "a", "b", "c"},
         WRONG,
         "argument -s/--scale: invalid value '7' (a power of ten from 1 to 1000000)"},
        {{"--scale=10000000", "a", "b", "c"},
         WRONG,
         "argument -s/--scale: invalid value '10000000' (a power of ten from 1 to 1000000)"},
        {{"--scale=0", "a", "b", "c"},
         WRONG,
         "argument -s/--scale: invalid value '0' (a power of ten from 1 to 1000000)"},
        {{"--scale=-10", "a", "b", "c"},
         WRONG,
         "argument -s/--scale: invalid value '-10' (a power of ten from 1 to 1000000)"},
        {{"--scale=1e3", "a", "b", "c"},
         WRONG,
         "argument -s/--scale: invalid value '1e3' (a power of ten from 1 to 1000000)"},
        {{"--scale=", "a", "b", "c"},
         WRONG,
         "argument -s/--scale: invalid value '' (a power of ten from 1 to 1000000)"},
        {{"--stroke-width=0", "a", "b", "c"},
         WRONG,
         "argument --stroke-width: invalid value '0' (a number above 0)"},
        {{"--stroke-width=inf", "a", "b", "c"},
         WRONG,
         "argument --stroke-width: invalid value 'inf' (a number above 0)"},
        {{"--width=-5", "a", "b", "c"},
         WRONG,
         "argument --width: invalid value '-5' (a number of pixels above 0)"},
        {{"--width=8px", "a", "b", "c"},
         WRONG,
         "argument --width: invalid value '8px' (a number of pixels above 0)"},
        {{"-s", "7", "--help"},
         WRONG,
         "argument -s/--scale: invalid value '7' (a power of ten from 1 to 1000000)"},
    };
    for (const Case& row : cases) {
        // The row without words has no first word to name it by.
        SCOPED_TRACE(row.words.empty() ? "(none)" : row.words[0]);
        const DrawerCommand command = parse(row.words);
        EXPECT_EQ(command.action, row.action);
        // For help and the version the expected problem is empty, so a stray message fails the
        // test as well.
        EXPECT_EQ(command.problem, row.problem);
    }
}

}  // namespace
