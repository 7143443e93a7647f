#include "extraction/line_reader/batches/ticket_gate.h"

#include <cassert>

namespace {

// Rounds of a spin in which the turn does not move before the spinner
// sleeps: about as long as one batch's turn to read or to write.
constexpr int SPIN_ROUNDS = 2000;

// A sleeper whose ticket is further than this from the turn is woken when
// it comes this near, to spin again; a nearer one sleeps until its turn.
// One turn ahead is not enough: a thread woken when its ticket becomes the
// next often wakes after its turn has come, and the turns wait for it.
constexpr std::size_t WOKEN_AHEAD = 2;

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
    for (;;) {
        std::size_t turn = turn_.load(std::memory_order_acquire);
        if (turn == ticket) {
            return true;
        }
        if (turn == CLOSED) {
            return false;
        }
        // The turn only moves towards the ticket, which is fewer than
        // ring_size turns ahead, so no other waiter shares its slot.
        assert(ticket - turn < slots_.size());
        turn = spin_while_turns_come(ticket, turn);
        if (turn == ticket) {
            return true;
        }
        if (turn == CLOSED) {
            return false;
        }
        // The turns have stopped coming for a while, or come too slowly for
        // a ticket that far.
        sleep_until_within(ticket, ticket - turn > WOKEN_AHEAD ? WOKEN_AHEAD : 0);
    }
}

// Spins from `turn` on; returns the ticket once its turn has come, CLOSED,
// or the turn at which the spin gave up: SPIN_ROUNDS rounds in which the
// turn did not move, or, while the ticket is more than WOKEN_AHEAD turns
// away, SPIN_ROUNDS rounds since the spin began (so that no more than a
// few threads spin at once, however many wait). The acquire load pairs with
// the store of pass(): what the turns before wrote is visible once the
// ticket's turn has been seen.
std::size_t TicketGate::spin_while_turns_come(std::size_t ticket, std::size_t turn) const {
    int rounds = 0;
    for (;;) {
        const std::size_t now = turn_.load(std::memory_order_acquire);
        if (now == ticket || now == CLOSED) {
            return now;
        }
        if (now != turn) {
            turn = now;
            if (ticket - turn <= WOKEN_AHEAD) {
                rounds = 0;
            }
        }
        if (++rounds > SPIN_ROUNDS) {
            return turn;
        }
        pause_processor();
    }
}

// Sleeps on the ticket's slot until the turn is at most `distance` turns
// from it (0: the ticket's turn) or the gate closes. Who wakes it: pass()
// of the turn that brings the turn that near (see wake_holder_of), or
// close().
//
// The slot's flag is raised before the turn is looked at, both seq_cst, and
// pass() stores the turn before it looks at the flag, both seq_cst: in their
// single order either this thread sees the new turn, or pass() sees the flag
// raised and then takes the mutex, which this thread holds from the look at
// the turn until the wait releases it, so that its notify comes after this
// thread sleeps. No wake-up is lost, and pass() may skip the mutex and the
// notify whenever the flag is down.
void TicketGate::sleep_until_within(std::size_t ticket, std::size_t distance) {
    Slot& slot = slot_for(ticket);
    std::unique_lock lock(mutex_);
    assert(!slot.sleeping.load(std::memory_order_relaxed));  // one waiter a slot
    slot.sleeping.store(true, std::memory_order_seq_cst);
    std::size_t turn = turn_.load(std::memory_order_seq_cst);
    while (turn != CLOSED && ticket - turn > distance) {
        assert(ticket - turn < slots_.size());
        slot.wake.wait(lock);
        turn = turn_.load(std::memory_order_seq_cst);
    }
    slot.sleeping.store(false, std::memory_order_relaxed);
}

// Wakes the holder of `ticket` if it sleeps (see sleep_until_within for why
// the flag may be read without the mutex). In a ring too small for that
// ticket to wait yet (fewer than WOKEN_AHEAD + 1 slots), the slot's sleeper
// holds a nearer ticket: woken for nothing, it looks at the turn and sleeps
// again.
void TicketGate::wake_holder_of(std::size_t ticket) {
    Slot& slot = slot_for(ticket);
    if (slot.sleeping.load(std::memory_order_seq_cst)) {
        // Taking the mutex waits until the sleeper's wait has released it;
        // the notify then cannot come between its look at the turn and
        // its sleep.
        { const std::lock_guard lock(mutex_); }
        slot.wake.notify_one();
    }
}

void TicketGate::pass(std::size_t ticket) {
    std::size_t expected = ticket;
    // The exchange fails only when the gate has been closed during the
    // turn; it stays closed.
    if (!turn_.compare_exchange_strong(expected, ticket + 1, std::memory_order_seq_cst)) {
        assert(expected == CLOSED);
        return;
    }
    // This turn concerns two sleepers at most: the holder of the next
    // ticket, whose turn has come, and the holder of the ticket that has
    // just come WOKEN_AHEAD turns near, which is to spin again. Any other
    // sleeper waits for a later turn. Both sleep only if the turns stopped
    // coming for a while before this one.
    wake_holder_of(ticket + 1);
    wake_holder_of(ticket + 1 + WOKEN_AHEAD);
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
