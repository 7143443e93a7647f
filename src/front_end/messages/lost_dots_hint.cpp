#include "front_end/messages/lost_dots_hint.h"

#include "front_end/messages/left_out_lines.h"
#include "front_end/messages/line_reader_causes.h"

#include <utility>

namespace {

// "1 node" or "2 nodes".
std::string counted(std::int64_t count, const std::string& singular, const std::string& plural) {
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

// What the line reader needs, and the ways to give it that: --xml first,
// which reads any layout as it is; a drawing laid out anew, unless it came
// compressed (an editor would have to inflate it first).
std::string layout_advice(bool compressed) {
    std::string advice =
        "dravik reads one complete circle element a line, with its values in double quotes: "
        "read the drawing with --xml, which takes any layout";
    if (!compressed) {
        advice += ", or lay it out so (svgo --pretty does)";
    }
    return advice;
}

// The first line: which circle lines gave no node.
std::string lost_circles_line(const DotCounts& counts, bool compressed) {
    const std::string advice = layout_advice(compressed);
    if (counts.unknown == 0 && counts.cut == 0) {
        return "dravik: no circle line gave a node; " + advice;
    }
    const std::string written = " (" + counted(counts.positions, "node", "nodes") + " written)";
    std::string lost;
    if (counts.unknown > 0) {
        lost = counted(counts.unknown, "circle line", "circle lines") + " gave no node";
    }
    if (counts.cut > 0) {
        lost += lost.empty() ? "" : " and ";
        lost += counted(counts.cut, "circle line was", "circle lines were") +
                " cut from longer lines, which loses every circle but the first of each";
    }
    return "dravik: " + lost + written + "; " + advice;
}

// The XML reader's lines: the circles it could not place, each reason that
// left circles out, or that the drawing has none.
std::vector<std::string> xml_lost_circles_lines(const DotCounts& counts) {
    std::vector<std::string> lines;
    if (counts.unknown > 0) {
        lines.push_back("dravik: " + counted(counts.unknown, "circle", "circles") +
                        " had no position dravik can place and gave no node (" +
                        counted(counts.positions, "node", "nodes") + " written)");
    }
    // The returned vector lives until the loop ends, so its strings can be moved out instead of
    // copied.
    for (std::string& line : left_out_lines(counts.left_out)) {
        lines.push_back(std::move(line));
    }
    // Zero positions alone do not mean a drawing without circles: with 3 hidden ones, a line above
    // already accounts for them, and this one would contradict it.
    if (lines.empty() && counts.positions == 0) {
        lines.emplace_back("dravik: the drawing has no circle");
    }
    return lines;
}

}  // namespace

std::vector<std::string> lost_dots_hint(const DotCounts& counts, bool xml, bool compressed) {
    std::vector<std::string> lines;
    if (xml) {
        lines = xml_lost_circles_lines(counts);
    } else {
        if (counts.unknown > 0 || counts.cut > 0 || counts.positions == 0) {
            lines.push_back(lost_circles_line(counts, compressed));
        }
        for (std::string& line : line_reader_cause_lines(counts.line)) {
            lines.push_back(std::move(line));
        }
    }
    const std::int64_t positions = counts.positions;
    if (positions < FEWEST_SOLVABLE_NODES) {
        lines.push_back(
            "dravik: TSP solvers need at least 3 nodes (linkern 4); this drawing gave " +
            std::to_string(positions));
    }
    return lines;
}
