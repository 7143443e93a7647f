#pragma once

#include "extraction/shared/note_sink.h"
#include "position_file/buffers/text_sink.h"

#include <string_view>

// Notes for the user on standard error, one line each, written at once.
// While the console shares standard error (the position file takes
// standard output), the console's pending text goes out before each note,
// so that the two keep the order in which they were written.
class StandardError final : public NoteSink {
  public:
    explicit StandardError(TextSink* sharing_console = nullptr)
        : sharing_console_(sharing_console) {}

    void note(std::string_view line) override;

  private:
    TextSink* sharing_console_;
};
