/*
 * Feeds whole command lines to parse_command_line and compares the CommandLine that comes back
 * with the row of a table. Both tests go through parse, which turns a list of strings into the
 * count and pointer array that main would get. One table holds command lines that lead to a
 * conversion and checks each setting; the other holds those that end in help, version or an error
 * and checks the action and the problem text. The rows run one after another in a single process,
 * so they pass only if a call to the parser starts afresh, whatever the call before it stopped at.
 */
#include "front_end/command_line/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Parses the arguments as if the program had been run with them.
CommandLine parse(std::vector<std::string> arguments) {
    // The name stays in a variable of its own because argv points to writable characters that must
    // outlive the call; data() of a non-const string gives that pointer, a string literal would
    // not.
    std::string program = "dravik";
    std::vector<char*> pointers = {program.data()};
    // The loop variable has to be a reference: with a copy, each stored pointer would dangle as
    // soon as its turn of the loop ended. The list itself is a by-value parameter, so the rows of
    // the tables stay as they are whatever happens to these characters.
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    // Counted before the closing null goes in, because argc leaves that entry out: for "-x" and
    // "d.svg" the count is 3 while the array ends up with 4 entries.
    const int count = static_cast<int>(pointers.size());
    // The standard promises main that argv[argc] is null, and code that walks the arguments may
    // stop there instead of counting.
    pointers.push_back(nullptr);
    // The pointer array and the program name end with this function, so a test can rely only on
    // text that the returned CommandLine holds itself.
    return parse_command_line(count, pointers.data());
}

// Rows are filled by position. The last three members have defaults, so a plain row can stop after
// xml, but a row that sets a later one must spell out those before it: "-s10" is written 0, 1, for
// the default threads and exponent 1. A new member belongs at the end, with a default, or the
// existing rows shift.
struct ConvertCase {
    std::vector<std::string> arguments;
    std::string drawing;
    std::string output;
    // True whenever an output option was given; false goes with the default name positions.tsp.
    bool output_named;
    bool xml;
    // 0 is expected both without the option and for an explicit --threads=0, so the two can't be
    // told apart here.
    unsigned threads = 0;
    // The power of ten, not the factor as typed: 1 gives 0, 1000 gives 3 and 1000000 gives 6. The
    // default 0 therefore means a factor of 1.
    unsigned scale_exponent = 0;
    bool quiet = false;
};

