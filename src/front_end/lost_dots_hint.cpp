/*
 * Turns two counts, the nodes written and the circles without a position, into a list of hint
 * lines. The two tests are independent, so the list holds none, one or both of the lines.
 */
#include "front_end/lost_dots_hint.h"

namespace {

// "1 node" or "2 nodes".
std::string counted(std::int64_t count, const std::string& singular, const std::string& plural) {
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

// What the line reader needs, and the two ways to give it that.
const std::string LAYOUT_ADVICE =
    "dravik reads one complete circle element a line, with its values in double quotes: "
    "lay the drawing out so (svgo --pretty does) or read it with --xml";

// The first line: which circles gave no node.
std::string lost_circles_line(std::int64_t positions, std::int64_t unknown, bool xml) {
    // With no unknown circles the caller asks for this line only when positions is 0 too, so the
    // text can say that no node came out.
    if (unknown == 0) {
        return xml ? "dravik: the drawing has no circle"
                   : "dravik: no circle line gave a node; " + LAYOUT_ADVICE;
    }
    const std::string written = " (" + counted(positions, "node", "nodes") + " written)";
    if (xml) {
        return "dravik: " + counted(unknown, "circle", "circles") +
               " had no position dravik can place and gave no node" + written;
    }
    return "dravik: " + counted(unknown, "circle line", "circle lines") + " gave no node" +
           written + "; " + LAYOUT_ADVICE;
}

}  // namespace

std::vector<std::string> lost_dots_hint(std::int64_t positions, std::int64_t unknown, bool xml) {
    std::vector<std::string> lines;
    if (unknown > 0 || positions == 0) {
        lines.push_back(lost_circles_line(positions, unknown, xml));
    }
    // Tested apart from the loss above: 2 positions and 0 unknown give this line alone, 2 and 5
    // give both, 3 and 0 give none.
    if (positions < FEWEST_SOLVABLE_NODES) {
        lines.push_back(
            "dravik: TSP solvers need at least 3 nodes (linkern 4); this drawing gave " +
            std::to_string(positions));
    }
    return lines;
}
