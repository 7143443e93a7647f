#pragma once

#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

// Threads that do a run's work while the calling thread waits for them.
// They are started with every signal blocked, so that signals reach the
// calling thread alone (its handlers and its blocked spans stay in force),
// and they are joined before the object goes.
class HelperThreads {
  public:
    // Starts `count` threads, each running `work`; fewer, or none, when the
    // system refuses more.
    HelperThreads(std::size_t count, const std::function<void()>& work);
    HelperThreads(const HelperThreads&) = delete;
    HelperThreads& operator=(const HelperThreads&) = delete;
    ~HelperThreads();

    // How many threads were started.
    [[nodiscard]] std::size_t count() const {
        return threads_.size();
    }

    // Waits until every thread has ended its work.
    void join();

  private:
    std::vector<std::thread> threads_;
};
