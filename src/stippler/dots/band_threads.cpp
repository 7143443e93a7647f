#include "stippler/dots/band_threads.h"

#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace dravik::stippler {

void run_bands(unsigned threads, std::size_t bands,
               const std::function<void(std::size_t band, unsigned slot)>& work) {
    // The next band to take. Each fetch_add hands one band to one thread;
    // what the work writes reaches the caller through join, so relaxed order
    // is enough.
    std::atomic<std::size_t> next_band{0};
    auto take_bands = [&](unsigned slot) {
        for (;;) {
            std::size_t band = next_band.fetch_add(1, std::memory_order_relaxed);
            if (band >= bands) {
                return;
            }
            work(band, slot);
        }
    };
    std::vector<std::thread> helpers;
    for (unsigned slot = 1; slot < threads && slot < bands; ++slot) {
        try {
            helpers.emplace_back(take_bands, slot);
        } catch (const std::system_error&) {
            break;
        }
    }
    take_bands(0);
    for (std::thread& helper : helpers) {
        helper.join();
    }
}

}  // namespace dravik::stippler
