#include "extraction/line_reader/line_hints/group_marks.h"
#include "extraction/line_reader/line_hints/group_stack.h"
#include "extraction/line_reader/line_hints/group_trail.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using Marks = std::vector<std::pair<GroupMark, std::size_t>>;

Marks marks_of(std::string_view text) {
    Marks marks;
    GroupMark mark = GroupMark::OPEN;
    for (std::size_t at = next_group_mark(text, 0, mark); at != std::string_view::npos;
         at = next_group_mark(text, at + 1, mark)) {
        marks.emplace_back(mark, at);
    }
    return marks;
}

constexpr GroupMark OPEN = GroupMark::OPEN;
constexpr GroupMark TRANSFORMED = GroupMark::OPEN_TRANSFORMED;
constexpr GroupMark CLOSE = GroupMark::CLOSE;

// Which tags of a piece's text open and close groups, and which groups
// have a transform.
TEST(GroupMarks, OpensAndClosesOfAPiece) {
    struct MarkCase {
        std::string text;
        Marks marks;
    };
    const std::vector<MarkCase> cases = {
        {"<g>", {{OPEN, 0}}},
        {"  <g fill=\"black\">", {{OPEN, 2}}},
        {"<g transform=\"translate(1,2)\">", {{TRANSFORMED, 0}}},
        {"<g\ttransform=\"scale(2)\" id=\"a\">", {{TRANSFORMED, 0}}},
        {"</g>", {{CLOSE, 0}}},
        {"</g >", {{CLOSE, 0}}},
        {"</g", {{CLOSE, 0}}},
        // A tag that goes on over the next line: judged by this line.
        {"<g", {{OPEN, 0}}},
        {"<g id=\"layer1\"", {{OPEN, 0}}},
        {"<g id=\"layer1\" transform=\"scale(2)\"", {{TRANSFORMED, 0}}},
        // Tags that close themselves open nothing.
        {"<g/>", {}},
        {"<g transform=\"scale(2)\" />", {}},
        // A transform after the group's tag is not the group's.
        {"<g><circle transform=\"scale(2)\"/>", {{OPEN, 0}}},
        {"<g transform=\"a\"><g>", {{TRANSFORMED, 0}, {OPEN, 17}}},
        {"</g></g>", {{CLOSE, 0}, {CLOSE, 4}}},
        {"<circle cx=\"1\"/></g>", {{CLOSE, 16}}},
        // Names that only begin like a group's, and the word alone.
        {"<glyph transform=\"scale(2)\">", {}},
        {"</gx>", {}},
        {"<G>", {}},
        {"transform=\"scale(2)\">", {}},
        {"<!-- g -->", {}},
        {"", {}},
    };
    for (const MarkCase& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(marks_of(row.text), row.marks);
    }
}

// The stack counts the nodes that stand inside a transformed group, the
// ones between two marks at the second, and the ones after the last mark
// when asked.
TEST(GroupStack, CountsTheNodesInsideTransformedGroups) {
    GroupStack stack;
    stack.mark(OPEN, 2);         // nodes 1 and 2 stand outside every group
    stack.mark(TRANSFORMED, 3);  // node 3 in a plain group
    stack.mark(OPEN, 5);         // nodes 4 and 5 in the transformed one
    stack.mark(CLOSE, 6);        // node 6 in a plain group within it
    EXPECT_EQ(stack.grouped_nodes(6), 3);
    EXPECT_EQ(stack.grouped_nodes(8), 5);  // nodes 7 and 8 in the transformed group
    stack.mark(CLOSE, 8);
    stack.mark(CLOSE, 9);  // node 9 in the outer plain group
    stack.mark(CLOSE, 9);  // a close with no group open
    stack.mark(CLOSE, 9);
    EXPECT_EQ(stack.grouped_nodes(12), 5);
    stack.mark(TRANSFORMED, 12);
    EXPECT_EQ(stack.grouped_nodes(15), 8);
}

// A batch's kept marks, settled after the batches before it, count as the
// same marks given to the stack at once.
TEST(GroupStack, ATrailSettlesAsItsMarksGivenAtOnce) {
    GroupStack at_once;
    at_once.mark(TRANSFORMED, 1);
    at_once.mark(CLOSE, 4);
    at_once.mark(TRANSFORMED, 6);

    GroupStack settled;
    GroupTrail first;  // a batch of nodes 1 to 3
    first.mark(TRANSFORMED, 1);
    first.settle(settled, 0);
    GroupTrail empty;  // node 4, without a mark
    empty.settle(settled, 3);
    GroupTrail third;  // nodes 5 on
    third.mark(CLOSE, 0);
    third.mark(TRANSFORMED, 2);
    third.settle(settled, 4);
    EXPECT_EQ(settled.grouped_nodes(10), at_once.grouped_nodes(10));
    EXPECT_EQ(at_once.grouped_nodes(10), 7);

    third.clear();
    GroupStack after_clear;
    third.settle(after_clear, 0);
    EXPECT_EQ(after_clear.grouped_nodes(10), 0);
}

constexpr GroupMark HIDDEN = GroupMark::OPEN_HIDDEN;
constexpr GroupMark HIDDEN_TRANSFORMED = GroupMark::OPEN_HIDDEN_TRANSFORMED;
constexpr GroupMark DEFINITIONS = GroupMark::OPEN_DEFINITIONS;
constexpr GroupMark USE = GroupMark::USE;

// Hidden groups, defs and symbol elements, their ends, and uses.
TEST(GroupMarks, DefinitionsHiddenGroupsAndUses) {
    struct MarkCase {
        std::string text;
        Marks marks;
    };
    const std::vector<MarkCase> cases = {
        {"<g style=\"display:none\">", {{HIDDEN, 0}}},
        {"<g display=\"none\" transform=\"scale(2)\">", {{HIDDEN_TRANSFORMED, 0}}},
        {"<g style=\"display:inline\">", {{OPEN, 0}}},
        {"<g><circle style=\"display:none\"/>", {{OPEN, 0}}},
        {"<defs>", {{DEFINITIONS, 0}}},
        {"<defs/>", {}},
        {"<symbol id=\"s\" transform=\"scale(2)\">", {{DEFINITIONS, 0}}},
        {"</defs></symbol>", {{CLOSE, 0}, {CLOSE, 7}}},
        {"<use href=\"#a\"/><use", {{USE, 0}, {USE, 16}}},
        {"</use>", {}},
        {"<user/><defsx><symbols>", {}},
    };
    for (const MarkCase& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(marks_of(row.text), row.marks);
    }
}

// Each place counts its own nodes: inside a hidden group, inside defs, and
// both; a use changes nothing.
TEST(GroupStack, CountsTheNodesOfEachPlace) {
    GroupStack stack;
    stack.mark(DEFINITIONS, 1);         // node 1 outside
    stack.mark(HIDDEN_TRANSFORMED, 3);  // nodes 2 and 3 in defs
    stack.mark(USE, 4);                 // node 4 in both
    stack.mark(CLOSE, 5);               // node 5 in both
    stack.mark(CLOSE, 6);               // node 6 in defs
    LineHintCounts counts;
    stack.count_places(counts, 8);  // nodes 7 and 8 outside
    EXPECT_EQ(counts.defined, 5);
    EXPECT_EQ(counts.hidden_grouped, 2);
    EXPECT_EQ(counts.grouped, 2);
}

}  // namespace
