#pragma once

#include "support/program_run.h"

#include <sys/types.h>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The built dravik program started in a directory and left running, its
// standard input a pipe that the test feeds, so that the test decides how
// far the run has come when it acts (sends a signal, for instance). Its
// outputs go to files of a directory of its own, so that a console that
// nobody reads never holds the run back.
class StartedProgram {
  public:
    // `environment`: entries "NAME=value" added to the program's environment.
    StartedProgram(const std::string& directory, const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment = {});
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // Makes the pipe of the program's standard input hold at least
    // `capacity` bytes, so that feeding that much never waits for the
    // program to read; false if the system refuses.
    bool enlarge_input(std::size_t capacity);
    // Writes bytes to the program's standard input (false if it has gone).
    bool feed(std::string_view bytes);
    // Ends the program's standard input.
    void close_input();
    void send_signal(int signal_number) const;
    // The program's process id.
    [[nodiscard]] pid_t pid() const {
        return child_;
    }
    // True once the program has ended; does not wait. With wait_until it
    // bounds the wait for a program that may hang.
    bool has_ended();
    // Waits for the program to end and collects what it printed.
    ProgramResult wait();

  private:
    ScratchDirectory outputs_;
    pid_t child_ = -1;
    int input_ = -1;
    bool ended_ = false;
    int status_ = 0;  // the wait status, once ended_
};

// Waits until `condition` holds, checking every millisecond, for at most
// `bound`; returns whether it came to hold.
bool wait_until(const std::function<bool()>& condition,
                std::chrono::milliseconds bound = std::chrono::minutes(1));
