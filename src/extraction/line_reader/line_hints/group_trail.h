#pragma once

#include "extraction/line_reader/line_hints/group_marks.h"
#include "extraction/line_reader/line_hints/group_stack.h"

#include <cstdint>
#include <vector>

// The group marks of one batch, kept while the batch is scanned side by
// side with others, before the groups open at its start are known. Each
// mark keeps the number of the batch's nodes before it; a batch without a
// group mark keeps nothing. Its memory is kept from one batch to the next.
class GroupTrail {
  public:
    // Keeps a mark that stands after the batch's first `nodes_before` nodes.
    void mark(GroupMark mark, std::int64_t nodes_before) {
        marks_.push_back({nodes_before, mark});
    }

    // Forgets the marks, for the next batch.
    void clear() {
        marks_.clear();
    }

    // Applies the marks to the stack of the batches before this one, whose
    // nodes are the drawing's first `nodes_before_batch`.
    void settle(GroupStack& stack, std::int64_t nodes_before_batch) const;

  private:
    struct KeptMark {
        std::int64_t nodes_before;
        GroupMark mark;
    };
    std::vector<KeptMark> marks_;
};
