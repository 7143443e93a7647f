#pragma once

#include "extraction/shared/note_sink.h"

#include <string_view>

// Notes for the user on standard error, one line each, written at once.
class StandardError final : public NoteSink {
  public:
    void note(std::string_view line) override;
};
