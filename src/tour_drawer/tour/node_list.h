#pragma once

#include "tour_drawer/outcome.h"
#include "tour_drawer/text/text_lines.h"
#include "tour_drawer/tour/tour_order.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A tour as a list of node numbers, 1 to N, in tour order: a plain list,
// or the TOUR_SECTION of a TSPLIB tour. Faults are told without the file's
// name ("node 2 is visited twice: ...").

// The node numbers of the fields of the lines that `lines` has still to
// give, up to a field "-1" or "EOF" (or the end). The fault names the line
// of a field that is no number ("line 4: 'x' is not a node number").
Outcome<std::vector<std::int64_t>> numbers_until_end(TextLines& lines);

// The tour that `numbers` make, once they hold each of 1 to node_count
// exactly once; the fault names the first number out of range or visited
// twice, or else the first node missing.
Outcome<TourOrder> visiting_order(const std::vector<std::int64_t>& numbers, std::size_t node_count);

// What is wrong with a tour header or edge list of `dimension` nodes for a
// problem of node_count, if anything.
std::string other_problem_fault(std::int64_t dimension, std::size_t node_count);
