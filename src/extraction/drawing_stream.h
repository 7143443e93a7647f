#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The drawing, read from its descriptor in large blocks and filtered into
// text (see text_filter.h). Memory stays one block whatever the file's size.
// A block of 64 KiB stays in the processor's cache between the read that
// fills it and the scan that follows, together with the output buffers;
// larger blocks are slower, not faster.

constexpr std::size_t DRAWING_BLOCK_SIZE = std::size_t{64} * 1024;

struct DrawingStream {
    int descriptor = -1;
    bool ended = false;  // end of file or end-of-text mark reached
    std::vector<char> block;
};

enum class BlockStatus { TEXT, END, READ_FAILED };

struct TextBlock {
    BlockStatus status;
    const char* bytes;  // valid until the next read
    std::size_t size;
    int error;  // errno of a failed read
};

// Makes a stream over an open descriptor, read in blocks of block_size bytes.
DrawingStream start_drawing_stream(int descriptor, std::size_t block_size);

// Opens the named drawing for reading. Fails, with errno set, when the file
// cannot be opened or is a directory.
bool open_drawing(DrawingStream& stream, const std::string& file_name, std::size_t block_size);

// Reads and filters the next block; a block of TEXT is never empty.
TextBlock read_text_block(DrawingStream& stream);

// Closes the drawing's descriptor.
void close_drawing(DrawingStream& stream);
