#pragma once

#include "position_file/tsplib/position_target.h"

#include <string>

// A PositionTarget for a destination that cannot seek: a FIFO, a pipe, a
// socket or a terminal, which would take the node lines but never the count
// written back into the header. The file is put together in an unnamed
// temporary file (unnamed_temporary_file.h) in $TMPDIR or /tmp, and copied
// into the stream in commit(), once it is complete: the stream gets the
// whole file, count filled in, or, after a failure before the commit or
// abandon(), nothing at all. A reader that goes away during the copy fails
// it with EPIPE (SIGPIPE must be ignored). The stream is opened and closed
// by the owner.
class StreamedFile final : public PositionTarget {
  public:
    explicit StreamedFile(int stream);
    ~StreamedFile() override;
    StreamedFile(const StreamedFile&) = delete;
    StreamedFile& operator=(const StreamedFile&) = delete;

    int create() override;
    int append(const char* bytes, std::size_t size) override;
    int write_at(const char* bytes, std::size_t size, off_t offset) override;
    int read_at(char* bytes, std::size_t size, off_t offset) override;
    int commit() override;
    void abandon() override;

    // After a failure: true when it was the temporary file's (its creation,
    // a write or a read back), false when it was the stream's.
    [[nodiscard]] bool temporary_file_failed() const {
        return temporary_file_failed_;
    }
    // After create(): the directory of the temporary file.
    [[nodiscard]] const std::string& temporary_directory() const {
        return temporary_directory_;
    }

  private:
    int on_temporary_file(int error);
    int copy_into_stream();

    int stream_;
    int temporary_ = -1;
    std::string temporary_directory_;
    bool temporary_file_failed_ = false;
};
