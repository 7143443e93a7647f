#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The hint that ends a run that lost dots: circle lines that gave no node
// (unknown positions), no node at all, or fewer nodes than a TSP solver
// takes. Console texts and the exit status stay as they are; the hint goes
// to standard error, one or two lines without their line ends.

// The fewest nodes a TSP solver takes (LKH; linkern takes 4).
constexpr std::int64_t FEWEST_SOLVABLE_NODES = 3;

// The hint for a run that wrote `positions` nodes and met `unknown` circles
// without a position; empty when nothing was lost. `xml` is true when the
// drawing was read with --xml, whose layout advice would not help.
std::vector<std::string> lost_dots_hint(std::int64_t positions, std::int64_t unknown, bool xml);
