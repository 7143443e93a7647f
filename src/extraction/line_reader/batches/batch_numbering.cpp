/*
 * Turns the batches' node counts into running numbers, one ticket at a time.
 */
#include "extraction/line_reader/batches/batch_numbering.h"

std::optional<std::int64_t> BatchNumbering::first_number(std::size_t ticket, std::int64_t nodes,
                                                         const GroupTrail& groups) {
    if (!turns_.wait(ticket)) {
        return std::nullopt;
    }
    groups.settle(groups_, nodes_before_);
    // With 5 nodes before it, a batch of 3 starts at 6 and leaves 8.
    const std::int64_t first = nodes_before_ + 1;
    nodes_before_ += nodes;
    turns_.pass(ticket);
    return first;
}
