#pragma once

#include "extraction/line_reader/byte_words.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// A line of the drawing is read in pieces: bytes up to and including the next
// line feed, but never more than MAX_PIECE_LENGTH of them. Blocks of text are
// handed in one at a time; a piece that straddles two blocks is carried over,
// so the pieces never depend on where a block ends.

constexpr std::size_t MAX_PIECE_LENGTH = 199;

// True for a piece that a longer line was cut into: the limit reached with
// no line feed to end it.
inline bool is_cut_piece(std::string_view piece) {
    return piece.size() == MAX_PIECE_LENGTH && piece.back() != '\n';
}

struct PieceSplitter {
    std::array<char, MAX_PIECE_LENGTH> carried{};  // start of a piece begun in an earlier block
    std::size_t carried_length = 0;
};

// Adds the start of a block to the piece carried over from earlier blocks.
// Returns the number of bytes taken; sets `piece` to the carried piece when
// they complete it, and leaves it empty when the whole block went into it.
std::size_t finish_carried_piece(PieceSplitter& splitter, const char* bytes, std::size_t size,
                                 std::string_view& piece);

// Keeps the incomplete piece that ends a block (fewer than MAX_PIECE_LENGTH
// bytes) for the next block.
void carry_piece(PieceSplitter& splitter, const char* bytes, std::size_t size);

// Calls handle(piece, may_hold_nul) for every whole piece of a block, in
// order, until a call returns false; returns false then, true otherwise.
// The bytes must stay valid until it returns. The block is searched
// for a NUL byte once, so that a piece that lies in a block without one needs
// no search of its own; a piece carried over may always hold one. Line feeds
// are marked 64 bytes at a time, and the pieces are taken from the marks.
template <typename PieceHandler>
bool split_block(PieceSplitter& splitter, const char* bytes, std::size_t size,
                 PieceHandler&& handle) {
    const bool block_has_nul = std::memchr(bytes, '\0', size) != nullptr;
    std::size_t start = 0;
    if (splitter.carried_length > 0) {
        std::string_view piece;
        start = finish_carried_piece(splitter, bytes, size, piece);
        if (piece.empty()) {
            return true;
        }
        if (!handle(piece, true)) {
            return false;
        }
    }
    for (std::size_t window = start; window < size; window += MARK_WINDOW_SIZE) {
        std::uint64_t line_feeds =
            mark_bytes(bytes + window, std::min(MARK_WINDOW_SIZE, size - window), '\n');
        // One line feed a turn: countr_zero gives the first mark, and
        // x & (x - 1) clears it (see MARK_WINDOW_SIZE in byte_words.h).
        for (; line_feeds != 0; line_feeds &= line_feeds - 1) {
            const std::size_t end =
                window + static_cast<std::size_t>(std::countr_zero(line_feeds)) + 1;
            for (; end - start > MAX_PIECE_LENGTH; start += MAX_PIECE_LENGTH) {
                if (!handle(std::string_view(bytes + start, MAX_PIECE_LENGTH), block_has_nul)) {
                    return false;
                }
            }
            if (!handle(std::string_view(bytes + start, end - start), block_has_nul)) {
                return false;
            }
            start = end;
        }
    }
    for (; size - start >= MAX_PIECE_LENGTH; start += MAX_PIECE_LENGTH) {
        if (!handle(std::string_view(bytes + start, MAX_PIECE_LENGTH), block_has_nul)) {
            return false;
        }
    }
    carry_piece(splitter, bytes + start, size - start);
    return true;
}

// At the end of the input: calls handle(piece, true) for the carried
// incomplete piece, if any, and returns what it returns (true without one).
template <typename PieceHandler>
bool split_last_piece(PieceSplitter& splitter, PieceHandler&& handle) {
    if (splitter.carried_length == 0) {
        return true;
    }
    const std::size_t length = splitter.carried_length;
    splitter.carried_length = 0;
    return handle(std::string_view(splitter.carried.data(), length), true);
}
