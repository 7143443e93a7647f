#pragma once

#include <csignal>

// Holds back every signal that can be held back for as long as the object
// lives, and restores the signal mask the thread had before. A temporary
// file is created and remembered, or renamed and forgotten, in one such
// stretch, so that an interrupt never falls between the two.
class BlockedSignals {
  public:
    BlockedSignals();
    ~BlockedSignals();
    BlockedSignals(const BlockedSignals&) = delete;
    BlockedSignals& operator=(const BlockedSignals&) = delete;

  private:
    sigset_t previous_mask_{};
};
