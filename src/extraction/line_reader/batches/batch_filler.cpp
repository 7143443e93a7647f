#include "extraction/line_reader/batches/batch_filler.h"

#include "extraction/line_reader/drawing_stream.h"
#include "extraction/line_reader/unreadable_bytes.h"

#include <cstring>
#include <string_view>

namespace {

// Where the whole pieces of a text that begins at the start of a piece end:
// after its last line feed and every full MAX_PIECE_LENGTH bytes after it.
// For "ab\ncd" that is 3; for 450 bytes without a line feed, 398.
std::size_t whole_pieces_end(const char* text, std::size_t size) {
    const std::size_t last_line_feed = std::string_view(text, size).rfind('\n');
    const std::size_t line_start =
        last_line_feed == std::string_view::npos ? 0 : last_line_feed + 1;
    return line_start + (size - line_start) / MAX_PIECE_LENGTH * MAX_PIECE_LENGTH;
}

}  // namespace

FillEnd BatchFiller::fill(ByteBuffer& buffer, BatchText& text) {
    char* const bytes = buffer.data();
    mark_readable(bytes, buffer.size());
    std::memcpy(bytes, carried_.data(), carried_length_);
    std::size_t size = carried_length_;
    // The carried bytes alone may hold no whole piece; batch_size more fit,
    // as fewer than MAX_PIECE_LENGTH are carried.
    const std::size_t wanted = carried_length_ + batch_size_;
    carried_length_ = 0;
    FillEnd end = FillEnd::MORE;
    while (size < wanted) {
        const std::size_t room = buffer.size() - size;
        const TextBlock block = read_text_into(source_, ended_, bytes + size, room);
        if (block.status == BlockStatus::READ_FAILED) {
            error_ = block.error;
            end = FillEnd::READ_FAILED;
            break;
        }
        if (block.status == BlockStatus::END) {
            end = FillEnd::END;
            break;
        }
        size += block.size;
        if (watched_ && block.size < room) {
            break;
        }
    }
    text.bytes = bytes;
    text.holds_end = end == FillEnd::END;
    text.size = text.holds_end ? size : whole_pieces_end(bytes, size);
    if (end == FillEnd::MORE) {
        carried_length_ = size - text.size;
        std::memcpy(carried_.data(), bytes + text.size, carried_length_);
    }
    mark_unreadable(bytes + text.size, buffer.size() - text.size);
    return end;
}
