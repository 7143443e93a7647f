#pragma once

#include "position_file/buffers/byte_buffer.h"

#include <cstddef>
#include <cstring>
#include <string_view>

// A buffered stream of text bytes: the console, or memory in the tests.
// Texts are put together straight in the buffer (reserve, then commit) and
// handed on in large pieces by deliver(), which the kind of sink defines.
// A sink that fails keeps accepting text and drops it: the run never
// depends on its console.
class TextSink {
  public:
    explicit TextSink(std::size_t capacity) : buffer_(capacity) {}
    TextSink(const TextSink&) = delete;
    TextSink& operator=(const TextSink&) = delete;
    virtual ~TextSink() = default;

    // Room for a text of at most `capacity` bytes (no more than the
    // buffer's size), to be put together in place and then committed.
    char* reserve(std::size_t capacity) {
        if (capacity > buffer_.size() - pending_) {
            flush();
        }
        return buffer_.data() + pending_;
    }
    // Takes the first `length` bytes of the reserved room as text.
    void commit(std::size_t length) {
        pending_ += length;
    }

    // Appends a text of any length.
    void write(std::string_view text);

    // Hands on everything pending.
    void flush();

    // Called before the run waits for the disk: a sink that someone watches
    // (a terminal) shows what it has so far.
    void flush_before_wait() {
        if (watched_) {
            flush();
        }
    }

    // True for a sink whose text someone watches as it comes.
    [[nodiscard]] bool watched() const {
        return watched_;
    }

  protected:
    // Hands on `size` bytes; called with everything pending at a flush.
    virtual void deliver(const char* bytes, std::size_t size) = 0;

    // Set by a sink whose text someone watches as it comes.
    void set_watched(bool watched) {
        watched_ = watched;
    }

  private:
    ByteBuffer buffer_;
    std::size_t pending_ = 0;
    bool watched_ = false;
};
