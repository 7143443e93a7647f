/*
 * The constructor keeps the thread's earlier mask and the destructor restores it, so nested
 * objects unwind properly.
 */
#include "position_file/replacement/blocked_signals.h"

#include <pthread.h>

BlockedSignals::BlockedSignals() {
    sigset_t all_signals;
    sigfillset(&all_signals);
    pthread_sigmask(SIG_BLOCK, &all_signals, &previous_mask_);
}

BlockedSignals::~BlockedSignals() {
    pthread_sigmask(SIG_SETMASK, &previous_mask_, nullptr);
}
