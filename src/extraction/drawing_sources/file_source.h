#pragma once

#include "extraction/drawing_sources/descriptor_reader.h"
#include "extraction/shared/byte_source.h"

#include <string>

// The bytes of a named file, read with read(2) (see descriptor_reader.h).
class FileSource final : public ByteSource {
  public:
    explicit FileSource(std::string path) : path_(std::move(path)) {}
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    // Fails with EISDIR for a directory.
    int open() override;
    std::ptrdiff_t read_some(char* buffer, std::size_t capacity) override;
    void interrupt() override;

  private:
    std::string path_;
    int descriptor_ = -1;
    DescriptorReader reader_;
};
