// The stippler's command line: options in any order and their values, and
// every problem worded as getopt_long and GNU tools word them.

#include "stippler/command/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dravik::stippler::OutputSize;
using dravik::stippler::parse_stipple_command;
using dravik::stippler::StippleAction;
using dravik::stippler::StippleCommand;

// Builds an argument vector as main gets it: the program's name first and a null pointer after the
// last word, which the count leaves out. All words are in place before any pointer is taken, since
// growing the vector could move the strings. They are gone when this returns, so whatever the
// tests read from the command must not point into them.
StippleCommand parse(const std::vector<std::string>& operands_and_options) {
    std::vector<std::string> words = {"dravik-stipple"};
    words.insert(words.end(), operands_and_options.begin(), operands_and_options.end());
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    return parse_stipple_command(static_cast<int>(words.size()), arguments.data());
}

TEST(StippleCommandLine, TheDefaults) {
    const StippleCommand command = parse({"photo.png", "dots.svg"});
    ASSERT_EQ(command.action, StippleAction::STIPPLE) << command.problem;
    EXPECT_EQ(command.image, "photo.png");
    EXPECT_EQ(command.output, "dots.svg");
    EXPECT_EQ(command.settings.dots, 20000U);
    EXPECT_EQ(command.settings.seed, 1U);
    EXPECT_EQ(command.settings.threads, 0U);
    // 2.05 is the gamma of the line tone law, which --tone=line sets too.
    EXPECT_EQ(command.settings.tone.gamma, 2.05);
    EXPECT_FALSE(command.settings.tone.invert);
    EXPECT_EQ(command.settings.tone.white_level, 0.98);
    EXPECT_FALSE(command.radius.given);
    EXPECT_EQ(command.size.kind, OutputSize::Kind::PIXELS);
    EXPECT_EQ(command.pixel_limit, 64'000'000U);
    EXPECT_FALSE(command.quiet);
}

TEST(StippleCommandLine, OptionsInAnyOrderTheLaterWinning) {
    // --dots=7 comes after -n 500 and wins, as both set the same value. The lone - is an operand,
    // here the output. The seed is the largest 64-bit value; one more is refused in the problems
    // further down.
    const StippleCommand command =
        parse({"-n", "500", "in.jpg", "--seed=18446744073709551615", "-T4", "--tone=dots",
               "--invert", "--white=0.5", "--radius=0.5,2", "-", "--size=300x200", "-q",
               "--max-pixels=100", "--dots=7"});
    ASSERT_EQ(command.action, StippleAction::STIPPLE) << command.problem;
    EXPECT_EQ(command.output, "-");
    EXPECT_EQ(command.settings.dots, 7U);
    EXPECT_EQ(command.settings.seed, UINT64_MAX);
    EXPECT_EQ(command.settings.threads, 4U);
    // No --gamma is given: the 1.0 comes from --tone=dots.
    EXPECT_EQ(command.settings.tone.gamma, 1.0);
    EXPECT_TRUE(command.settings.tone.invert);
    EXPECT_EQ(command.settings.tone.white_level, 0.5);
    EXPECT_TRUE(command.radius.given);
    EXPECT_EQ(command.radius.smallest, 0.5);
    EXPECT_EQ(command.radius.largest, 2.0);
    EXPECT_EQ(command.size.kind, OutputSize::Kind::BOX);
    EXPECT_EQ(command.size.width, 300.0);
    EXPECT_EQ(command.size.height, 200.0);
    EXPECT_TRUE(command.quiet);
    EXPECT_EQ(command.pixel_limit, 100U);

    // After -- each word is an operand, so the last word here is a third operand and not an
    // unrecognized option.
    const StippleCommand later = parse({"--tone=dots", "--gamma=1.5", "--radius=3", "--width=80",
                                        "a", "b", "--", "--not-an-option"});
    EXPECT_EQ(later.problem, "extra operand '--not-an-option'");
    const StippleCommand gamma =
        parse({"--tone=dots", "--gamma=1.5", "--radius=3", "--width=80", "a", "b"});
    // --tone and --gamma set the same value, so their order decides: --gamma=1.5 after --tone=dots
    // gives 1.5, while --tone=line after --gamma=3, checked last, brings back 2.05.
    EXPECT_EQ(gamma.settings.tone.gamma, 1.5);
    // A single radius sets both ends of the range.
    EXPECT_EQ(gamma.radius.smallest, 3.0);
    EXPECT_EQ(gamma.radius.largest, 3.0);
    EXPECT_EQ(gamma.size.kind, OutputSize::Kind::WIDTH);
    EXPECT_EQ(gamma.size.width, 80.0);
    EXPECT_EQ(parse({"--gamma=3", "--tone=line", "a", "b"}).settings.tone.gamma, 2.05);
}

