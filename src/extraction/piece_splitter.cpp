#include "extraction/piece_splitter.h"

#include <algorithm>
#include <cstring>

void give_block(PieceSplitter& splitter, const char* bytes, std::size_t size) {
    splitter.block = bytes;
    splitter.block_left = size;
}

bool next_piece(PieceSplitter& splitter, std::string_view& piece) {
    if (splitter.block_left == 0) {
        return false;
    }
    const std::size_t room = MAX_PIECE_LENGTH - splitter.carried_length;
    const std::size_t searched = std::min(room, splitter.block_left);
    const void* line_feed = std::memchr(splitter.block, '\n', searched);

    std::size_t taken = 0;
    if (line_feed != nullptr) {
        taken = static_cast<std::size_t>(static_cast<const char*>(line_feed) - splitter.block) + 1;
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
