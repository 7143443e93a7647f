#pragma once

#include "position_file/position_target.h"

#include <string>

// A position file written straight into its destination: created or
// emptied, written front to back, and removed again if the run fails.
class InPlaceFile final : public PositionTarget {
  public:
    explicit InPlaceFile(std::string path) : path_(std::move(path)) {}
    ~InPlaceFile() override;
    InPlaceFile(const InPlaceFile&) = delete;
    InPlaceFile& operator=(const InPlaceFile&) = delete;

    int create() override;
    int append(const char* bytes, std::size_t size) override;
    int write_at(const char* bytes, std::size_t size, off_t offset) override;
    int read_at(char* bytes, std::size_t size, off_t offset) override;
    int commit() override;
    void abandon() override;

  private:
    std::string path_;
    int descriptor_ = -1;
};
