/*
 * Joins a piece that straddles blocks in the splitter's buffer, which fills up to the piece limit
 * and no further.
 */
#include "extraction/line_reader/piece_splitter.h"

std::size_t finish_carried_piece(PieceSplitter& splitter, const char* bytes, std::size_t size,
                                 std::string_view& piece) {
    const std::size_t room = MAX_PIECE_LENGTH - splitter.carried_length;
    const std::size_t searched = std::min(room, size);
    const void* line_feed = std::memchr(bytes, '\n', searched);
    std::size_t taken = searched;
    if (line_feed != nullptr) {
        taken = static_cast<std::size_t>(static_cast<const char*>(line_feed) - bytes) + 1;
    }
    std::memcpy(splitter.carried.data() + splitter.carried_length, bytes, taken);
    splitter.carried_length += taken;
    // With 150 bytes carried the room is 49: 20 bytes without a line feed leave the piece open, 49
    // complete it at the limit.
    if (line_feed == nullptr && taken < room) {
        piece = {};  // the piece goes on in the next block
        return taken;
    }
    piece = std::string_view(splitter.carried.data(), splitter.carried_length);
    // The piece still views the buffer, so it must be handled before anything is carried again.
    splitter.carried_length = 0;
    return taken;
}

void carry_piece(PieceSplitter& splitter, const char* bytes, std::size_t size) {
    std::memcpy(splitter.carried.data() + splitter.carried_length, bytes, size);
    splitter.carried_length += size;
}
