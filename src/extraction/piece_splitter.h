#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// A line of the drawing is read in pieces: bytes up to and including the next
// line feed, but never more than MAX_PIECE_LENGTH of them. Blocks of text are
// handed in one at a time; a piece that straddles two blocks is carried over,
// so the pieces never depend on where a block ends.

constexpr std::size_t MAX_PIECE_LENGTH = 199;

struct PieceSplitter {
    const char* block = nullptr;  // unread rest of the current block
    std::size_t block_left = 0;
    // Line feeds of the current block are marked 64 bytes at a time: the
    // window starts at `window` and ends before `window_end`.
    const char* window = nullptr;
    const char* window_end = nullptr;
    std::uint64_t window_marks = 0;
    std::array<char, MAX_PIECE_LENGTH> carried{};  // start of a piece begun in an earlier block
    std::size_t carried_length = 0;
    bool piece_was_carried = false;  // the last piece given began in an earlier block
};

// Hands the splitter the next block. The bytes must stay valid until
// next_piece has returned false for it.
void give_block(PieceSplitter& splitter, const char* bytes, std::size_t size);

// Gives the next whole piece, line feed included. Returns false when the
// current block is used up; its incomplete last piece is then carried over.
bool next_piece(PieceSplitter& splitter, std::string_view& piece);

// At the end of the input: gives the carried incomplete piece, if any.
bool last_piece(PieceSplitter& splitter, std::string_view& piece);

// Hands the splitter a block and calls handle(piece, may_hold_nul) for every
// whole piece of it. The block is searched for a NUL byte once: a piece that
// lies in a block without one needs no search of its own.
template <typename PieceHandler>
void split_block(PieceSplitter& splitter, const char* bytes, std::size_t size,
                 PieceHandler&& handle) {
    const bool block_has_nul = std::memchr(bytes, '\0', size) != nullptr;
    give_block(splitter, bytes, size);
    std::string_view piece;
    while (next_piece(splitter, piece)) {
        handle(piece, block_has_nul || splitter.piece_was_carried);
    }
}

// At the end of the input: calls handle(piece, true) for the carried
// incomplete piece, if any.
template <typename PieceHandler>
void split_last_piece(PieceSplitter& splitter, PieceHandler&& handle) {
    std::string_view piece;
    if (last_piece(splitter, piece)) {
        handle(piece, true);
    }
}
