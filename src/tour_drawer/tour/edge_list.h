#pragma once

#include "tour_drawer/outcome.h"
#include "tour_drawer/tour/tour_order.h"

#include <cstddef>
#include <string_view>

// linkern's edge list (linkern -o): a first line "N N", the node and edge
// counts, then one edge a line, "a b length", the nodes numbered 0 to N-1.
// The edges may come in any order and either way round; they must make one
// closed loop through all node_count nodes. The tour starts with the first
// edge's a, then its b. Faults are told without the file's name ("node 1 is
// in 3 edges: ...", "line 3: an edge from node 1 to itself").
//
// An edge list is a text of at least two lines whose first line is two
// equal fields and whose other lines are three fields each.
bool is_edge_list(std::string_view text);

Outcome<TourOrder> read_edge_list(std::string_view text, std::size_t node_count);
