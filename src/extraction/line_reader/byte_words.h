#pragma once

#include "position_file/field/byte_word.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Looking at many bytes of a piece at once.
//
// Two kinds of tricks live here. The word tricks are SWAR, "SIMD within a
// register": eight bytes are loaded into one 64-bit word and tested all at
// once with plain integer arithmetic, arranged so that no carry or borrow
// crosses from one byte into the next. The vector tricks use SSE2, where the
// processor compares sixteen bytes in one instruction.
//
// A word holds the bytes in their order in memory, the first in its lowest
// byte, on every machine (load_word, position_file/field/byte_word.h). The tests
// mark a byte that passes by setting its top bit (0x80) and leave every other
// bit 0, so a mask read from its low end meets the bytes in their order.
//
// A build with DRAVIK_PORTABLE leaves out both kinds: WORDS_AVAILABLE is
// false, DRAVIK_SSE2 undefined, and every caller takes its plain byte path,
// which the same tests check.

#if defined(__SSE2__) && !defined(DRAVIK_PORTABLE)
#define DRAVIK_SSE2 1
#include <emmintrin.h>
#endif

#if defined(DRAVIK_PORTABLE)
constexpr bool WORDS_AVAILABLE = false;
#else
constexpr bool WORDS_AVAILABLE = true;
#endif

constexpr std::uint64_t LOW_SEVEN_BITS = 0x7f7f7f7f7f7f7f7fULL;
constexpr std::uint64_t TOP_BITS = 0x8080808080808080ULL;
// Times a byte value, a word of eight copies of it: EVERY_BYTE * '=' is
// 0x3d3d3d3d3d3d3d3d.
constexpr std::uint64_t EVERY_BYTE = 0x0101010101010101ULL;

// Marks the bytes equal to `wanted`.
//
// The has-zero-byte test made exact. XOR with eight copies of `wanted`
// turns every wanted byte into 0 and every other byte into something else;
// then a byte x is 0 exactly when neither its top bit is set nor adding 0x7f
// to its low seven bits carries into the top bit: (x & 0x7f) + 0x7f is at
// most 0xfe, so no carry leaves the byte. Mycroft's shorter
// (x - 0x01...) & ~x & 0x80... answers "is any byte zero" as well, but its
// borrow can also mark a 0x01 byte above a zero one; the marks here are
// exact for every byte, which is what callers need to count positions.
// Looking for '=' in the word of `cx="882.` (first byte lowest):
//
//     word                        0x2e323838223d7863   . 2 8 8 " = x c
//     difference = word ^ 0x3d..  0x130f05051f00455e   the '=' is now 00
//     (d & 0x7f..) + 0x7f..       0x928e84849e7fc4dd   top bit set where d & 0x7f != 0
//     ... | difference            0x938f85859f7fc5df   and where d's top bit was set
//     ~(...) & 0x8080..           0x0000000000800000   the mark on byte 2
inline std::uint64_t bytes_equal_to(std::uint64_t word, char wanted) {
    const std::uint64_t difference = word ^ (EVERY_BYTE * static_cast<unsigned char>(wanted));
    return ~(((difference & LOW_SEVEN_BITS) + LOW_SEVEN_BITS) | difference) & TOP_BITS;
}

// Index of the first marked byte of a mask that is not 0: the lowest set
// bit is the top bit of the first byte that passed, as a word keeps its
// first byte lowest, so its count of trailing zeros (countr_zero, one
// instruction, tzcnt or bsf) divided by eight is the byte's index. For the
// mask 0x0000000000800000 above: 23 trailing zeros, byte 2.
inline std::size_t first_marked_byte(std::uint64_t mask) {
    return static_cast<std::size_t>(std::countr_zero(mask)) / 8;
}

// Index of the first marked byte of a mask whose byte 0 is not marked, 8
// when no byte is, without a branch on the mask being 0 (which countr_zero
// takes, as it must give 64 for it): the mask moved down by one byte puts
// the mark of byte k on bit 8k - 1, and a mark on bit 63 stands for the
// byte after the word. For 0x8080000000000000 (bytes 6 and 7): moved down
// and with bit 63 set, 0x8080800000000000, whose lowest set bit is 47, so
// byte (47 + 1) / 8 = 6; for 0, bit 63 alone gives (63 + 1) / 8 = 8.
inline std::size_t first_marked_byte_or_end(std::uint64_t mask) {
    const std::uint64_t moved = (mask >> 8) | (std::uint64_t{1} << 63);
    return (static_cast<std::size_t>(std::countr_zero(moved)) + 1) / 8;
}

// Position of the first `wanted` byte in text[from, to), or `to` if there is
// none. Words are read only where all their bytes lie within the first
// `length` bytes of the text. Sixteen bytes at a time with SSE2, then eight
// at a time in a word, then one at a time: each stage takes what the one
// before leaves, so all three give the same position.
inline std::size_t find_byte(const char* text, std::size_t from, std::size_t to, std::size_t length,
                             char wanted) {
#if defined(DRAVIK_SSE2)
    // movemask: _mm_cmpeq_epi8 sets each of the sixteen bytes that equal
    // `wanted` to 0xff and the others to 0, and _mm_movemask_epi8 gathers
    // the top bit of every byte into a 16-bit mask, bit i for byte i. The
    // first set bit (countr_zero) is the first wanted byte: for '=' in
    // `<circle cx="882.` the mask is 0x0400, byte 10.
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
        while (from < to && from + WORD_BYTES <= length) {
            const std::uint64_t marks = bytes_equal_to(load_word(text + from), wanted);
            if (marks != 0) {
                const std::size_t found = from + first_marked_byte(marks);
                return found < to ? found : to;
            }
            from += WORD_BYTES;
        }
    }
    while (from < to && text[from] != wanted) {
        ++from;
    }
    return from < to ? from : to;
}

// Bytes are also marked 64 at a time in a mask with one bit a byte, bit i
// for the byte at i, as simdjson's first stage marks the structural
// characters of a 64-byte block. A caller walks the marks in order with
// countr_zero for the next one and `marks &= marks - 1` to clear it: taking
// one from a mask turns its lowest set bit to 0 and the zeros below it to
// ones, which the AND then drops, so 0b10100 becomes 0b10000.
constexpr std::size_t MARK_WINDOW_SIZE = 64;

// Marks the bytes equal to `wanted` among the first `count` bytes (at most
// MARK_WINDOW_SIZE); the bytes from `count` on are not read. A whole window
// takes four SSE2 compares, their movemasks put side by side at bits 0, 16,
// 32 and 48; a shorter one, and every window of a portable build, is marked
// byte by byte.
inline std::uint64_t mark_bytes(const char* bytes, std::size_t count, char wanted) {
    std::uint64_t marks = 0;
#if defined(DRAVIK_SSE2)
    if (count == MARK_WINDOW_SIZE) {
        // Written out four times, not as a loop: the compiler does not
        // always unroll one inside the splitter's loop.
        const __m128i wanted_bytes = _mm_set1_epi8(wanted);
        auto part_marks = [bytes, wanted_bytes](std::size_t offset) {
            const __m128i part = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + offset));
            return std::uint64_t{
                       static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(part, wanted_bytes)))}
                   << offset;
        };
        static_assert(MARK_WINDOW_SIZE == 64, "four vectors of sixteen bytes");
        return part_marks(0) | part_marks(16) | part_marks(32) | part_marks(48);
    }
#endif
    for (std::size_t index = 0; index < count; ++index) {
        marks |= std::uint64_t{bytes[index] == wanted} << index;
    }
    return marks;
}
