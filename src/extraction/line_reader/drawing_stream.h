#pragma once

#include "extraction/shared/byte_source.h"
#include "position_file/buffers/byte_buffer.h"

#include <cstddef>

// The drawing, taken from its source in large blocks and filtered into text
// (see text_filter.h). Memory stays one block whatever the drawing's size.
// A block of 64 KiB stays in the processor's cache between the read that
// fills it and the scan that follows, together with the output buffers;
// larger blocks are slower, not faster.

constexpr std::size_t DRAWING_BLOCK_SIZE = std::size_t{64} * 1024;

struct DrawingStream {
    explicit DrawingStream(ByteSource& from, std::size_t block_size = DRAWING_BLOCK_SIZE)
        : source(from), block(block_size) {}

    ByteSource& source;
    bool ended = false;  // end of the bytes or end-of-text mark reached
    ByteBuffer block;
};

enum class BlockStatus { TEXT, END, READ_FAILED };

struct TextBlock {
    BlockStatus status;
    const char* bytes;  // valid until the next read
    std::size_t size;
    int error;  // errno of a failed read
};

// Reads and filters the next block. A block of TEXT is never empty: blocks
// that the filter empties whole are passed over.
TextBlock read_text_block(DrawingStream& stream);

// The same reading into any room of `room` bytes (at least one): the text
// lands at `into`, and `ended` is set once the source or an end-of-text mark
// has ended the input.
TextBlock read_text_into(ByteSource& source, bool& ended, char* into, std::size_t room);
