#pragma once

#include <cstdint>

// What the line reader counts for the hint that ends a run: the circle
// lines whose dots it misplaces, drops or draws where the drawing shows
// none, without a word on the console, and the uses it does not draw. The
// console and the position file do not depend on these counts. A circle
// element starts where the text `<circle` stands followed by a blank, a
// tab, `/`, `>` or the end of the piece (line_hints/circle_marks.h).
struct LineHintCounts {
    std::int64_t transformed = 0;  // nodes from circle lines that hold `transform=`
    std::int64_t grouped = 0;      // nodes inside a `<g>` whose tag holds `transform=`
    std::int64_t with_units = 0;   // nodes whose cx or cy number text a letter or % follows
    std::int64_t several = 0;      // circle lines, not cut, that start two or more circle elements
    std::int64_t unknown_elements = 0;  // unknown positions whose line starts a circle element
    std::int64_t hidden = 0;            // nodes whose circle's tag sets display to none
    std::int64_t hidden_grouped = 0;    // nodes inside a `<g>` whose tag sets display to none
    std::int64_t defined = 0;           // nodes inside a `<defs>` or `<symbol>`
    std::int64_t uses = 0;              // `<use` elements

    // Adds the counts of a later part of the drawing; those of the places
    // (`grouped`, `hidden_grouped`, `defined`) are left as they are (the
    // group stack settles them, line_hints/group_stack.h).
    void add_piece_counts(const LineHintCounts& later) {
        transformed += later.transformed;
        with_units += later.with_units;
        several += later.several;
        unknown_elements += later.unknown_elements;
        hidden += later.hidden;
        uses += later.uses;
    }
};
