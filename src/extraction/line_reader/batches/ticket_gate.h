#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

// Turns taken one at a time in the order of tickets: ticket 0's turn comes
// first, then ticket 1's, and so on. A thread that holds a ticket waits for
// its turn, does what the turn is for, and passes the turn on to the next
// ticket. The helpers take their turns to read the drawing, to count the
// nodes and to write what they made this way, each batch's ticket being its
// index.
//
// Waking a sleeping thread takes longer than a turn, so a waiting thread
// spins: while the turns keep coming once its ticket is at most two turns
// away, for a while only when it is further. Then it sleeps, until its
// turn if it is near (the turns have stopped: a slow pipe, a busy disk),
// else until its ticket is two turns away, when it spins again. Each
// thread sleeps on a condition variable of its own, and passing a turn
// wakes at most the two threads that this turn concerns, never the others.
// The condition variables form a ring of `ring_size` slots, slot ticket %
// ring_size, so at most ring_size tickets may wait at once, each fewer than
// ring_size turns ahead of the gate's turn (debug builds assert both).
//
// A closed gate stays closed: every wait then, present or future, returns
// false, and a turn passed is not passed on.
class TicketGate {
  public:
    explicit TicketGate(std::size_t ring_size);

    // Waits for `ticket`'s turn. Returns true when it has come, false when
    // the gate has been closed instead.
    bool wait(std::size_t ticket);

    // Ends `ticket`'s turn, which the caller holds: the next ticket's turn
    // comes (unless the gate has been closed meanwhile).
    void pass(std::size_t ticket);

    // Closes the gate for good; may be called by any thread at any time.
    void close();

  private:
    // Where the thread that holds one ticket sleeps.
    struct Slot {
        std::condition_variable wake;
        // A thread sleeps, or is about to, on `wake`: set and cleared by it
        // under mutex_, read by the passing thread without it (see
        // sleep_until_within).
        std::atomic<bool> sleeping = false;
    };

    // The turn's value once the gate is closed: no ticket has it.
    static constexpr std::size_t CLOSED = static_cast<std::size_t>(-1);

    [[nodiscard]] std::size_t spin_while_turns_come(std::size_t ticket, std::size_t turn) const;
    void sleep_until_within(std::size_t ticket, std::size_t distance);
    void wake_holder_of(std::size_t ticket);
    // The slot where the holder of `ticket` sleeps.
    Slot& slot_for(std::size_t ticket) {
        return slots_[ticket % slots_.size()];
    }

    // The ticket whose turn it is, or CLOSED. Stored by the thread that
    // passes the turn, or closes the gate, with memory_order_seq_cst, and
    // loaded with acquire (or seq_cst) by the waiters: the turn's holder
    // sees everything that the holders of the turns before it wrote.
    std::atomic<std::size_t> turn_ = 0;
    // Orders the sleeping flags' setting with the waits on the slots'
    // condition variables; holds no data of its own.
    std::mutex mutex_;
    std::vector<Slot> slots_;
};
