/*
 * Checks what an interrupting signal does to a half-written temporary file. Each case creates the
 * file, then forks a child that registers the path, installs the handler and raises the signal on
 * itself. The parent reads the child's wait status and looks whether the file is still there.
 */
#include "front_end/signals/interrupt_signals.h"
#include "position_file/replacement/temporary_file_guard.h"
#include "support/program_run.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <string>
#include <vector>

namespace {

struct SignalOutcome {
    bool signalled = false;
    int signal_number = 0;
    int exit_status = -1;
};

// In a child process: remembers `path` as the temporary file, installs the
// handler (after ignoring the signal first, if asked) and raises the signal.
SignalOutcome raise_in_child(const std::string& path, int signal_number, bool ignored_at_start) {
    // The child keeps the signal settings, the remembered path and the death by signal out of the
    // test process.
    const pid_t child = ::fork();
    if (child == 0) {
        if (ignored_at_start) {
            std::signal(signal_number, SIG_IGN);
        }
        // Remembered before the handler is installed, so the handler never runs without a path to
        // remove.
        remember_temporary_file(path);
        handle_interrupt_signals();
        ::raise(signal_number);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    SignalOutcome outcome;
    outcome.signalled = WIFSIGNALED(status);
    // WTERMSIG and WEXITSTATUS have a meaning only for the matching kind of ending, so the other
    // field gets 0 or -1.
    outcome.signal_number = outcome.signalled ? WTERMSIG(status) : 0;
    outcome.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(InterruptSignals, RemoveTheTemporaryFileAndDieOfTheSignal) {
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal_number);
        const ScratchDirectory scratch;
        const std::string path = scratch.file(".positions.tsp.abcdef");
        write_file(path, "partial");
        const SignalOutcome outcome = raise_in_child(path, signal_number, false);
        // A handler that removed the file and then called exit would fail here: the parent must
        // see a death by the signal itself.
        EXPECT_TRUE(outcome.signalled);
        EXPECT_EQ(outcome.signal_number, signal_number);
        EXPECT_FALSE(file_exists(path));
    }
}

TEST(InterruptSignals, SignalIgnoredAtTheStartStaysIgnored) {
    for (const int signal_number : {SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal_number);
        const ScratchDirectory scratch;
        const std::string path = scratch.file(".positions.tsp.abcdef");
        write_file(path, "partial");
        const SignalOutcome outcome = raise_in_child(path, signal_number, true);
        EXPECT_FALSE(outcome.signalled);
        // Status 0 shows that raise() returned and the child went on to its _exit(0).
        EXPECT_EQ(outcome.exit_status, 0);
        EXPECT_TRUE(file_exists(path));
    }
}

}  // namespace
