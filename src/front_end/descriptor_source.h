#pragma once

#include "extraction/byte_source.h"

#include <string>

// The drawing as a file descriptor: the named file, or standard input for
// the name "-" (a pipe or a redirected file, read as it comes).
class DescriptorSource final : public ByteSource {
  public:
    explicit DescriptorSource(std::string name);
    ~DescriptorSource() override;
    DescriptorSource(const DescriptorSource&) = delete;
    DescriptorSource& operator=(const DescriptorSource&) = delete;

    // Opens the file for reading, or takes standard input. A directory is
    // refused with EISDIR (the system would open it and fail the reads).
    int open() override;

    std::ptrdiff_t read_some(char* buffer, std::size_t capacity) override;

  private:
    std::string name_;
    int descriptor_ = -1;
    bool owns_descriptor_ = false;  // false for standard input
};
