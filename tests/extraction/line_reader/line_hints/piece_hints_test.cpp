#include "extraction/line_reader/line_hints/piece_hints.h"
#include "extraction/line_reader/circle_piece.h"
#include "support/in_memory_conversion.h"
#include "support/memory_io.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

// The counts of the lost-dots hint that the line reader returns, through
// the program's own conversion, and its look at the rest of a common line
// against its look at the whole piece.

namespace {

// The counts in one array, to compare and print at once: transformed,
// grouped, with units, several, unknown elements.
std::array<std::int64_t, 5> counted(const LineHintCounts& counts) {
    return {counts.transformed, counts.grouped, counts.with_units, counts.several,
            counts.unknown_elements};
}

const std::string CIRCLE = "<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n";

std::string repeated(const std::string& text, std::size_t times) {
    std::string all;
    for (std::size_t k = 0; k < times; ++k) {
        all += text;
    }
    return all;
}

struct HintCase {
    std::string name;
    std::string drawing;
    std::array<std::int64_t, 5> counts;  // as counted() gives them
};

std::vector<HintCase> hint_cases() {
    const std::string editor_circle =
        "<circle\n   id=\"circle12\"\n   cx=\"1\"\n   cy=\"2\"\n   r=\"3\" />\n";
    return {
        {"a stipple", repeated(CIRCLE, 5), {0, 0, 0, 0, 0}},
        {"an editor's layout: the <circle lines count, not their ids",
         repeated(editor_circle, 3),
         {0, 0, 0, 0, 3}},
        {"the word without an element",
         "<g id=\"circle12\">\n<!-- circle -->\n</circle>\n<circles>\n<Circle cx=\"1\"/>\n",
         {0, 0, 0, 0, 0}},
        {"elements that end at once or go on",
         "<circle/>\n<circle>\n<circle\tcx=\"1\"/>\n<circle\n",
         {0, 0, 0, 0, 4}},
        {"a transform in the common rest, before the values, after the tag",
         "<circle cx=\"1\" cy=\"2\" r=\"3\" transform=\"t\"/>\n"
         "<circle transform=\"t\" cx=\"1\" cy=\"2\" r=\"3\"/>\n"
         "<circle cx=\"1\" cy=\"2\" r=\"3\"/><path transform=\"t\"/>\n"
         "<circle cx=\"1\" cy=\"2\" r=\"3\" />transform=\"t\"\n",
         {2, 0, 0, 0, 0}},
        {"a transform on a circle without a position",
         "<circle cx=\"1\" transform=\"t\"/>\n",
         {0, 0, 0, 0, 1}},
        {"nested groups",
         "<g>\n" + CIRCLE + "<g transform=\"t\">\n" + CIRCLE + "<g>\n" + CIRCLE + "</g>\n" +
             CIRCLE + "</g>\n" + CIRCLE + "</g>\n" + CIRCLE,
         {0, 3, 0, 0, 0}},
        {"a group on the circle's line, before it and after it",
         "<g transform=\"t\"><circle cx=\"1\" cy=\"2\" r=\"3\"/></g>\n" + CIRCLE,
         {0, 1, 0, 0, 0}},
        {"a group closed after the circle on its line",
         "<g transform=\"t\">\n<circle cx=\"1\" cy=\"2\" r=\"3\"/></g>\n" + CIRCLE,
         {0, 1, 0, 0, 0}},
        {"a group closed before the circle on its line",
         "<g transform=\"t\">\n</g><circle cx=\"1\" cy=\"2\" r=\"3\"/>\n",
         {0, 0, 0, 0, 0}},
        {"groups that close themselves, a transform on the next line, a stray close",
         "</g>\n<g transform=\"t\"/>\n" + CIRCLE + "<g\n transform=\"t\">\n" + CIRCLE,
         {0, 0, 0, 0, 0}},
        {"a group opened on an unknown circle's line",
         "<g transform=\"t\"><circle/>\n" + CIRCLE + "</g>\n",
         {0, 1, 0, 0, 1}},
        {"a drawing that ends inside a transformed group",
         "<g transform=\"t\">\n" + repeated(CIRCLE, 4),
         {0, 4, 0, 0, 0}},
        {"units, a percentage, an exponent",
         "<circle cx=\"1in\" cy=\"2\" r=\"3\"/>\n<circle cx=\"1\" cy=\"50%\" r=\"3\"/>\n"
         "<circle cx=\"3px\" cy=\"2mm\" r=\"3\"/>\n<circle cx=\"1e3\" cy=\"2\" r=\"3\"/>\n"
         "<circle cx=\"1\" cy=\"2\" r=\"3em\"/>\n<circle cx=\"1in\" cy=\"2\"/>\n",
         {0, 0, 4, 0, 1}},
        {"the unit of the value the reader takes",
         "<circle cx=\"1\" cy=\"2\" r=\"3\" cx=\"4in\"/>\n"
         "<circle cx=\"4in\" cy=\"2\" r=\"3\" cx=\"1\"/>\n",
         {0, 0, 1, 0, 0}},
        {"two circles on a line, a node or none",
         "<circle cx=\"1\" cy=\"2\" r=\"3\"/><circle cx=\"4\" cy=\"5\" r=\"6\"/>\n"
         "<circle cx=\"1\"/><circle cx=\"4\"/>\n",
         {0, 0, 0, 2, 1}},
        // Ten circles on a line of 290 bytes: its first piece is cut, and
        // counted as cut; the rest of the line holds three more.
        {"circles on a line longer than a piece",
         repeated(CIRCLE.substr(0, 29), 10) + "\n",
         {0, 0, 0, 1, 0}},
    };
}

// How the conversions run: on one thread, and with helpers whose batches
// end anywhere, so that a batch's group marks are settled after others.
struct ReadingSetup {
    std::string name;
    Chunking chunking;
    LineThreads threads;
};

const std::vector<ReadingSetup> SETUPS = {
    {"one thread", {65536}, {}},
    {"one thread, 7 bytes a read", {7}, {}},
    {"2 helpers, batches of 1", {7}, {2, 1}},
    {"3 helpers, batches of 40", {65536}, {3, 40}},
    {"4 helpers, batches of 200", {13}, {4, 200}},
};

TEST(PieceHints, SmallDrawingsAndTheirCounts) {
    for (const HintCase& row : hint_cases()) {
        SCOPED_TRACE(row.name);
        for (const ReadingSetup& setup : SETUPS) {
            SCOPED_TRACE(setup.name);
            const ConversionOutput output = convert_in_memory(
                row.drawing, setup.chunking, "drawing.svg", DrawingReader::LINES, setup.threads);
            ASSERT_EQ(output.result.status, ConversionStatus::CONVERTED);
            EXPECT_EQ(counted(output.result.line_hints), row.counts);
        }
    }
}

// The group marks as a PieceHints hands them on, with the nodes before
// each.
struct RecordedGroups {
    std::vector<std::pair<GroupMark, std::int64_t>> marks;

