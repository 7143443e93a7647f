/*
 * Cuts blocks into pieces, finding line feeds through a bit mask of the current window. A piece
 * that lies whole in one block is given as a view into that block; one begun earlier is joined in
 * `carried`, and its view holds only until `carried` is written again. When next_piece returns
 * false, either the next block is given or, at the end of the input, last_piece is called.
 */
#include "extraction/piece_splitter.h"

#include "extraction/byte_words.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// The first line feed among the next `searched` bytes of the block, or
// nullptr. Each window of the block is marked once, however many pieces it
// holds.
const char* find_line_feed(PieceSplitter& splitter, std::size_t searched) {
    const char* const from = splitter.block;
    const char* const to = from + searched;
    const char* const block_end = from + splitter.block_left;
    if (splitter.window == nullptr || from < splitter.window || from >= splitter.window_end) {
        splitter.window = from;
    } else if (const std::uint64_t marks =
                   splitter.window_marks >> static_cast<std::size_t>(from - splitter.window);
               marks != 0) {
        // The shift has dropped the marks before `from`, so bit 0 stands for `from` itself: with
        // `from` at byte 10 of the window and a line feed at byte 14, the lowest mark is bit 4.
        const char* const found = from + std::countr_zero(marks);
        return found < to ? found : nullptr;
    } else {
        splitter.window = splitter.window_end;
    }
    while (splitter.window < to) {
        // The window starts before `to`, so count is at least 1; near the block's end it shrinks,
        // so that nothing behind the block is marked.
        const auto count = std::min(MARK_WINDOW_SIZE,
                                    static_cast<std::size_t>(block_end - splitter.window));
        splitter.window_end = splitter.window + count;
        splitter.window_marks = mark_bytes(splitter.window, count, '\n');
        if (splitter.window_marks != 0) {
            const char* const found = splitter.window + std::countr_zero(splitter.window_marks);
            return found < to ? found : nullptr;
        }
        splitter.window = splitter.window_end;
    }
    return nullptr;
}

}  // namespace

void give_block(PieceSplitter& splitter, const char* bytes, std::size_t size) {
    splitter.block = bytes;
    splitter.block_left = size;
    // Old marks must go even if the new block lies at the same address. What is carried stays, as
    // its piece goes on in this block.
    splitter.window = nullptr;
    splitter.window_end = nullptr;
}

bool next_piece(PieceSplitter& splitter, std::string_view& piece) {
    if (splitter.block_left == 0) {
        return false;
    }
    // Carried bytes count toward the limit: with 150 carried, 49 may follow. Bytes are carried
    // only when fewer than `room`, so carried_length stays below MAX_PIECE_LENGTH and room is at
    // least 1.
    const std::size_t room = MAX_PIECE_LENGTH - splitter.carried_length;
    const std::size_t searched = std::min(room, splitter.block_left);
    const char* const line_feed = find_line_feed(splitter, searched);

    std::size_t taken = 0;
    if (line_feed != nullptr) {
        taken = static_cast<std::size_t>(line_feed - splitter.block) + 1;
    } else if (splitter.block_left >= room) {
        taken = room;
    } else {
        // The piece goes on in the next block: keep what there is of it.
        std::memcpy(splitter.carried.data() + splitter.carried_length, splitter.block,
                    splitter.block_left);
        splitter.carried_length += splitter.block_left;
        splitter.block += splitter.block_left;
        splitter.block_left = 0;
        return false;
    }

    // Noted before carried_length is cleared below. split_block needs it, because its NUL search
    // covers the current block only.
    splitter.piece_was_carried = splitter.carried_length > 0;
    if (splitter.carried_length == 0) {
        piece = std::string_view(splitter.block, taken);
    } else {
        std::memcpy(splitter.carried.data() + splitter.carried_length, splitter.block, taken);
        piece = std::string_view(splitter.carried.data(), splitter.carried_length + taken);
        splitter.carried_length = 0;
    }
    splitter.block += taken;
    splitter.block_left -= taken;
    return true;
}

bool last_piece(PieceSplitter& splitter, std::string_view& piece) {
    if (splitter.carried_length == 0) {
        return false;
    }
    piece = std::string_view(splitter.carried.data(), splitter.carried_length);
    splitter.carried_length = 0;
    splitter.piece_was_carried = true;
    return true;
}
