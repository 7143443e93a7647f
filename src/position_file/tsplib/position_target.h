#pragma once

#include <sys/types.h>

#include <cstddef>

// Where the bytes of positions.tsp go: a file that replaces the old one only
// when it is complete, or memory in the tests. The position file writer
// appends to it front to back and, at the end, writes the count into the
// dimension field (which may mean reading back and moving the tail).
// Every operation that can fail returns 0 or the errno of the failure.
class PositionTarget {
  public:
    PositionTarget() = default;
    PositionTarget(const PositionTarget&) = delete;
    PositionTarget& operator=(const PositionTarget&) = delete;
    virtual ~PositionTarget() = default;

    // Starts a new, empty file.
    virtual int create() = 0;
    // Appends the bytes at the end of the file.
    virtual int append(const char* bytes, std::size_t size) = 0;
    // Writes the bytes over the file from `offset` on (offset + size may
    // reach beyond the end, which grows the file).
    virtual int write_at(const char* bytes, std::size_t size, off_t offset) = 0;
    // Reads exactly `size` bytes of the file from `offset` on.
    virtual int read_at(char* bytes, std::size_t size, off_t offset) = 0;
    // The file is complete: makes it the result of the run.
    virtual int commit() = 0;
    // The run failed: whatever was written goes, and the destination stays
    // as it was before the run.
    virtual void abandon() = 0;
};
