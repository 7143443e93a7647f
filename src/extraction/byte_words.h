#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Looking at eight bytes of a piece at once. A word holds the bytes in their
// order in memory, the first in its lowest byte; the masks below set the top
// bit of every byte that passes a test, exactly, with no carry from one byte
// into the next. Only little-endian machines use words: elsewhere callers
// take their byte-by-byte paths.

constexpr bool WORDS_AVAILABLE = std::endian::native == std::endian::little;
constexpr std::size_t WORD_SIZE = 8;

constexpr std::uint64_t LOW_SEVEN_BITS = 0x7f7f7f7f7f7f7f7fULL;
constexpr std::uint64_t TOP_BITS = 0x8080808080808080ULL;
constexpr std::uint64_t EVERY_BYTE = 0x0101010101010101ULL;

// The eight bytes from `bytes` on.
inline std::uint64_t load_word(const char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, WORD_SIZE);
    return word;
}

// Marks the bytes equal to `wanted`.
inline std::uint64_t bytes_equal_to(std::uint64_t word, char wanted) {
    const std::uint64_t difference = word ^ (EVERY_BYTE * static_cast<unsigned char>(wanted));
    return ~(((difference & LOW_SEVEN_BITS) + LOW_SEVEN_BITS) | difference) & TOP_BITS;
}

// Index of the first marked byte of a mask that is not 0.
inline std::size_t first_marked_byte(std::uint64_t mask) {
    return static_cast<std::size_t>(std::countr_zero(mask)) / 8;
}

// Position of the first `wanted` byte in text[from, to), or `to` if there is
// none. Words are read only where all their bytes lie within the first
// `length` bytes of the text.
inline std::size_t find_byte(const char* text, std::size_t from, std::size_t to, std::size_t length,
                             char wanted) {
#if defined(__SSE2__)
    // Sixteen bytes at a time where the processor compares them at once.
    constexpr std::size_t vector_size = 16;
    const __m128i wanted_bytes = _mm_set1_epi8(wanted);
    while (from < to && from + vector_size <= length) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + from));
        const auto marks =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted_bytes)));
        if (marks != 0) {
            const std::size_t found = from + static_cast<std::size_t>(std::countr_zero(marks));
            return found < to ? found : to;
        }
        from += vector_size;
    }
#endif
    if constexpr (WORDS_AVAILABLE) {
        while (from < to && from + WORD_SIZE <= length) {
            const std::uint64_t marks = bytes_equal_to(load_word(text + from), wanted);
            if (marks != 0) {
                const std::size_t found = from + first_marked_byte(marks);
                return found < to ? found : to;
            }
            from += WORD_SIZE;
        }
    }
    while (from < to && text[from] != wanted) {
        ++from;
    }
    return from < to ? from : to;
}

// Bytes are also marked 64 at a time in a mask with one bit a byte, bit i
// for the byte at i.
constexpr std::size_t MARK_WINDOW_SIZE = 64;

// Marks the bytes equal to `wanted` among the first `count` bytes (at most
// MARK_WINDOW_SIZE); the bytes from `count` on are not read.
inline std::uint64_t mark_bytes(const char* bytes, std::size_t count, char wanted) {
    std::uint64_t marks = 0;
#if defined(__SSE2__)
    if (count == MARK_WINDOW_SIZE) {
        constexpr std::size_t vector_size = 16;
        const __m128i wanted_bytes = _mm_set1_epi8(wanted);
        for (std::size_t offset = 0; offset < MARK_WINDOW_SIZE; offset += vector_size) {
            const __m128i part = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + offset));
            const auto part_marks =
                static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(part, wanted_bytes)));
            marks |= std::uint64_t{part_marks} << offset;
        }
        return marks;
    }
#endif
    for (std::size_t index = 0; index < count; ++index) {
        marks |= std::uint64_t{bytes[index] == wanted} << index;
    }
    return marks;
}
