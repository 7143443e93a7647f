#pragma once

#include <cstddef>
#include <string_view>

// What the lost-dots hint looks for in the text of a circle piece (its text
// as examined: up to its first NUL, without its line feed), besides the
// values that the scanner takes.
//
// A circle element starts where the text `<circle` stands followed by a
// blank, a tab, `/`, `>` or the end of the text: `<circle cx=…`, `<circle/>`
// or a `<circle` alone on its line, not `id="circle12"` nor `<circles>`.
// The piece's circle stands at its first element start, or at the text's
// start when it holds none (the rest of an element begun on an earlier
// line). The circle's own tag runs from there to the first `>` after it, or
// to the end of the text; the circle has a transform when `transform=`
// stands in its tag, and is hidden when the tag sets its display to none
// (element_hiding.h).

struct CircleMarks {
    bool starts_element = false;  // the text starts a circle element
    bool several = false;         // the text starts two or more
    bool transformed = false;     // `transform=` stands in the circle's tag
    bool hidden = false;          // the circle's tag sets its display to none
    std::size_t circle_at = 0;    // where the circle stands
};

// Looks at the whole text.
CircleMarks mark_circle_text(std::string_view text);

// True when `transform=` stands in the tag that starts the text: before
// its first `>`, or anywhere without one.
bool tag_holds_transform(std::string_view text);

// True when the tag that starts the text, so bounded, sets its display to
// none.
bool starting_tag_hides(std::string_view text);
