#pragma once

#include <cstddef>
#include <string_view>

// The elements that the lost-dots hint follows through the pieces, to count
// the nodes that stand inside a group with a transform, inside a hidden
// group, or inside a defs or symbol element, and the uses. Each piece is
// looked at by itself, as the line reader looks at it. A `<g`, `<defs` or
// `<symbol` followed by a blank, a tab, `/`, `>` or the end of the text
// opens an element, unless its tag (up to the first `>` after it) ends in
// `/>`; a group is transformed when `transform=` stands in that tag, or,
// with no `>`, in the rest of the text, and hidden when its display is none
// there (element_hiding.h). A `</g`, `</defs` or `</symbol` followed by the
// same closes the innermost open element. A `<use` followed by the same is
// a use. A tag that goes on over the next line is judged by the part on its
// own line.

// A mark's kind. The kinds of an open group are bits: 1 transformed, 2
// hidden.
enum class GroupMark : unsigned char {
    OPEN = 0,                     // a group without a transform, shown
    OPEN_TRANSFORMED = 1,         // a group with a transform
    OPEN_HIDDEN = 2,              // a hidden group
    OPEN_HIDDEN_TRANSFORMED = 3,  // a hidden group with a transform
    OPEN_DEFINITIONS = 4,         // a defs or symbol element
    CLOSE = 8,                    // the end of the innermost open element
    USE = 16,                     // a use element
};

// The places a node can stand in, as bits of an open element's mark.
constexpr unsigned TRANSFORMED_PLACE = 1;
constexpr unsigned HIDDEN_PLACE = 2;
constexpr unsigned DEFINITIONS_PLACE = 4;

// Where the next mark of the text stands from `from` on, its kind in
// `mark`; npos when there is none.
std::size_t next_group_mark(std::string_view text, std::size_t from, GroupMark& mark);
