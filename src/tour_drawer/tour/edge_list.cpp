/*
 * Recognises linkern's edge list by its shape and turns one into a tour. is_edge_list must have
 * accepted the text before read_edge_list runs, because the reader indexes fields without counting
 * them. Reading goes from the announced count to the number of edge lines, then to the numbers in
 * each line, the edges at each node and last the walk around the loop. The first check that fails
 * gives the fault, and the walk relies on all the checks before it.
 */
#include "tour_drawer/tour/edge_list.h"

#include "tour_drawer/text/counted_text.h"
#include "tour_drawer/text/number_text.h"
#include "tour_drawer/text/text_lines.h"
#include "tour_drawer/tour/node_list.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using Edge = std::array<std::uint32_t, 2>;

// For every node, the edges that touch it: their count, and the first two.
struct Touching {
    // Goes on past 2, so that a fault can tell how many edges a node really has.
    std::vector<std::uint32_t> count;
    // Indexes into the edge vector, not node numbers; a slot means something only once the node's
    // count has passed it.
    std::vector<std::array<std::uint32_t, 2>> edges;
};

// Reads the edge line `fields` into `edge`; gives what is wrong with it
// otherwise (without the line's number).
std::optional<std::string> read_edge_line(const std::vector<std::string_view>& fields,
                                          std::size_t node_count, Edge& edge) {
    for (std::size_t end = 0; end < 2; ++end) {
        const std::optional<std::int64_t> node = integer_of(fields[end]);
        if (!node) {
            return quoted_text(fields[end]) + " is not a node number";
        }
        // Compared in 64 bits, before the narrowing below: 4294967296 would otherwise turn into
        // node 0.
        if (*node < 0 || *node >= static_cast<std::int64_t>(node_count)) {
            return "node " + std::to_string(*node) +
                   " is out of range (an edge list numbers the nodes 0 to " +
                   std::to_string(node_count - 1) + ")";
        }
        edge[end] = static_cast<std::uint32_t>(*node);
    }
    // The length must be an integer but its value is dropped: the tour depends only on which nodes
    // are joined.
    if (!integer_of(fields[2])) {
        return quoted_text(fields[2]) + " is not an edge length";
    }
    // Such an edge would count twice at its node and so look like the two edges that walk_edges
    // asks for.
    if (edge[0] == edge[1]) {
        return "an edge from node " + std::to_string(edge[0]) + " to itself";
    }
    return std::nullopt;
}

// One pass over both ends of each edge; the ends must be below node_count, as read_edge_line
// ensures. The edges 0-1, 2-0 and 1-2 give node 0 the edges 0 and 1, node 1 the edges 0 and 2, and
// node 2 the edges 1 and 2.
Touching touching_edges(const std::vector<Edge>& edges, std::size_t node_count) {
    Touching touching{std::vector<std::uint32_t>(node_count, 0),
                      std::vector<std::array<std::uint32_t, 2>>(node_count)};
    for (std::size_t index = 0; index < edges.size(); ++index) {
        for (const std::uint32_t node : edges[index]) {
            if (touching.count[node] < 2) {
                touching.edges[node][touching.count[node]] = static_cast<std::uint32_t>(index);
            }
            ++touching.count[node];
        }
    }
    return touching;
}

// The nodes in the order of the loop that the edges make from the first
// edge on, once every node is in exactly two edges.
Outcome<TourOrder> walk_edges(const std::vector<Edge>& edges, std::size_t node_count) {
    const Touching touching = touching_edges(edges, node_count);
    for (std::size_t node = 0; node < node_count; ++node) {
        if (touching.count[node] != 2) {
            return Outcome<TourOrder>::fault("node " + std::to_string(node) + " is in " +
                                             counted(touching.count[node], "edge", "edges") +
                                             ": the tour does not visit every node exactly once");
        }
    }
    // The braces make a vector holding this one node, not a vector of that length. There must be
    // at least one edge.
    TourOrder order{edges[0][0]};
    order.reserve(node_count);
    std::uint32_t node = edges[0][1];
    std::uint32_t edge = 0;
    // Leaves each node by the edge it was not entered by; with two edges at every node the walk
    // must come back to its start. For 0-1, 2-0, 1-2 it enters node 1 by edge 0, leaves by edge 2
    // to node 2, and by edge 1 returns to 0: the order is 0, 1, 2. Comparing edge indexes rather
    // than nodes lets 0-1 and 1-0 close a loop of two.
    while (node != order[0]) {
        order.push_back(node);
        const std::array<std::uint32_t, 2>& at_node = touching.edges[node];
        edge = at_node[0] != edge ? at_node[0] : at_node[1];
        node = edges[edge][0] == node ? edges[edge][1] : edges[edge][0];
    }
    // Two separate triangles over six nodes pass the count check above, but the walk closes after
    // three nodes.
    if (order.size() != node_count) {
        return Outcome<TourOrder>::fault("the edges make more than one loop (the first one has " +
                                         std::to_string(order.size()) + " nodes)");
    }
    return order;
}

}  // namespace

bool is_edge_list(std::string_view text) {
    TextLines lines(text);
    if (!lines.next()) {
        return false;
    }
    const std::vector<std::string_view>& first = lines.fields();
    // The fields are compared as texts, not as numbers: "5 05" does not open an edge list.
    if (first.size() != 2 || first[0] != first[1]) {
        return false;
    }
    bool has_edges = false;
    while (lines.next()) {
        if (lines.fields().size() != 3) {
            return false;
        }
        has_edges = true;
    }
    return has_edges;
}

Outcome<TourOrder> read_edge_list(std::string_view text, std::size_t node_count) {
    TextLines lines(text);
    lines.next();
    const std::string first_line = "line " + std::to_string(lines.number()) + ": ";
    const std::string_view count_text = lines.fields()[0];
    const std::optional<std::int64_t> count = integer_of(count_text);
    if (!count) {
        return Outcome<TourOrder>::fault(first_line + quoted_text(count_text) +
                                         " is not a node count");
    }
    if (std::string fault = other_problem_fault(*count, node_count); !fault.empty()) {
        return Outcome<TourOrder>::fault(std::move(fault));
    }
    // The two fields are equal: the edge count is the node count.
    std::vector<Edge> edges;
    edges.reserve(node_count);
    std::size_t edge_lines = 0;
    // A copy of the reader runs ahead to the end, so `lines` still stands after the first line for
    // the loop below. Counting first means a cut-off list is told as such before a fault within a
    // line.
    for (TextLines counted = lines; counted.next();) {
        ++edge_lines;
    }
    if (edge_lines != node_count) {
        return Outcome<TourOrder>::fault(
            "the first line announces " +
            counted(static_cast<std::uint64_t>(*count), "edge", "edges") + " but " +
            std::to_string(edge_lines) + (edge_lines == 1 ? " follows" : " follow"));
    }
    while (lines.next()) {
        Edge edge{};
        if (const auto fault = read_edge_line(lines.fields(), node_count, edge)) {
            return Outcome<TourOrder>::fault("line " + std::to_string(lines.number()) + ": " +
                                             *fault);
        }
        edges.push_back(edge);
    }
    return walk_edges(edges, node_count);
}
