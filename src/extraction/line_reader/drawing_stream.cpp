/*
 * Reads raw bytes and filters them in place, so one buffer serves both the read and the returned
 * text, which the next read overwrites.
 */
#include "extraction/line_reader/drawing_stream.h"

#include "extraction/line_reader/text_filter.h"
#include "extraction/line_reader/unreadable_bytes.h"

#include <cerrno>

TextBlock read_text_into(ByteSource& source, bool& ended, char* into, std::size_t room) {
    while (!ended) {
        const std::ptrdiff_t got = source.read_some(into, room);
        if (got < 0) {
            return TextBlock{BlockStatus::READ_FAILED, nullptr, 0, errno};
        }
        if (got == 0) {
            ended = true;
            break;
        }
        const FilteredBlock filtered = filter_text_block(into, static_cast<std::size_t>(got));
        // The input may end in a block that still holds text: that text is returned now, and the
        // next call gives END without reading.
        ended = filtered.input_ended;
        if (filtered.size > 0) {
            return TextBlock{BlockStatus::TEXT, into, filtered.size, 0};
        }
    }
    return TextBlock{BlockStatus::END, nullptr, 0, 0};
}

TextBlock read_text_block(DrawingStream& stream) {
    // The previous call may have marked the bytes behind its text unreadable, and this read may
    // fill them again.
    mark_readable(stream.block.data(), stream.block.size());
    const TextBlock block =
        read_text_into(stream.source, stream.ended, stream.block.data(), stream.block.size());
    if (block.status == BlockStatus::TEXT) {
        mark_unreadable(stream.block.data() + block.size, stream.block.size() - block.size);
    }
    return block;
}
