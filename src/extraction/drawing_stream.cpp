#include "extraction/drawing_stream.h"

#include "extraction/text_filter.h"

#include <cerrno>

// Under AddressSanitizer the part of the block beyond the text of the last
// read is marked unreadable, so that a scan that reads past the text shows
// at once, just as if every block had a buffer of exactly its own size.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DRAVIK_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(DRAVIK_ADDRESS_SANITIZER)
#include <sanitizer/asan_interface.h>
#define MARK_UNREADABLE(start, size) ASAN_POISON_MEMORY_REGION(start, size)
#define MARK_READABLE(start, size) ASAN_UNPOISON_MEMORY_REGION(start, size)
#else
#define MARK_UNREADABLE(start, size) static_cast<void>(0)
#define MARK_READABLE(start, size) static_cast<void>(0)
#endif

TextBlock read_text_block(DrawingStream& stream) {
    MARK_READABLE(stream.block.data(), stream.block.size());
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
            MARK_UNREADABLE(stream.block.data() + filtered.size,
                            stream.block.size() - filtered.size);
            return TextBlock{BlockStatus::TEXT, stream.block.data(), filtered.size, 0};
        }
    }
    return TextBlock{BlockStatus::END, nullptr, 0, 0};
}
