#pragma once

#include "position_file/replacement/streamed_file.h"
#include "position_file/tsplib/position_target.h"

#include <sys/stat.h>

#include <optional>
#include <string>

// A destination that is open already, such as standard output: the file is
// streamed into it, as into any destination that cannot seek, and the
// descriptor is left open.
struct OpenStream {
    int descriptor;
};

// A PositionTarget that never damages its destination. The file is written
// to a new temporary file ".NAME.XXXXXX" in the destination's directory and
// renamed over the destination in commit(), once it is complete and closed
// (without an fsync: see commit()); a failure
// or abandon() removes the temporary file and leaves the destination as it
// was. While it exists, the temporary file is remembered for the signal
// handler (temporary_file_guard.h).
//
// - A destination that is a symbolic link (or a chain of them) to a regular
//   file, or to a name that does not exist yet, has its target replaced; the
//   link stays.
// - A destination that exists, is not a regular file and can seek (a
//   character device such as /dev/full or /dev/null) is written in place
//   and never removed.
// - A destination that cannot seek (a FIFO, a terminal, a pipe reached
//   through /dev/stdout) gets the complete file in commit(), copied from an
//   unnamed temporary file (streamed_file.h); a FIFO is opened for writing
//   only, in create(), which waits for its reader.
// - The new file gets the old file's mode (and, where the system allows, its
//   owner and group), or 0666 less the umask when there was none.
// - An old file that the user may not write is not replaced (EACCES), as a
//   write in place would have been refused.
// - A directory in which no temporary file can be made is a failure of
//   create(), even when the destination itself could be written: writing it
//   in place would leave it damaged by a failure or a SIGKILL.
class ReplacedFile final : public PositionTarget {
  public:
    explicit ReplacedFile(std::string destination);
    explicit ReplacedFile(OpenStream stream);
    ~ReplacedFile() override;
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

    int create() override;
    int append(const char* bytes, std::size_t size) override;
    int write_at(const char* bytes, std::size_t size, off_t offset) override;
    int read_at(char* bytes, std::size_t size, off_t offset) override;
    int commit() override;
    void abandon() override;

    // After create(): true when the destination is replaced by a new file,
    // false when it is written in place or streamed.
    [[nodiscard]] bool replaces() const {
        return replaces_;
    }
    // After create(): true when the file is copied into a stream at commit.
    [[nodiscard]] bool streams() const {
        return streamed_.has_value();
    }
    // After create(): the path of the file being written (the temporary file,
    // or the destination written in place or streamed into; empty for an
    // OpenStream).
    [[nodiscard]] const std::string& written_path() const {
        return written_path_;
    }
    // After a failure: the directory of the unnamed temporary file of a
    // streamed destination when the failure was that file's, empty
    // otherwise.
    [[nodiscard]] std::string failed_temporary_directory() const;

  private:
    int create_regular();
    int create_not_regular(const struct stat& status);
    int create_in_place();
    int stream_into(int stream);
    int commit_streamed();
    int create_replacement(const std::string& final_path, bool old_file_exists);
    [[nodiscard]] int give_old_file_attributes(const std::string& final_path,
                                               bool old_file_exists) const;
    void remove_temporary_file();

    std::string destination_;
    std::string final_path_;    // the destination with every link followed
    std::string written_path_;  // where the bytes go until commit()
    int given_stream_ = -1;     // an OpenStream's descriptor, not closed here
    int descriptor_ = -1;       // the file written, or the stream opened here
    std::optional<StreamedFile> streamed_;
    bool replaces_ = false;
    bool temporary_exists_ = false;
};
