/*
 * Turns a problem file's text into points in one pass over its lines. A flag switches from header
 * lines to node lines at NODE_COORD_SECTION, and the checks that need the whole text, such as the
 * node count against DIMENSION, wait until the loop has ended. The first fault found ends the
 * reading: the helpers word the bare message, and two lambdas put the line number and the file's
 * name in front of it.
 */
#include "tour_drawer/problem/problem_reader.h"

#include "tour_drawer/problem/coordinate_text.h"
#include "tour_drawer/text/counted_text.h"
#include "tour_drawer/text/header_line.h"
#include "tour_drawer/text/number_text.h"
#include "tour_drawer/text/text_file.h"
#include "tour_drawer/text/text_lines.h"
#include "tour_drawer/tour/tour_order.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

using Nodes = std::vector<Point>;

// The shortest node line, "1 0 0" and its line end: a bound on the node
// count of a text, so that a DIMENSION that lies reserves no more than that.
constexpr std::size_t SHORTEST_NODE_LINE = 6;

// What is wrong with a coordinate's text that read_coordinate refused.
std::string coordinate_fault(const Coordinate& coordinate, std::string_view text) {
    // The default case words NOT_A_NUMBER; READ does not get here, as both callers test for it
    // first.
    switch (coordinate.reading) {
        case CoordinateReading::NOT_IN_THOUSANDTHS:
            return quoted_text(text) +
                   " is not a coordinate of at most three decimals, as dravik writes them";
        case CoordinateReading::TOO_LARGE:
            return quoted_text(text) +
                   " is too large a coordinate: the crossings are counted exactly below "
                   "1000000000000000 in magnitude";
        default:
            return quoted_text(text) + " is not a coordinate";
    }
}

// Reads the node line `fields` that should hold node `expected_number` into
// `node`; gives what is wrong with the line otherwise.
std::optional<std::string> read_node_line(const std::vector<std::string_view>& fields,
                                          std::int64_t expected_number, Point& node) {
    if (fields.size() != 3) {
        return "not a node line 'number x y'";
    }
    const std::optional<std::int64_t> number = integer_of(fields[0]);
    if (!number) {
        return quoted_text(fields[0]) + " is not a node number";
    }
    // A node's number is not stored, its index stands for it, so gaps, repeats and reordered lines
    // must be refused: after two nodes, a line "7 0 0" fails because 3 is expected.
    if (*number != expected_number) {
        return "node " + std::to_string(*number) + " where node " +
               std::to_string(expected_number) + " should be";
    }
    const Coordinate x = read_coordinate(fields[1]);
    if (x.reading != CoordinateReading::READ) {
        return coordinate_fault(x, fields[1]);
    }
    const Coordinate y = read_coordinate(fields[2]);
    if (y.reading != CoordinateReading::READ) {
        return coordinate_fault(y, fields[2]);
    }
    // Written only once both coordinates are read, so a faulty line leaves `node` as it was.
    node = {x.thousandths, y.thousandths};
    return std::nullopt;
}

}  // namespace

Outcome<Nodes> read_problem_text(std::string_view text, const std::string& name) {
    const auto fault = [&name](const std::string& message) {
        return Outcome<Nodes>::fault(name + ": " + message);
    };
    const auto line_fault = [&fault](std::size_t line_number, const std::string& message) {
        return fault("line " + std::to_string(line_number) + ": " + message);
    };
    TextLines lines(text);
    std::optional<std::int64_t> dimension;
    Nodes nodes;
    bool in_section = false;
    while (lines.next()) {
        const std::vector<std::string_view>& fields = lines.fields();
        // Tested before the section flag, so an EOF among the header lines also ends the loop, and
        // the text then fails for want of a section.
        if (fields[0] == "EOF") {
            break;
        }
        if (in_section) {
            Point node;
            const auto expected = static_cast<std::int64_t>(nodes.size()) + 1;
            if (const auto node_fault = read_node_line(fields, expected, node)) {
                return line_fault(lines.number(), *node_fault);
            }
            nodes.push_back(node);
        } else if (header_key_is(fields, "NODE_COORD_SECTION")) {
            in_section = true;
            // The sign test keeps a negative count from turning into a huge size_t. With DIMENSION
            // 1000000 in a text of 600 bytes, room is made for 600 / 6 + 1 = 101 nodes.
            if (dimension && *dimension > 0) {
                nodes.reserve(std::min(static_cast<std::size_t>(*dimension),
                                       text.size() / SHORTEST_NODE_LINE + 1));
            }
        } else if (header_key_is(fields, "DIMENSION")) {
            const std::string value = header_field(fields).value;
            // A later DIMENSION line replaces an earlier one; after the section line it would be
            // taken as a node line and refused.
            dimension = integer_of(value);
            if (!dimension) {
                return line_fault(lines.number(), quoted_text(value) + " is not a node count");
            }
        }
    }
    // Comes before the count checks: without the section no node was read, and those would blame
    // DIMENSION or an empty problem instead.
    if (!in_section) {
        return fault("no NODE_COORD_SECTION: not a problem file as dravik writes it");
    }
    // A text without DIMENSION passes; DIMENSION 0 with no node lines passes too and is caught by
    // the next check.
    if (dimension && *dimension != static_cast<std::int64_t>(nodes.size())) {
        return fault("DIMENSION is " + std::to_string(*dimension) + " but there " +
                     (nodes.size() == 1 ? "is " : "are ") +
                     counted(nodes.size(), "node line", "node lines"));
    }
    if (nodes.empty()) {
        return fault("the problem has no nodes");
    }
    if (nodes.size() > MOST_NODES) {
        return fault("the problem has more than " + std::to_string(MOST_NODES) + " nodes");
    }
    return nodes;
}

Outcome<Nodes> read_problem(const std::string& path) {
    const Outcome<std::string> text = read_text_file(path);
    if (!text.ok()) {
        return Outcome<Nodes>::fault(text.fault_message());
    }
    return read_problem_text(text.value(), path);
}