    void mark(GroupMark mark, std::int64_t nodes_before) {
        marks.emplace_back(mark, nodes_before);
    }
};

// What a PieceHints counts and hands on for one node piece.
struct NodeLook {
    std::array<std::int64_t, 5> counts;
    std::vector<std::pair<GroupMark, std::int64_t>> marks;
    bool operator==(const NodeLook&) const = default;
};

NodeLook look_at_node(std::string_view text, const CircleAttributes& circle) {
    RecordedGroups groups;
    PieceHints<RecordedGroups> hints(groups);
    const std::int64_t nodes_before = 7;
    hints.node_piece(text, circle, false, nodes_before);
    return {counted(hints.counts()), groups.marks};
}

// The rests after the r value that the look at a common line's rest must
// judge as the look at the whole piece does: the closing ones, plain ones
// short and long, transforms in the tag and after it, tags of groups and
// circles, rests around the sixteen bytes looked at at once.
const std::vector<std::string> RESTS = {
    "\" />",
    "\"/>",
    "\">",
    "\"",
    " ",
    "\" fill=\"black\" />",
    "\" transform=\"rotate(3)\"/>",
    "\" transform=",
    "\" transform",
    "\"/>transform=\"t\"",
    "\"/></g>",
    "\" /></g >",
    "\"/><g>",
    "\"<g",
    "\"/><g transform=\"t\">",
    "\" /><circle cx=\"4\" cy=\"5\" r=\"6\"/>",
    "\"/><circle/>",
    "\"/><circles/>",
    "<",
    "</g>",
    "<g",
    "<g transform=\"t\"",
    "<circle/>",
    "<g              ",
    "<g               ",
    "\"              <",
    "\"               <",
    "\"                <",
    "<               \"",
    "\" id=\"a\"    />",
    "\" stroke-width=\"1\" fill=\"none\" transform=\"t\" />",
};

// Random rests of the pieces that matter, of up to about 40 bytes: no digit
// or point, which would go on with the r value.
std::string random_rest(std::mt19937_64& generator) {
    constexpr auto PARTS = std::to_array<std::string_view>({"\"", " ", "/", ">", "<", "<g", "</g",
                                                            "<circle", "transform=", "transform",
                                                            "=", "\t", "x", "fill=\"none\""});
    std::string rest;
    for (std::size_t size = 1 + generator() % 40; rest.size() < size;) {
        rest += PARTS[generator() % PARTS.size()];
    }
    return rest;
}

// For a common line, the look at its rest alone (common_end set) and the
// look at the whole piece, as scan_circle_line leaves it (common_end 0),
// count and hand on the same.
TEST(PieceHints, TheRestOfACommonLineIsJudgedAsTheWholePiece) {
    std::vector<std::string> rests = RESTS;
    std::mt19937_64 generator(11);
    for (int k = 0; k < 5000; ++k) {
        rests.push_back(random_rest(generator));
    }
    for (const std::string_view indentation : {"", "  ", "\t\t"}) {
        for (const std::string& rest : rests) {
            const std::string text =
                std::string(indentation) + "<circle cx=\"12.5\" cy=\"7\" r=\"1.84" + rest;
            SCOPED_TRACE(text);
            CircleAttributes circle;
            ASSERT_EQ(examine_text(text, circle), PieceKind::CIRCLE);
            ASSERT_EQ(circle.common_end, text.size() - rest.size());
            CircleAttributes whole;
            scan_circle_line(text, whole);
            ASSERT_TRUE(is_complete(whole));
            EXPECT_EQ(look_at_node(text, circle), look_at_node(text, whole));
        }
    }
}

}  // namespace