TEST(CommandLineParsing, ConversionsTakeTheirOptionsInAnyOrder) {
    // The rows pin down getopt-like habits: a repeated option takes its last value (b.tsp, not
    // a.tsp), a long name may be shortened (--sc, --qu), short ones may be joined and the last may
    // carry a value (-qxT2), and an option that needs a value takes the next word even if it looks
    // like an option (-o --help). After "--" every word is an operand, so "-o" there is a drawing.
    const std::vector<ConvertCase> cases = {
        {{"drawing.svg"}, "drawing.svg", "positions.tsp", false, false},
        {{"-"}, "-", "positions.tsp", false, false},
        {{"-o", "out.tsp", "d.svg"}, "d.svg", "out.tsp", true, false},
        {{"-oout.tsp", "d.svg"}, "d.svg", "out.tsp", true, false},
        {{"--output=out.tsp", "d.svg"}, "d.svg", "out.tsp", true, false},
        {{"--output", "out.tsp", "d.svg"}, "d.svg", "out.tsp", true, false},
        {{"--out=out.tsp", "d.svg"}, "d.svg", "out.tsp", true, false},
        {{"d.svg", "-o", "out.tsp"}, "d.svg", "out.tsp", true, false},
        {{"-o", "a.tsp", "-o", "b.tsp", "d.svg"}, "d.svg", "b.tsp", true, false},
        {{"-x", "d.svg"}, "d.svg", "positions.tsp", false, true},
        {{"--xml", "d.svg"}, "d.svg", "positions.tsp", false, true},
        {{"-xo", "out.tsp", "d.svg"}, "d.svg", "out.tsp", true, true},
        {{"--", "-o"}, "-o", "positions.tsp", false, false},
        {{"--", "--help"}, "--help", "positions.tsp", false, false},
        {{"-x", "--", "-"}, "-", "positions.tsp", false, true},
        {{"-o", "-", "d.svg"}, "d.svg", "-", true, false},
        {{"-o", "--help", "d.svg"}, "d.svg", "--help", true, false},
        {{"-T", "1", "d.svg"}, "d.svg", "positions.tsp", false, false, 1},
        {{"-T4", "d.svg"}, "d.svg", "positions.tsp", false, false, 4},
        {{"d.svg", "--threads=0"}, "d.svg", "positions.tsp", false, false, 0},
        {{"--threads", "256", "-x", "d.svg"}, "d.svg", "positions.tsp", false, true, 256},
        {{"-xT3", "d.svg"}, "d.svg", "positions.tsp", false, true, 3},
        {{"-s", "1", "d.svg"}, "d.svg", "positions.tsp", false, false, 0, 0},
        {{"-s10", "d.svg"}, "d.svg", "positions.tsp", false, false, 0, 1},
        {{"--scale=100", "d.svg"}, "d.svg", "positions.tsp", false, false, 0, 2},
        {{"d.svg", "--scale", "1000"}, "d.svg", "positions.tsp", false, false, 0, 3},
        {{"--sc=10000", "d.svg"}, "d.svg", "positions.tsp", false, false, 0, 4},
        {{"-xs", "100000", "d.svg"}, "d.svg", "positions.tsp", false, true, 0, 5},
        {{"-s1000000", "-T2", "d.svg"}, "d.svg", "positions.tsp", false, false, 2, 6},
        {{"-s10", "-s1000", "d.svg"}, "d.svg", "positions.tsp", false, false, 0, 3},
        {{"-q", "d.svg"}, "d.svg", "positions.tsp", false, false, 0, 0, true},
        {{"d.svg", "--quiet"}, "d.svg", "positions.tsp", false, false, 0, 0, true},
        {{"--qu", "-xs100", "d.svg"}, "d.svg", "positions.tsp", false, true, 0, 2, true},
        {{"-qxT2", "d.svg"}, "d.svg", "positions.tsp", false, true, 2, 0, true},
    };
    for (const ConvertCase& row : cases) {
        // Prints the row's arguments with any failure, since the expectations below are the same
        // lines for every row.
        SCOPED_TRACE(testing::PrintToString(row.arguments));
        const CommandLine command = parse(row.arguments);
        EXPECT_EQ(command.action, CommandAction::CONVERT);
        EXPECT_EQ(command.drawing, row.drawing);
        EXPECT_EQ(command.output, row.output);
        EXPECT_EQ(command.output_named, row.output_named);
        EXPECT_EQ(command.xml, row.xml);
        EXPECT_EQ(command.threads, row.threads);
        EXPECT_EQ(command.scale_exponent, row.scale_exponent);
        EXPECT_EQ(command.quiet, row.quiet);
        // A command line that converts must leave no problem text behind.
        EXPECT_EQ(command.problem, "");
    }
}

// Only the action and the problem are compared for these rows; what the other fields hold after
// help or an error is left open.
struct ActionCase {
    std::vector<std::string> arguments;
    CommandAction action;
    std::string problem;
};

