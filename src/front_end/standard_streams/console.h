#pragma once

#include "position_file/buffers/text_sink.h"

#include <unistd.h>

#include <array>
#include <cstddef>
#include <string_view>

// The console: standard output as a text sink (or standard error, while
// the position file takes standard output). To a pipe or a file the
// output goes in large writes and every byte is kept. On a terminal,
// whatever is pending goes out before the run waits on the disk, so what
// the user sees stays live; and a line that ends in a carriage return and is
// overwritten whole by the next such line before it has been written out is
// left out: the screen ends up the same, with far fewer bytes for the
// terminal to draw. A console that fails (a pipe whose reader has gone) is
// ignored from then on: the run never depends on its console.
class Console final : public TextSink {
  public:
    // Finds out whether the descriptor is a terminal.
    explicit Console(int descriptor = STDOUT_FILENO);
    ~Console() override;
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // Clears a terminal with its escape sequence; prints nothing otherwise.
    void clear();

  protected:
    void deliver(const char* bytes, std::size_t size) override;

  private:
    void write_bytes(const char* bytes, std::size_t size);
    void deliver_to_terminal(const char* bytes, std::size_t size);

    int descriptor_;
    bool terminal_ = false;
    bool failed_ = false;
    bool lines_overwritten_ = false;  // carriage returns reach the screen as they are
    std::size_t terminal_width_ = 0;
    bool at_line_start_ = false;  // where the cursor stands after everything delivered
};
