#pragma once

#include "extraction/drawing_sources/descriptor_reader.h"
#include "extraction/shared/byte_source.h"

// The drawing "-": standard input, a pipe or a redirected file, read as it
// comes (see descriptor_reader.h). It is left open when the run ends, as it
// was found.
class StandardInputSource final : public ByteSource {
  public:
    StandardInputSource() = default;

    // Refuses a directory with EISDIR, as a named drawing is refused.
    int open() override;

    std::ptrdiff_t read_some(char* buffer, std::size_t capacity) override;
    void interrupt() override;

  private:
    DescriptorReader reader_;
};
