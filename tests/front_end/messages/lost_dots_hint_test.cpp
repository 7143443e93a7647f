/*
 * Checks the lines that lost_dots_hint returns for given counts of nodes, lost circles and causes.
 * The counts are written by hand, so no drawing is read. The first test covers the lost circles
 * and the solvers' minimum, the second the causes that the line reader can name, the third the
 * wording for compressed drawings. Whole lists are compared, so the order of the lines and the
 * absence of others count as much as the text.
 */
#include "front_end/messages/lost_dots_hint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Follows a semicolon in the expected lines, hence no "dravik:" in front. It fits only runs
// without --xml on a drawing that is not compressed.
const std::string ADVICE =
    "dravik reads one complete circle element a line, with its values in double quotes: "
    "read the drawing with --xml, which takes any layout, or lay it out so (svgo --pretty does)";

// Expected for 0, 1 and 2 nodes and for either reader; the row with 3 nodes and nothing lost
// expects no line at all.
std::string solvers_line(int count) {
    return "dravik: TSP solvers need at least 3 nodes (linkern 4); this drawing gave " +
           std::to_string(count);
}

struct HintCase {
    std::int64_t positions;
    std::int64_t unknown;
    bool xml;
    std::vector<std::string> lines;
    // Last and with a default, so that only the rows about cut lines need to give it.
    std::int64_t cut = 0;
};

TEST(LostDotsHint, SaysWhatWasLostAndWhatToDo) {
    // Lost and cut lines share one sentence and one piece of advice: 5 nodes, 1 unknown and 1 cut
    // give a single line joined by "and". With 0 nodes and 5 unknown, the count of lost lines
    // replaces "no circle line gave a node". With --xml the advice is gone, as it would recommend
    // the option already in use.
    const std::vector<HintCase> cases = {
        {3, 0, false, {}},
        {2831, 0, false, {}},
        {2831, 0, true, {}},
        {3, 1, false, {"dravik: 1 circle line gave no node (3 nodes written); " + ADVICE}},
        {610,
         2221,
         false,
         {"dravik: 2221 circle lines gave no node (610 nodes written); " + ADVICE}},
        {1, 0, false, {solvers_line(1)}},
        {2, 0, true, {solvers_line(2)}},
        {0, 0, false, {"dravik: no circle line gave a node; " + ADVICE, solvers_line(0)}},
        {0,
         5,
         false,
         {"dravik: 5 circle lines gave no node (0 nodes written); " + ADVICE, solvers_line(0)}},
        {1,
         1,
         false,
         {"dravik: 1 circle line gave no node (1 node written); " + ADVICE, solvers_line(1)}},
        {0, 0, true, {"dravik: the drawing has no circle", solvers_line(0)}},
        {4,
         2,
         true,
         {"dravik: 2 circles had no position dravik can place and gave no node (4 nodes "
          "written)"}},
        // A drawing all on one line: its pieces are cut from the one line.
        {610,
         0,
         false,
         {"dravik: 610 circle lines were cut from longer lines, which loses every circle but "
          "the first of each (610 nodes written); " +
          ADVICE},
         610},
        {5,
         1,
         false,
         {"dravik: 1 circle line gave no node and 1 circle line was cut from longer lines, which "
          "loses every circle but the first of each (5 nodes written); " +
          ADVICE},
         1},
    };
    for (const HintCase& row : cases) {
        SCOPED_TRACE(std::to_string(row.positions) + " " + std::to_string(row.unknown) + " " +
                     std::to_string(row.cut) + (row.xml ? " xml" : ""));
        // The braces fill the nodes, the unknown positions and the cut lines; the counts of causes
        // after them are not given and keep their defaults.
        EXPECT_EQ(lost_dots_hint({row.positions, row.unknown, row.cut}, row.xml, false), row.lines);
    }
}

const std::string TRANSFORMED_ONE =
    "dravik: 1 node comes from a circle line with a transform, which dravik does not apply; "
    "--xml does";
const std::string GROUPED_MORE =
    "dravik: 40 nodes stand inside a group with a transform, which dravik does not apply; "
    "--xml does";
// The verb and the pronoun at the end change with the number: one node "has" such a value and
// --xml "reads it", as the row on plural and singular expects.
const std::string UNITS_MORE =
    "dravik: 2 nodes have a cx or cy with a unit, a percent sign or an exponent, which dravik "
    "drops; --xml reads them";
const std::string SEVERAL_ONE =
    "dravik: 1 circle line holds more than one circle element, which loses all but the first; "
    "--xml reads them all";

