#pragma once

#include "extraction/shared/left_out_circles.h"
#include "extraction/shared/line_hint_counts.h"

#include <cstdint>
#include <string>
#include <vector>

// The hint that ends a run that lost dots: circle lines that gave no node
// (unknown positions), circle lines cut off a longer line (a drawing all on
// one line), no node at all, what else the line reader misplaces, drops or
// draws that the drawing does not show (line_reader_causes.h), with --xml the circles left out and
// why (see left_out_lines.h), or fewer nodes than a TSP solver takes. Console texts and the exit
// status stay as they are; the hint goes to standard error, a line a cause without their line ends.

// The fewest nodes a TSP solver takes (LKH; linkern takes 4).
constexpr std::int64_t FEWEST_SOLVABLE_NODES = 3;

// What a run found, for its hint.
struct DotCounts {
    std::int64_t positions = 0;  // nodes written
    // Circles without a position; of the line reader's, those whose line
    // starts a circle element (LineHintCounts::unknown_elements).
    std::int64_t unknown = 0;
    std::int64_t cut = 0;       // circle pieces cut off a longer line
    LineHintCounts line{};      // the line reader's other causes
    LeftOutCircles left_out{};  // --xml: circles the drawing holds but does not show, by why
};

// The hint for a run with these counts; empty when nothing was lost. `xml`
// is true when the drawing was read with --xml, whose layout advice would
// not help; `compressed` when it came compressed, so that the advice names
// no editor's new layout.
std::vector<std::string> lost_dots_hint(const DotCounts& counts, bool xml, bool compressed);
