#pragma once

#include "extraction/shared/line_hint_counts.h"

#include <string>
#include <vector>

// The lines of the lost-dots hint that name what the line reader misplaces,
// drops or draws wrongly without a word on the console, one line a cause
// that the counts hold, each pointing to --xml, which reads transforms,
// units, uses, displays and any layout: nodes from circle lines with a
// transform, nodes inside a group with a transform, nodes whose cx or cy
// has a unit, circle lines that hold more than one circle element, use
// elements, nodes from circles inside defs or symbol elements, and nodes
// of hidden circles or inside hidden groups. Without their line ends.
std::vector<std::string> line_reader_cause_lines(const LineHintCounts& counts);
