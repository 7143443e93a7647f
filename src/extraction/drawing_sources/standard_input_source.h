#pragma once

#include "extraction/shared/byte_source.h"

// The drawing "-": standard input, a pipe or a redirected file, read as it
// comes. It is left open when the run ends, as it was found.
class StandardInputSource final : public ByteSource {
  public:
    StandardInputSource() = default;

    // Refuses a directory with EISDIR, as a named drawing is refused.
    int open() override;

    std::ptrdiff_t read_some(char* buffer, std::size_t capacity) override;
};
