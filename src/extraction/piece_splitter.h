#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// A line of the drawing is read in pieces: bytes up to and including the next
// line feed, but never more than MAX_PIECE_LENGTH of them. Blocks of text are
// handed in one at a time; a piece that straddles two blocks is carried over,
// so the pieces never depend on where a block ends.

constexpr std::size_t MAX_PIECE_LENGTH = 199;

struct PieceSplitter {
    const char* block = nullptr;  // unread rest of the current block
    std::size_t block_left = 0;
    std::array<char, MAX_PIECE_LENGTH> carried{};  // start of a piece begun in an earlier block
    std::size_t carried_length = 0;
};

// Hands the splitter the next block. The bytes must stay valid until
// next_piece has returned false for it.
void give_block(PieceSplitter& splitter, const char* bytes, std::size_t size);

// Gives the next whole piece, line feed included. Returns false when the
// current block is used up; its incomplete last piece is then carried over.
bool next_piece(PieceSplitter& splitter, std::string_view& piece);

// At the end of the input: gives the carried incomplete piece, if any.
bool last_piece(PieceSplitter& splitter, std::string_view& piece);
