#pragma once

#include "extraction/line_reader/batches/batch_text.h"
#include "extraction/line_reader/piece_splitter.h"
#include "extraction/shared/byte_source.h"
#include "position_file/buffers/byte_buffer.h"

#include <array>
#include <cstddef>

// How a fill ended: the input goes on, is over, or could not be read.
enum class FillEnd { MORE, END, READ_FAILED };

// Reads the drawing batch after batch, for one thread at a time (the helper
// whose turn it is to read). A batch begins where a piece begins and ends
// after its last whole piece, so it splits into the same pieces by itself as
// within the whole text; the bytes after its whole pieces, fewer than
// MAX_PIECE_LENGTH, begin the next batch.
class BatchFiller {
  public:
    BatchFiller(ByteSource& source, bool watched, std::size_t batch_size)
        : source_(source), watched_(watched), batch_size_(batch_size) {}

    // Room a batch's text needs: the carried bytes and batch_size more.
    [[nodiscard]] std::size_t capacity() const {
        return batch_size_ + MAX_PIECE_LENGTH;
    }

    // Reads the next batch into `buffer` (of capacity() bytes): at least
    // batch_size bytes more than were carried into it, unless the input
    // ends or, for a console that someone watches, a read comes short (the
    // source is slow, a pipe: what has come must not wait for more). After
    // a failed read the batch holds the whole pieces read before it.
    FillEnd fill(ByteBuffer& buffer, BatchText& text);

    // The errno of the read that failed.
    [[nodiscard]] int error() const {
        return error_;
    }

  private:
    ByteSource& source_;
    bool watched_;
    std::size_t batch_size_;
    bool ended_ = false;  // the source or an end-of-text mark has ended the input
    std::array<char, MAX_PIECE_LENGTH> carried_{};
    std::size_t carried_length_ = 0;
    int error_ = 0;
};
