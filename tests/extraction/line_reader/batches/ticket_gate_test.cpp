// The ticket gate that orders the helpers' turns: turns in the order of the
// tickets whatever the threads, the one sleeper whose turn comes woken, and
// a closed gate that lets every waiter go.

#include "extraction/line_reader/batches/ticket_gate.h"
#include "support/started_program.h"
#include "support/thread_state.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <future>
#include <string>
#include <vector>

namespace {

// Keeps the processor busy for about `rounds` steps, so that the other
// threads' spins run out and they sleep.
void busy_work(std::size_t rounds) {
    volatile std::size_t sink = 0;
    for (std::size_t round = 0; round < rounds; ++round) {
        sink = sink + round;
    }
}

// Each of `threads` threads takes the tickets thread, thread + threads, ...
// in turn, as the helpers take their batches, and in each turn appends its
// ticket to a list that only the gate guards: the list comes out in ticket
// order, and (under ThreadSanitizer) without a race.
TEST(TicketGate, TurnsComeInTicketOrder) {
    struct Row {
        std::size_t threads;
        std::size_t turns;
        std::size_t work;  // busy steps in each turn, so that waiters sleep
    };
    const std::vector<Row> rows = {{1, 1000, 0},   {2, 20'000, 0},    {3, 20'000, 0},
                                   {8, 20'000, 0}, {4, 400, 200'000}, {8, 400, 100'000}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.threads) + " threads, work " + std::to_string(row.work));
        TicketGate gate(row.threads);
        std::vector<std::size_t> order;
        std::vector<std::future<void>> threads;
        for (std::size_t first = 0; first < row.threads; ++first) {
            threads.push_back(std::async(std::launch::async, [&gate, &order, &row, first] {
                for (std::size_t ticket = first; ticket < row.turns; ticket += row.threads) {
                    if (!gate.wait(ticket)) {
                        return;
                    }
                    order.push_back(ticket);
                    busy_work(row.work);
                    gate.pass(ticket);
                }
            }));
        }
        // Turns that stop coming (a lost wake-up) fail the test: closing the
        // gate then lets the threads go.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (std::future<void>& thread : threads) {
            if (thread.wait_until(deadline) != std::future_status::ready) {
                ADD_FAILURE() << "the turns stopped coming";
                gate.close();
            }
            thread.get();
        }
        ASSERT_EQ(order.size(), row.turns);
        for (std::size_t index = 0; index < order.size(); ++index) {
            ASSERT_EQ(order[index], index);
        }
    }
}

// A thread that sleeps for its turn wakes when the turn before is passed.
// (A ring of four, so that its slot is no other ticket's that the pass
// concerns.)
TEST(TicketGate, PassingWakesTheSleeperWhoseTurnComes) {
    TicketGate gate(4);
    std::promise<pid_t> waiter_id;
    std::future<bool> waiting = std::async(std::launch::async, [&gate, &waiter_id] {
        waiter_id.set_value(::gettid());
        return gate.wait(1);
    });
    const pid_t waiter = waiter_id.get_future().get();
    EXPECT_TRUE(wait_until([waiter] { return thread_sleeps(waiter); }, std::chrono::seconds(10)));
    ASSERT_TRUE(gate.wait(0));
    gate.pass(0);
    if (waiting.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the next ticket's holder still sleeps";
        gate.close();  // lets it go, so that the test ends
    }
    EXPECT_TRUE(waiting.get());
}

// Closing lets every waiter go, asleep or not, with false; a wait after it
// returns false at once, and a turn passed after it opens nothing.
TEST(TicketGate, ClosingLetsEveryWaiterGo) {
    constexpr std::size_t WAITERS = 4;
    TicketGate gate(WAITERS + 1);
    ASSERT_TRUE(gate.wait(0));  // this thread holds the turn, and keeps it
    std::vector<std::promise<pid_t>> waiter_ids(WAITERS);
    std::vector<std::future<bool>> waits;
    for (std::size_t index = 0; index < WAITERS; ++index) {
        waits.push_back(std::async(std::launch::async, [&gate, &waiter_ids, index] {
            waiter_ids[index].set_value(::gettid());
            return gate.wait(index + 1);
        }));
    }
    for (std::promise<pid_t>& id : waiter_ids) {
        const pid_t waiter = id.get_future().get();
        EXPECT_TRUE(
            wait_until([waiter] { return thread_sleeps(waiter); }, std::chrono::seconds(10)));
    }
    gate.close();
    for (std::future<bool>& wait : waits) {
        ASSERT_EQ(wait.wait_for(std::chrono::seconds(10)), std::future_status::ready)
            << "a waiter still sleeps after the gate closed";
        EXPECT_FALSE(wait.get());
    }
    gate.pass(0);
    EXPECT_FALSE(gate.wait(1));
}

}  // namespace
