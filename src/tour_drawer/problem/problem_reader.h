#pragma once

#include "tour_drawer/outcome.h"
#include "tour_drawer/problem/point.h"

#include <string>
#include <string_view>
#include <vector>

// Reads a TSPLIB problem such as the positions.tsp that dravik writes: the
// header lines up to NODE_COORD_SECTION (of which only DIMENSION counts),
// then the node lines "k x y" with k counting up from 1, up to a line that
// begins with EOF or the end of the text. Gives the nodes in node order
// (node k at index k - 1), or the fault, which names the file as `name`:
//
//   NAME: line 9: node 7 where node 3 should be
//   NAME: DIMENSION is 5 but there are 4 node lines
//   NAME: no NODE_COORD_SECTION: not a problem file as dravik writes it
Outcome<std::vector<Point>> read_problem_text(std::string_view text, const std::string& name);

// The same for the file at `path`, read whole (see read_text_file).
Outcome<std::vector<Point>> read_problem(const std::string& path);