// The line reader's other causes: a line each, after the line of the lost
// circles and before the solvers' line, in one order; none for --xml, whose
// reader has none of them.
TEST(LostDotsHint, NamesEachCauseOfTheLineReaderOnItsOwnLine) {
    struct CauseCase {
        std::string name;
        // The inner braces go by position: circle lines with a transform, nodes in transformed
        // groups, values with units, lines with several circles, a fifth count that yields no line
        // in these rows, hidden circles, nodes in hidden groups, circles in defs or symbols, and
        // use elements.
        DotCounts counts;
        bool xml;
        std::vector<std::string> lines;
    };
    // The order of the lines is not that of the counts: use elements come last in the braces but
    // first in the text, followed by defs and symbols, then the hidden ones. The row for the XML
    // reader repeats the causes of "every cause" and expects nothing, so the xml flag alone must
    // silence them.
    const std::vector<CauseCase> cases = {
        {"one transform", {5, 0, 0, {1, 0, 0, 0, 0}}, false, {TRANSFORMED_ONE}},
        {"every cause",
         {50, 0, 0, {1, 40, 2, 1, 0}},
         false,
         {TRANSFORMED_ONE, GROUPED_MORE, UNITS_MORE, SEVERAL_ONE}},
        {"after the lost circles, before the solvers",
         {2, 1, 0, {0, 0, 2, 0, 1}},
         false,
         {"dravik: 1 circle line gave no node (2 nodes written); " + ADVICE, UNITS_MORE,
          solvers_line(2)}},
        {"plural and singular",
         {3, 0, 0, {2, 1, 1, 3, 0}},
         false,
         {"dravik: 2 nodes come from circle lines with a transform, which dravik does not "
          "apply; --xml does",
          "dravik: 1 node stands inside a group with a transform, which dravik does not apply; "
          "--xml does",
          "dravik: 1 node has a cx or cy with a unit, a percent sign or an exponent, which "
          "dravik drops; --xml reads it",
          "dravik: 3 circle lines hold more than one circle element, which loses all but the "
          "first of each; --xml reads them all"}},
        {"the XML reader's run", {5, 0, 0, {1, 40, 2, 1, 0}}, true, {}},
        // Uses, a circle inside defs and a hidden one: four nodes found,
        // where --xml draws other ones.
        {"what the drawing shows otherwise",
         {4, 0, 0, {0, 0, 0, 0, 0, 1, 0, 1, 5}},
         false,
         {"dravik: 5 use elements draw copies of other elements, which dravik does not see; "
          "--xml draws them",
          "dravik: 1 node comes from a circle inside a defs or symbol element, which the drawing "
          "shows only where a use draws it; --xml draws it there",
          "dravik: 1 node comes from a circle with display:none, which the drawing does not "
          "show; --xml leaves it out"}},
        {"one use, hidden groups",
         {4, 0, 0, {0, 0, 0, 0, 0, 0, 3, 2, 1}},
         false,
         {"dravik: 1 use element draws a copy of another element, which dravik does not see; "
          "--xml draws it",
          "dravik: 2 nodes come from circles inside defs or symbol elements, which the drawing "
          "shows only where a use draws them; --xml draws them there",
          "dravik: 3 nodes stand inside a group with display:none, which the drawing does not "
          "show; --xml leaves them out"}},
    };
    for (const CauseCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(lost_dots_hint(row.counts, row.xml, false), row.lines);
    }
}

// A compressed drawing is read as it is: its layout advice names --xml
// alone, no editor that would have to inflate it first.
TEST(LostDotsHint, CompressedDrawingGetsNoAdviceToLayItOutAnew) {
    // The same words as ADVICE up to "any layout"; a change to one has to be made in the other
    // too.
    const std::string advice =
        "dravik reads one complete circle element a line, with its values in double quotes: "
        "read the drawing with --xml, which takes any layout";
    // The last argument marks the drawing as compressed. With no node at all, the solvers' line
    // still follows the shortened advice.
    EXPECT_EQ(lost_dots_hint({0, 0, 0}, false, true),
              (std::vector<std::string>{"dravik: no circle line gave a node; " + advice,
                                        solvers_line(0)}));
    // 7 nodes are enough for the solvers, so the line on the 2 lost circles stands alone.
    EXPECT_EQ(lost_dots_hint({7, 2, 0}, false, true),
              std::vector<std::string>{"dravik: 2 circle lines gave no node (7 nodes written); " +
                                       advice});
    // With --xml there is no layout advice to shorten, so the lines equal those of a drawing that
    // is not compressed.
    EXPECT_EQ(lost_dots_hint({0, 0, 0}, true, true),
              (std::vector<std::string>{"dravik: the drawing has no circle", solvers_line(0)}));
}

}  // namespace
