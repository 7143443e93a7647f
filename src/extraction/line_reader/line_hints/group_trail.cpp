/*
 * Replays the kept marks in order; one at 4 after 100 earlier nodes becomes 104.
 */
#include "extraction/line_reader/line_hints/group_trail.h"

void GroupTrail::settle(GroupStack& stack, std::int64_t nodes_before_batch) const {
    for (const KeptMark& kept : marks_) {
        stack.mark(kept.mark, nodes_before_batch + kept.nodes_before);
    }
}
