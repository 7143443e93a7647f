/*
 * Keeps a running count that is brought up to date only at marks, from the groups open since the
 * mark before.
 */
#include "extraction/line_reader/line_hints/group_stack.h"

void GroupStack::mark(GroupMark mark, std::int64_t nodes_before) {
    // Must come before the stack and nodes_before_ change: a transformed group opened at 3 and
    // closed at 8 adds 8 - 3 = 5.
    grouped_ = grouped_nodes(nodes_before);
    nodes_before_ = nodes_before;
    switch (mark) {
        case GroupMark::OPEN:
        case GroupMark::OPEN_TRANSFORMED: {
            const bool transformed = mark == GroupMark::OPEN_TRANSFORMED;
            open_.push_back(transformed);
            transformed_open_ += transformed ? 1 : 0;
            return;
        }
        case GroupMark::CLOSE:
            if (!open_.empty()) {
                transformed_open_ -= open_.back() ? 1 : 0;
                open_.pop_back();
            }
            return;
    }
}

std::int64_t GroupStack::grouped_nodes(std::int64_t nodes) const {
    return transformed_open_ > 0 ? grouped_ + (nodes - nodes_before_) : grouped_;
}
