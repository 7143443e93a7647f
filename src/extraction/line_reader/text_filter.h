#pragma once

#include <cstddef>

// The drawing is read as a text stream: every carriage return (0x0D) is
// removed wherever it stands, and the first 0x1A ends the input for good.
// Every other byte, NUL and 0x80-0xFF included, is delivered as it is.

constexpr char CARRIAGE_RETURN = '\r';
constexpr char END_OF_TEXT_MARK = '\x1a';

struct FilteredBlock {
    std::size_t size;  // bytes left after filtering
    bool input_ended;  // an end-of-text mark was met: read no further
};

// Filters one block of raw bytes in place.
FilteredBlock filter_text_block(char* bytes, std::size_t size);
