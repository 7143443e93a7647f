#pragma once

#include "extraction/line_reader/batches/ticket_gate.h"
#include "extraction/line_reader/line_hints/group_stack.h"
#include "extraction/line_reader/line_hints/group_trail.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// The running count of nodes over the batches: each batch, in the
// drawing's order, learns the number of its first node once every batch
// before it has been scanned, and adds its own nodes. The count is taken in
// turns, like the reading and the writing, but a turn is only an addition,
// so each helper numbers its own lines afterwards, side by side with the
// others, rather than in its turn to write (which all helpers take one
// after the other). The same turn settles the batch's group marks, which
// need the groups open at its start: for a batch without any (nearly every
// batch of a stipple) there is nothing to do.
class BatchNumbering {
  public:
    // For at most `helpers` threads at once.
    explicit BatchNumbering(std::size_t helpers) : turns_(helpers) {}

    // Waits for batch `ticket`'s turn, once every batch before it has been
    // counted, and counts its `nodes` and its group marks. Returns the
    // number of its first node, or nothing when the run stops first.
    std::optional<std::int64_t> first_number(std::size_t ticket, std::int64_t nodes,
                                             const GroupTrail& groups);

    // Sets the counts of the nodes of the batches counted that the places
    // they stand in give (GroupStack::count_places). Called once the
    // helpers have ended.
    void count_places(LineHintCounts& counts) const {
        groups_.count_places(counts, nodes_before_);
    }

    // Stops the count: every batch waiting for its turn, and every later
    // one, gets nothing.
    void stop() {
        turns_.close();
    }

  private:
    TicketGate turns_;
    std::int64_t nodes_before_ = 0;  // the nodes of the batches counted; used in turns_' turns
    GroupStack groups_;              // the groups open after them; used in turns_' turns
};
