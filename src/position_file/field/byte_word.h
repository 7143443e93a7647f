#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// A word: eight bytes of text held in one 64-bit integer, the first byte in
// the lowest byte, on every machine. The number fields are put together in
// words, and the line reader tests the drawing's bytes a word at a time.
// On a little-endian machine a word is a plain copy of the bytes; on any
// other it is assembled and taken apart byte by byte.

constexpr std::size_t WORD_BYTES = 8;

// The eight bytes from `bytes` on, the first in the lowest byte.
inline std::uint64_t load_word(const char* bytes) {
    std::uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&word, bytes, WORD_BYTES);
    } else {
        for (std::size_t index = WORD_BYTES; index-- > 0;) {
            word = word << 8 | static_cast<unsigned char>(bytes[index]);
        }
    }
    return word;
}

// Stores a word's eight bytes at `out`, the lowest first.
inline void store_word(char* out, std::uint64_t word) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &word, WORD_BYTES);
    } else {
        for (std::size_t index = 0; index < WORD_BYTES; ++index) {
            out[index] = static_cast<char>((word >> (8 * index)) & 0xff);
        }
    }
}
