#pragma once

#include "tour_drawer/outcome.h"
#include "tour_drawer/tour/tour_order.h"

#include <cstddef>
#include <string>
#include <string_view>

// Reads a solver's tour through a problem of node_count nodes, in whichever
// of its three forms the text is, told apart by its content:
//
// - a text with a NODE_COORD_SECTION line is a problem, not a tour (a
//   fault);
// - one with a TOUR_SECTION line is a TSPLIB tour (tsplib_tour.h);
// - one shaped as linkern's edge list is one (edge_list.h);
// - any other is a plain list of the node numbers 1 to N in tour order,
//   separated by blanks or line ends, up to an optional -1 (node_list.h).
//
// The tour must visit every node exactly once. The fault names the file as
// `name` ("tour.txt: node 4 is out of range (the nodes are numbered 1 to 3)").
Outcome<TourOrder> read_tour_text(std::string_view text, const std::string& name,
                                  std::size_t node_count);

// The same for the file at `path`, read whole (see read_text_file).
Outcome<TourOrder> read_tour(const std::string& path, std::size_t node_count);
