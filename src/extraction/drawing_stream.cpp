#include "extraction/drawing_stream.h"

#include "extraction/text_filter.h"

#include <cerrno>

TextBlock read_text_block(DrawingStream& stream) {
    while (!stream.ended) {
        const std::ptrdiff_t got =
            stream.source.read_some(stream.block.data(), stream.block.size());
        if (got < 0) {
            return TextBlock{BlockStatus::READ_FAILED, nullptr, 0, errno};
        }
        if (got == 0) {
            stream.ended = true;
            break;
        }
        const FilteredBlock filtered =
            filter_text_block(stream.block.data(), static_cast<std::size_t>(got));
        stream.ended = filtered.input_ended;
        if (filtered.size > 0) {
            return TextBlock{BlockStatus::TEXT, stream.block.data(), filtered.size, 0};
        }
    }
    return TextBlock{BlockStatus::END, nullptr, 0, 0};
}
