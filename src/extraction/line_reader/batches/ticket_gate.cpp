#include "extraction/line_reader/batches/ticket_gate.h"

#include <cassert>

namespace {

// Rounds of the spin before a waiter sleeps: about as long as one batch's
// turn to read or to write.
constexpr int SPIN_ROUNDS = 2000;

// Tells the processor that this thread only waits (x86's pause), so that
// the spinning costs its neighbours little.
inline void pause_processor() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

}  // namespace

TicketGate::TicketGate(std::size_t ring_size) : slots_(ring_size) {
    assert(ring_size > 0);
}

bool TicketGate::wait(std::size_t ticket) {
    if (spin_for_turn(ticket)) {
        return true;
    }
    return sleep_until_turn(ticket);
}

// Spins for a while; true as soon as the turn is the ticket's, false when
// the gate is closed or the spin is over. The acquire load pairs with the
// store of pass(): what the turn before wrote is visible once it returns
// true.
bool TicketGate::spin_for_turn(std::size_t ticket) const {
    for (int round = 0; round < SPIN_ROUNDS; ++round) {
        const std::size_t turn = turn_.load(std::memory_order_acquire);
        if (turn == ticket) {
            return true;
        }
        if (turn == CLOSED) {
            return false;
        }
        pause_processor();
    }
    return false;
}

// Sleeps on the ticket's slot until its turn comes or the gate closes.
//
// The slot's flag is raised before the turn is looked at, both seq_cst, and
// pass() stores the turn before it looks at the flag, both seq_cst: in their
// single order either this thread sees the new turn, or pass() sees the flag
// raised and then takes the mutex, which this thread holds from the look at
// the turn until the wait releases it, so that its notify comes after this
// thread sleeps. No wake-up is lost, and pass() may skip the mutex and the
// notify whenever the flag is down.
bool TicketGate::sleep_until_turn(std::size_t ticket) {
    Slot& slot = slot_for(ticket);
    std::unique_lock lock(mutex_);
    assert(!slot.sleeping.load(std::memory_order_relaxed));  // one waiter a slot
    slot.sleeping.store(true, std::memory_order_seq_cst);
    std::size_t turn = turn_.load(std::memory_order_seq_cst);
    while (turn != ticket && turn != CLOSED) {
        // The turn only moves towards the ticket, which is fewer than
        // ring_size turns ahead, so no other waiter shares the slot.
        assert(ticket - turn < slots_.size());
        slot.wake.wait(lock);
        turn = turn_.load(std::memory_order_seq_cst);
    }
    slot.sleeping.store(false, std::memory_order_relaxed);
    return turn == ticket;
}

void TicketGate::pass(std::size_t ticket) {
    std::size_t expected = ticket;
    // The exchange fails only when the gate has been closed during the
    // turn; it stays closed.
    if (!turn_.compare_exchange_strong(expected, ticket + 1, std::memory_order_seq_cst)) {
        assert(expected == CLOSED);
        return;
    }
    // Only the holder of the next ticket can be asleep waiting for this
    // turn, in the next slot: it alone is woken, and only if it sleeps (see
    // sleep_until_turn for why the flag may be read without the mutex).
    Slot& next = slot_for(ticket + 1);
    if (next.sleeping.load(std::memory_order_seq_cst)) {
        // Taking the mutex waits until the sleeper's wait has released it;
        // the notify then cannot come between its look at the turn and
        // its sleep.
        { const std::lock_guard lock(mutex_); }
        next.wake.notify_one();
    }
}

void TicketGate::close() {
    turn_.store(CLOSED, std::memory_order_seq_cst);
    // Every sleeper must see the gate closed, and each slot has at most one:
    // notify_one on each wakes them all. Under the mutex, so that none is
    // between its look at the turn and its sleep.
    const std::lock_guard lock(mutex_);
    for (Slot& slot : slots_) {
        slot.wake.notify_one();
    }
}
