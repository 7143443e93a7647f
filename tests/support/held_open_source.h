#pragma once

#include "extraction/shared/byte_source.h"

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

// A drawing that comes as a pipe gives it, in blocks of a size, and whose
// writer then keeps the pipe open: once its bytes are out, a read waits
// until the source is interrupted. An interrupted read, waiting or not,
// fails with ECANCELED, as the program's own sources' reads do.
class HeldOpenSource final : public ByteSource {
  public:
    HeldOpenSource(std::string_view drawing, std::size_t block_size);

    int open() override;
    std::ptrdiff_t read_some(char* buffer, std::size_t capacity) override;
    void interrupt() override;

  private:
    [[nodiscard]] bool interrupted();
    void wait_until_interrupted();

    std::string drawing_;
    std::size_t block_size_;
    std::size_t offset_ = 0;  // the reads take turns: one thread reads at a time
    std::mutex mutex_;
    std::condition_variable interrupted_signal_;
    bool interrupted_ = false;  // under mutex_
};