TEST(CommandLineParsing, HelpVersionAndProblemsInTheOrderGiven) {
    // The first word that decides wins: "--help --bogus" shows the help, "--bogus --help" is an
    // error. A drawing before it does not stop the search, as "d.svg --help" shows. Faults in
    // options are an OPTION_ERROR, a missing or second operand a USAGE_ERROR, and with three
    // drawings the message names the second. The list is not const because the loop below adds to
    // it.
    std::vector<ActionCase> cases = {
        {{"-h"}, CommandAction::SHOW_HELP, ""},
        {{"--help"}, CommandAction::SHOW_HELP, ""},
        {{"--he"}, CommandAction::SHOW_HELP, ""},
        {{"d.svg", "--help"}, CommandAction::SHOW_HELP, ""},
        {{"--help", "--bogus"}, CommandAction::SHOW_HELP, ""},
        {{"-V"}, CommandAction::SHOW_VERSION, ""},
        {{"--version"}, CommandAction::SHOW_VERSION, ""},
        {{"--version", "--help"}, CommandAction::SHOW_VERSION, ""},
        {{"-xV"}, CommandAction::SHOW_VERSION, ""},
        {{}, CommandAction::USAGE_ERROR, "missing drawing operand"},
        {{"-x"}, CommandAction::USAGE_ERROR, "missing drawing operand"},
        {{"--"}, CommandAction::USAGE_ERROR, "missing drawing operand"},
        {{"a.svg", "b.svg"}, CommandAction::USAGE_ERROR, "extra operand 'b.svg'"},
        {{"a.svg", "b.svg", "c.svg"}, CommandAction::USAGE_ERROR, "extra operand 'b.svg'"},
        {{"--bogus", "--help"}, CommandAction::OPTION_ERROR, "unrecognized option '--bogus'"},
        {{"--bogus=1", "d.svg"}, CommandAction::OPTION_ERROR, "unrecognized option '--bogus=1'"},
        {{"-k", "d.svg"}, CommandAction::OPTION_ERROR, "invalid option -- 'k'"},
        {{"-xk", "d.svg"}, CommandAction::OPTION_ERROR, "invalid option -- 'k'"},
        {{"--xml", "-k"}, CommandAction::OPTION_ERROR, "invalid option -- 'k'"},
        {{"--quiet=yes", "d.svg"},
         CommandAction::OPTION_ERROR,
         "option '--quiet' doesn't allow an argument"},
        {{"d.svg", "-o"}, CommandAction::OPTION_ERROR, "option requires an argument -- 'o'"},
        {{"d.svg", "-xo"}, CommandAction::OPTION_ERROR, "option requires an argument -- 'o'"},
        {{"d.svg", "--output"},
         CommandAction::OPTION_ERROR,
         "option '--output' requires an argument"},
        {{"d.svg", "--out"}, CommandAction::OPTION_ERROR, "option '--out' requires an argument"},
        {{"--help=yes"}, CommandAction::OPTION_ERROR, "option '--help' doesn't allow an argument"},
        {{"--xml=1", "d.svg"},
         CommandAction::OPTION_ERROR,
         "option '--xml' doesn't allow an argument"},
        {{"-T", "two", "d.svg"},
         CommandAction::OPTION_ERROR,
         "invalid number of threads 'two' (0 to 256)"},
        {{"-T-1", "d.svg"},
         CommandAction::OPTION_ERROR,
         "invalid number of threads '-1' (0 to 256)"},
        {{"-T+2", "d.svg"},
         CommandAction::OPTION_ERROR,
         "invalid number of threads '+2' (0 to 256)"},
        {{"-T", "", "d.svg"},
         CommandAction::OPTION_ERROR,
         "invalid number of threads '' (0 to 256)"},
        {{"-T2x", "d.svg"},
         CommandAction::OPTION_ERROR,
         "invalid number of threads '2x' (0 to 256)"},
        {{"--threads=257", "d.svg"},
         CommandAction::OPTION_ERROR,
         "invalid number of threads '257' (0 to 256)"},
        {{"d.svg", "-T"}, CommandAction::OPTION_ERROR, "option requires an argument -- 'T'"},
        {{"d.svg", "-s"}, CommandAction::OPTION_ERROR, "option requires an argument -- 's'"},
        {{"d.svg", "--scale"},
         CommandAction::OPTION_ERROR,
         "option '--scale' requires an argument"},
    };
    // Every factor but a power of ten from 1 to 1000000 in plain digits.
    for (const std::string factor : {"",     "0",     "2",    "7",        "20",
                                     "11",   "01",    "010",  "+10",      "-10",
                                     " 10",  "10 ",   "1e3",  "1E3",      "10.",
                                     "10.0", "1,000", "0x10", "10000000", "100000000000000000000",
                                     "ten"}) {
        // The value is joined with "=" so that an empty one, one with a blank or one that starts
        // with "-" stays in the same word as its option. The message must quote it unchanged.
        // "010" fails for its leading zero, "10000000" is ten times the limit, and the number with
        // twenty zeros is too large for 64 bits, so a conversion that wrapped around would show up
        // here.
        cases.push_back(
            {{"--scale=" + factor, "d.svg"},
             CommandAction::OPTION_ERROR,
             "invalid scale factor '" + factor + "' (a power of ten from 1 to 1000000)"});
    }
    for (const ActionCase& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.arguments));
        const CommandLine command = parse(row.arguments);
        EXPECT_EQ(command.action, row.action);
        // Help and version rows expect an empty text, so a message left over from an earlier row
        // would fail here.
        EXPECT_EQ(command.problem, row.problem);
    }
}

}  // namespace
