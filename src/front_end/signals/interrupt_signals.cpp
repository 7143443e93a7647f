#include "front_end/signals/interrupt_signals.h"

#include "position_file/replacement/temporary_file_guard.h"

#include <pthread.h>
#include <array>
#include <csignal>

namespace {

constexpr std::array<int, 3> INTERRUPT_SIGNALS = {SIGINT, SIGTERM, SIGHUP};

// Only async-signal-safe calls: unlink, sigaction, pthread_sigmask, raise.
extern "C" void end_on_interrupt(int signal_number) {
    remove_temporary_file_now();
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    sigaction(signal_number, &default_action, nullptr);
    // The signal is held back while its handler runs: let it through, so that
    // the raise ends the process here and now.
    sigset_t this_signal;
    sigemptyset(&this_signal);
    sigaddset(&this_signal, signal_number);
    pthread_sigmask(SIG_UNBLOCK, &this_signal, nullptr);
    static_cast<void>(raise(signal_number));
}

// True when the signal is ignored, as the program was started.
bool is_ignored(int signal_number) {
    struct sigaction current {};
    sigaction(signal_number, nullptr, &current);
    return current.sa_handler == SIG_IGN;
}

}  // namespace

void handle_interrupt_signals() {
    struct sigaction action {};
    action.sa_handler = end_on_interrupt;
    // The other interrupts wait while one is handled.
    sigfillset(&action.sa_mask);
    for (const int signal_number : INTERRUPT_SIGNALS) {
        if (!is_ignored(signal_number)) {
            sigaction(signal_number, &action, nullptr);
        }
    }
}
