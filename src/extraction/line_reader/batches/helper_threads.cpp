/*
 * Starts a run's threads with signals blocked and joins them at the end.
 */
#include "extraction/line_reader/batches/helper_threads.h"

#include <pthread.h>

#include <csignal>
#include <system_error>

HelperThreads::HelperThreads(std::size_t count, const std::function<void()>& work) {
    threads_.reserve(count);
    sigset_t all{};
    sigset_t before{};
    sigfillset(&all);
    // A new thread inherits its creator's mask, so blocking must come before the loop and
    // restoring after it.
    pthread_sigmask(SIG_BLOCK, &all, &before);
    try {
        for (std::size_t index = 0; index < count; ++index) {
            threads_.emplace_back(work);
        }
    } catch (const std::system_error&) {
        // Fewer threads than asked for: those started do all the work.
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

HelperThreads::~HelperThreads() {
    join();
}

void HelperThreads::join() {
    for (std::thread& thread : threads_) {
        // False after an earlier join(), so the destructor can call it again.
        if (thread.joinable()) {
            thread.join();
        }
    }
}
