#pragma once

#include "extraction/shared/byte_source.h"
#include "extraction/shared/note_sink.h"
#include "position_file/buffers/text_sink.h"
#include "position_file/tsplib/position_target.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Sources and sinks in memory, so that the tests and fuzzers run the
// program's own conversion on drawings they make, cut into blocks as they
// choose, and see every byte it writes.

// How a drawing is cut into blocks: these sizes in turn, the last repeating;
// never empty, and a size of 0 counts as 1.
using Chunking = std::vector<std::size_t>;

// Block sizes from 1 to `largest`, drawn from a generator seeded with
// `seed`, enough to cover a drawing of `drawing_size` bytes.
Chunking random_chunking(std::size_t drawing_size, std::uint64_t seed, std::size_t largest);

// The cut that a fuzzer input's first byte selects: blocks of 1 to 200
// bytes, random blocks of up to 2 to 4096 bytes, or the whole drawing.
Chunking chosen_chunking(std::uint8_t selector, std::size_t drawing_size);

// The bytes of a drawing, handed out in the blocks of a chunking (never
// more than the reader asks for). Can fail to open, or fail to read once a
// number of bytes has been handed out.
class MemorySource final : public ByteSource {
  public:
    MemorySource(std::string_view drawing, Chunking chunking);

    int open_error = 0;                    // errno that open() gives
    std::size_t read_error_at = SIZE_MAX;  // fail when this many bytes are out
    int read_error = 0;

    int open() override;
    std::ptrdiff_t read_some(char* buffer, std::size_t capacity) override;

  private:
    std::string_view drawing_;
    Chunking chunking_;
    std::size_t offset_ = 0;
    std::size_t chunk_index_ = 0;
};

// Whether someone watches the console as its text comes, as on a terminal.
// A watched console is shown its text before the run waits for more of the
// drawing, and the reading may take its blocks differently; the bytes of
// the console and of the position file must not change.
enum class ConsoleWatch { UNWATCHED, WATCHED };

// Console text collected in a string, handed on in deliveries of any size.
class MemoryConsole final : public TextSink {
  public:
    explicit MemoryConsole(std::size_t capacity = std::size_t{64} * 1024,
                           ConsoleWatch watch = ConsoleWatch::UNWATCHED)
        : TextSink(capacity) {
        set_watched(watch == ConsoleWatch::WATCHED);
    }
    std::string text;

  protected:
    void deliver(const char* bytes, std::size_t size) override {
        text.append(bytes, size);
    }
};

// Notes collected one a line.
class MemoryNotes final : public NoteSink {
  public:
    std::vector<std::string> lines;
    void note(std::string_view line) override {
        lines.emplace_back(line);
    }
};

// A position file in memory. It can refuse to be created, or fail every
// write that would take the file beyond a size, as a full disk does.
class MemoryTarget final : public PositionTarget {
  public:
    std::string bytes;
    bool created = false;
    bool committed = false;
    bool abandoned = false;
    int create_error = 0;
    std::size_t size_limit = SIZE_MAX;  // writes beyond it fail with ENOSPC

    int create() override;
    int append(const char* data, std::size_t size) override;
    int write_at(const char* data, std::size_t size, off_t offset) override;
    int read_at(char* data, std::size_t size, off_t offset) override;
    int commit() override;
    void abandon() override;
};
