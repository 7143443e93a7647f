#pragma once

#include <cstddef>
#include <string_view>

// The group elements that the lost-dots hint follows through the pieces,
// to count the nodes that stand inside a group with a transform. Each piece
// is looked at by itself, as the line reader looks at it: a `<g` followed
// by a blank, a tab, `/`, `>` or the end of the text opens a group, unless
// its tag (up to the first `>` after it) ends in `/>`; the group is
// transformed when `transform=` stands in that tag, or, with no `>`, in the
// rest of the text. A `</g` followed by the same closes the innermost open
// group. A tag that goes on over the next line is judged by the part on its
// own line.

enum class GroupMark : unsigned char {
    OPEN,              // a group without a transform
    OPEN_TRANSFORMED,  // a group with a transform
    CLOSE,             // the end of the innermost group
};

// Where the next group mark of the text stands from `from` on, its kind in
// `mark`; npos when there is none.
std::size_t next_group_mark(std::string_view text, std::size_t from, GroupMark& mark);
