#pragma once

#include "extraction/line_reader/line_hints/group_marks.h"

#include <cstdint>
#include <vector>

// The groups open at each point of the drawing, and the nodes counted so
// far that stand inside a group with a transform. Marks come in the
// drawing's order, each with the number of nodes before it; the nodes
// between two marks are counted when the second comes, so that a stretch
// of the drawing without a group mark (nearly all of a stipple) costs
// nothing.
class GroupStack {
  public:
    // Applies a mark that stands after the drawing's first `nodes_before`
    // nodes and before the next. A close with no group open is passed over.
    void mark(GroupMark mark, std::int64_t nodes_before);

    // How many of the drawing's first `nodes` nodes (at least the count
    // given with the last mark) stand inside a group with a transform.
    [[nodiscard]] std::int64_t grouped_nodes(std::int64_t nodes) const;

  private:
    std::vector<bool> open_;             // for each open group, outermost first: has it a transform
    std::int64_t transformed_open_ = 0;  // the open groups with a transform
    std::int64_t nodes_before_ = 0;      // the nodes before the last mark
    std::int64_t grouped_ = 0;           // of those, the ones inside a transformed group
};