TEST(StippleCommandLine, HelpVersionAndProblems) {
    struct Case {
        std::vector<std::string> words;
        StippleAction action;
        std::string problem;
    };
    constexpr auto WRONG = StippleAction::USAGE_ERROR;
    // Parsing stops at the first word that settles the action: --help before --bogus shows the
    // help, --bogus before --help is an error. Many rows sit just past the end of a range, such as
    // 0 and 10000001 for 1 to 10000000. Others are refused for their form: 1e1 would be 10, which
    // is in range, but gamma takes no exponent, and the number of dots takes no leading plus sign.
    // The messages quote the value as typed, so an empty one shows as ''.
    const std::vector<Case> cases = {
        {{"--help", "--bogus"}, StippleAction::SHOW_HELP, ""},
        {{"-V"}, StippleAction::SHOW_VERSION, ""},
        {{"--bogus", "--help"}, WRONG, "unrecognized option '--bogus'"},
        {{"-x", "a", "b"}, WRONG, "invalid option -- 'x'"},
        {{"--help=yes"}, WRONG, "option '--help' doesn't allow an argument"},
        {{"--invert=1", "a", "b"}, WRONG, "option '--invert' doesn't allow an argument"},
        {{"a", "b", "-n"}, WRONG, "option requires an argument -- 'n'"},
        {{"a", "b", "--dots"}, WRONG, "option '--dots' requires an argument"},
        {{}, WRONG, "missing image operand"},
        {{"a"}, WRONG, "missing output operand after 'a'"},
        {{"a", "b", "c"}, WRONG, "extra operand 'c'"},
        {{"-n0", "a", "b"}, WRONG, "invalid number of dots '0' (1 to 10000000)"},
        {{"-n10000001", "a", "b"}, WRONG, "invalid number of dots '10000001' (1 to 10000000)"},
        {{"-n", "+5", "a", "b"}, WRONG, "invalid number of dots '+5' (1 to 10000000)"},
        {{"-n", "5k", "a", "b"}, WRONG, "invalid number of dots '5k' (1 to 10000000)"},
        {{"--seed=-1", "a", "b"},
         WRONG,
         "invalid seed '-1' (a whole number from 0 to 18446744073709551615)"},
        {{"--seed=18446744073709551616", "a", "b"},
         WRONG,
         "invalid seed '18446744073709551616' (a whole number from 0 to 18446744073709551615)"},
        {{"-T", "17", "a", "b"}, WRONG, "invalid number of threads '17' (0 to 16)"},
        {{"--tone=ink", "a", "b"}, WRONG, "invalid tone law 'ink' (line or dots)"},
        {{"--gamma=0", "a", "b"}, WRONG, "invalid gamma '0' (a number above 0, at most 10)"},
        {{"--gamma=1e1", "a", "b"}, WRONG, "invalid gamma '1e1' (a number above 0, at most 10)"},
        {{"--gamma=10.5", "a", "b"}, WRONG, "invalid gamma '10.5' (a number above 0, at most 10)"},
        {{"--white=1.01", "a", "b"}, WRONG, "invalid white level '1.01' (a lightness from 0 to 1)"},
        {{"--white=", "a", "b"}, WRONG, "invalid white level '' (a lightness from 0 to 1)"},
        {{"--radius=2,1", "a", "b"},
         WRONG,
         "invalid radius '2,1' (R or MIN,MAX, above 0, MIN at most MAX)"},
        {{"--radius=0", "a", "b"},
         WRONG,
         "invalid radius '0' (R or MIN,MAX, above 0, MIN at most MAX)"},
        {{"--radius=1,", "a", "b"},
         WRONG,
         "invalid radius '1,' (R or MIN,MAX, above 0, MIN at most MAX)"},
        {{"--size=300", "a", "b"}, WRONG, "invalid size '300' (WIDTHxHEIGHT, each above 0)"},
        {{"--size=300x0", "a", "b"}, WRONG, "invalid size '300x0' (WIDTHxHEIGHT, each above 0)"},
        {{"--width=nan", "a", "b"}, WRONG, "invalid width 'nan' (a number above 0)"},
        {{"--width=1000000001", "a", "b"}, WRONG, "invalid width '1000000001' (a number above 0)"},
        {{"--max-pixels=0", "a", "b"}, WRONG, "invalid pixel limit '0' (1 to 4000000000)"},
    };
    for (const Case& row : cases) {
        // One row has no words at all, and words[0] must not be read for it.
        SCOPED_TRACE(row.words.empty() ? "no words" : row.words[0]);
        const StippleCommand command = parse(row.words);
        EXPECT_EQ(command.action, row.action);
        // Compared on each row, so help and version must leave the problem empty.
        EXPECT_EQ(command.problem, row.problem);
    }
}

}  // namespace
