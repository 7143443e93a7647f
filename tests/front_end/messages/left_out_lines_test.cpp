// The --xml hint names each reason that left circles out with its count,
// and says the drawing has no circle only when it has none at all.

#include "front_end/messages/lost_dots_hint.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The start of a line that the rows complete with the number of nodes; it is expected only in the
// rows with 0 positions, not in those with 3 or more.
const std::string SOLVERS =
    "dravik: TSP solvers need at least 3 nodes (linkern 4); this drawing gave ";

// left_out lists just the reasons that occur; one that is not listed was never added to the
// counts.
struct XmlHintCase {
    std::string name;
    std::int64_t positions;
    std::int64_t unknown;
    std::vector<std::pair<LeftOutReason, std::int64_t>> left_out;
    std::vector<std::string> lines;
};

TEST(LeftOutLines, XmlHintNamesEveryReasonWithItsCount) {
    using enum LeftOutReason;
    // The lines follow the hint's own order, not the order of adding: NESTED is added first in one
    // row, yet its line comes last. The line about no circle needs all counts to be zero; with
    // 1557 circles in symbols, the symbol line takes its place, and the solvers' line still
    // follows because no node was written.
    const std::vector<XmlHintCase> cases{
        {"nothing left out", 5, 0, {}, {}},
        {"no circle at all", 0, 0, {}, {"dravik: the drawing has no circle", SOLVERS + "0"}},
        {"every circle in unused symbols",
         0,
         0,
         {{IN_SYMBOL, 1557}},
         {"dravik: 1557 circles inside symbol elements were drawn by no use and gave no node",
          SOLVERS + "0"}},
        {"one of each place",
         3,
         0,
         {{IN_DEFS, 1},
          {IN_SYMBOL, 1},
          {IN_CLIP_PATH, 1},
          {IN_MASK, 1},
          {IN_PATTERN, 1},
          {IN_MARKER, 1}},
         {"dravik: 1 circle inside a defs element was drawn by no use and gave no node",
          "dravik: 1 circle inside a symbol element was drawn by no use and gave no node",
          "dravik: 1 circle inside a clipPath element was drawn by no use and gave no node",
          "dravik: 1 circle inside a mask element was drawn by no use and gave no node",
          "dravik: 1 circle inside a pattern element was drawn by no use and gave no node",
          "dravik: 1 circle inside a marker element was drawn by no use and gave no node"}},
        {"hidden, empty viewports and nested, after the unknown positions",
         4,
         2,
         {{NESTED, 2}, {HIDDEN, 3}, {EMPTY_VIEWPORT, 1}},
         {"dravik: 2 circles had no position dravik can place and gave no node (4 nodes "
          "written)",
          "dravik: 3 hidden circles (display:none) gave no node",
          "dravik: 1 circle inside an svg or symbol of zero size gave no node",
          "dravik: 2 circles inside another circle or a use element gave no node"}},
        {"one hidden circle",
         3,
         0,
         {{HIDDEN, 1}},
         {"dravik: 1 hidden circle (display:none) gave no node"}},
        {"circles a switch did not draw, and in undefined elements",
         3,
         0,
         {{UNDEFINED_ELEMENT, 1}, {NOT_CHOSEN, 2}},
         {"dravik: 2 circles that a switch, or a systemLanguage or requiredExtensions, leaves "
          "undrawn gave no node",
          "dravik: 1 circle inside an element that SVG does not define gave no node"}},
    };
    for (const XmlHintCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The third count, of circle lines cut from longer ones, stays zero: it belongs to the
        // line reader, and these rows are about the XML reader.
        DotCounts counts{row.positions, row.unknown, 0};
        for (const auto& [reason, count] : row.left_out) {
            counts.left_out.add(reason, count);
        }
        // The arguments after the counts say that the XML reader ran and that the drawing was not
        // compressed.
        EXPECT_EQ(lost_dots_hint(counts, true, false), row.lines);
    }
}

}  // namespace
