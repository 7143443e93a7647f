// --xml through the built program on drawings that repeat their dots with
// <use>, hide layers, keep their dots in symbols, or multiply uses without
// end: the positions, the hint's lines (none with -q, but for the notes),
// the refusal and its exit status.

#include "support/program_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifndef DRAVIK_SLOW_TESTS
#define DRAVIK_SLOW_TESTS 0
#endif

namespace {

constexpr bool SLOW_TESTS = DRAVIK_SLOW_TESTS != 0;

const std::string SVG_START =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n";
// Closes the expected hint of each row that yields no node, after the lines that tell why there is
// none.
const std::string SOLVERS_NONE =
    "dravik: TSP solvers need at least 3 nodes (linkern 4); this drawing gave 0\n";

// One drawing and what two runs over it must give, the second with -q. Both error texts are
// compared whole, so the order of their lines counts too.
struct UseRun {
    std::string name;
    std::string drawing;
    std::string node_lines;  // of positions.tsp, after its header
    std::string error_output;
    std::string quiet_error_output;  // with -q: the notes alone
};

TEST(XmlUse, PositionsAndHintOfDrawingsWithUsesAndHiddenLayers) {
    const std::vector<UseRun> cases{
        {"dots repeated by uses, a hidden layer, an unused symbol",
         SVG_START + "<defs><circle id=\"dot\" r=\"2\"/></defs>\n"
                     "<symbol id=\"unused\"><circle/><circle/></symbol>\n"
                     "<use xlink:href=\"#dot\" x=\"10\" y=\"10\"/>\n"
                     "<g id=\"row\" transform=\"translate(0 50)\"><use href=\"#dot\" x=\"1\"/>"
                     "<use href=\"#dot\" x=\"2\"/></g>\n"
                     "<use href=\"#row\" y=\"100\"/>\n"
                     "<g style=\"display:none\"><circle cx=\"5\" cy=\"5\" r=\"1\"/></g>\n"
                     "</svg>\n",
         "1  10.000 -10.000\r\n2   1.000 -50.000\r\n3   2.000 -50.000\r\n"
         "4   1.000 -150.000\r\n5   2.000 -150.000\r\n",
         "dravik: 2 circles inside symbol elements were drawn by no use and gave no node\n"
         "dravik: 1 hidden circle (display:none) gave no node\n",
         ""},
        {"every dot inside symbols that nothing uses",
         SVG_START + "<symbol id=\"a\"><circle r=\"1\"/><circle r=\"1\"/></symbol>\n"
                     "<defs><symbol id=\"b\"><circle r=\"1\"/></symbol></defs>\n</svg>\n",
         "",
         "dravik: 3 circles inside symbol elements were drawn by no use and gave no node\n" +
             SOLVERS_NONE,
         ""},
        {"references that cannot be followed",
         SVG_START + "<use href=\"#none\"/>\n<use href=\"dots.svg#a\"/>\n"
                     "<g id=\"g\"><use href=\"#g\"/></g>\n</svg>\n",
         "",
         "dravik: drawing.svg:2:1: href=\"#none\" names no element of the drawing; the use "
         "draws nothing\n"
         "dravik: drawing.svg:3:1: href=\"dots.svg#a\" does not name an element of this drawing "
         "(dravik reads no other file); the use draws nothing\n"
         "dravik: drawing.svg:4:11: href=\"#g\" leads back to an element that holds this use (a "
         "reference cycle); the use draws nothing\n"
         "dravik: the drawing has no circle\n" +
             SOLVERS_NONE,
         "dravik: drawing.svg:2:1: href=\"#none\" names no element of the drawing; the use "
         "draws nothing\n"
         "dravik: drawing.svg:3:1: href=\"dots.svg#a\" does not name an element of this drawing "
         "(dravik reads no other file); the use draws nothing\n"
         "dravik: drawing.svg:4:11: href=\"#g\" leads back to an element that holds this use (a "
         "reference cycle); the use draws nothing\n"},
    };
    for (const UseRun& row : cases) {
        SCOPED_TRACE(row.name);
        const ScratchDirectory scratch;
        write_file(scratch.file("drawing.svg"), row.drawing);
        const ProgramResult result = run_dravik(scratch.path(), {"--xml", "drawing.svg"});
        EXPECT_EQ(result.exit_status, 0);
        EXPECT_EQ(result.error_output, row.error_output);
        const std::string positions = read_file(scratch.file("positions.tsp"));
        const std::string section = "NODE_COORD_SECTION\r\n";
        ASSERT_NE(positions.find(section), std::string::npos);
        EXPECT_EQ(positions.substr(positions.find(section) + section.size()),
                  row.node_lines + "EOF");
        const ProgramResult quiet = run_dravik(scratch.path(), {"-q", "--xml", "drawing.svg"});
        EXPECT_EQ(quiet.exit_status, 0);
        EXPECT_EQ(quiet.error_output, row.quiet_error_output);
    }
}

// Uses of uses, ten each, ten deep: refused as any drawing the XML reader
// refuses, the old positions.tsp kept. The program plays its millions of
// elements first, which takes minutes in a build with sanitizers; the
// reader's own tests refuse bombs at a bound they set small.
TEST(XmlUse, AReferenceBombIsRefusedAndTheOldFileStays) {
    if (!SLOW_TESTS) {
        GTEST_SKIP() << "slow: configure with -DDRAVIK_SLOW_TESTS=ON";
    }
    std::string drawing = SVG_START + "<defs><circle id=\"l0\" r=\"1\"/>\n";
    for (int level = 1; level <= 10; ++level) {
        drawing += "<g id=\"l" + std::to_string(level) + "\">";
        for (int copy = 0; copy < 10; ++copy) {
            drawing += "<use href=\"#l" + std::to_string(level - 1) + "\"/>";
        }
        drawing += "</g>\n";
    }
    drawing += "</defs>\n<use href=\"#l10\"/>\n</svg>\n";
    const ScratchDirectory scratch;
    write_file(scratch.file("positions.tsp"), "old");
    write_file(scratch.file("drawing.svg"), drawing);
    const ProgramResult result = run_dravik(scratch.path(), {"--xml", "drawing.svg"});
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_TRUE(result.output.ends_with(" end of programm :  input not valid...\n\n\n\n\n"));
    EXPECT_EQ(result.error_output,
              "dravik: drawing.svg:14:1: its uses would draw more than 3000000 elements: refused "
              "as a reference bomb\n");
    EXPECT_EQ(read_file(scratch.file("positions.tsp")), "old");
    EXPECT_EQ(directory_names(scratch.path()),
              (std::vector<std::string>{"drawing.svg", "positions.tsp"}));
}

// A drawing whose held part outgrows the memory of the uses' store, with
// TMPDIR where no file can be made: refused with the reason, the old
// positions.tsp kept, no temporary file left.
TEST(XmlUse, AStoreThatCannotSpillEndsTheRunAsARefusal) {
    const std::string padded = "translate(1)" + std::string(200, ' ');
    std::string drawing = SVG_START + "<use href=\"#never\"/>\n";
    for (int i = 0; i < 25000; ++i) {
        drawing += "<circle transform=\"" + padded + "\"/>\n";
    }
    drawing += "</svg>\n";
    const ScratchDirectory scratch;
    write_file(scratch.file("positions.tsp"), "old");
    write_file(scratch.file("drawing.svg"), drawing);
    RunOptions options;
    options.environment = {"TMPDIR=" + scratch.file("missing")};
    const ProgramResult result = run_dravik(scratch.path(), {"--xml", "drawing.svg"}, options);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_TRUE(result.output.ends_with(" end of programm :  input not valid...\n\n\n\n\n"));
    EXPECT_EQ(result.error_output,
              "dravik: drawing.svg: what the drawing's uses need beyond memory could not go to a "
              "temporary file in " +
                  scratch.file("missing") + ": No such file or directory\n");
    EXPECT_EQ(read_file(scratch.file("positions.tsp")), "old");
    EXPECT_EQ(directory_names(scratch.path()),
              (std::vector<std::string>{"drawing.svg", "positions.tsp"}));
}

}  // namespace
