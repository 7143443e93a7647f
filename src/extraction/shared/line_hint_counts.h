#pragma once

#include <cstdint>

// What the line reader counts for the hint that ends a run: the circle
// lines whose dots it misplaces or drops without a word on the console. The
// console and the position file do not depend on these counts. A circle
// element starts where the text `<circle` stands followed by a blank, a
// tab, `/`, `>` or the end of the piece (line_hints/circle_marks.h).
struct LineHintCounts {
    std::int64_t transformed = 0;  // nodes from circle lines that hold `transform=`
    std::int64_t grouped = 0;      // nodes inside a `<g>` whose tag holds `transform=`
    std::int64_t with_units = 0;   // nodes whose cx or cy number text a letter or % follows
    std::int64_t several = 0;      // circle lines, not cut, that start two or more circle elements
    std::int64_t unknown_elements = 0;  // unknown positions whose line starts a circle element

    // Adds the counts of a later part of the drawing; `grouped` is left as
    // it is (the group stack settles it, line_hints/group_stack.h).
    void add_piece_counts(const LineHintCounts& later) {
        transformed += later.transformed;
        with_units += later.with_units;
        several += later.several;
        unknown_elements += later.unknown_elements;
    }
};
