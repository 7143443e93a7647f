/*
 * Cuts a block at its first 0x1A, then closes the gaps that carriage returns leave, all within the
 * caller's buffer. The cut comes first, so carriage returns behind the mark are neither looked for
 * nor moved. The result is never longer than the input and may be empty.
 */
#include "extraction/line_reader/text_filter.h"

#include <cstring>

FilteredBlock filter_text_block(char* bytes, std::size_t size) {
    FilteredBlock result{size, false};
    if (const void* mark = std::memchr(bytes, END_OF_TEXT_MARK, size); mark != nullptr) {
        result.size = static_cast<std::size_t>(static_cast<const char*>(mark) - bytes);
        result.input_ended = true;
    }

    // Squeeze out carriage returns, moving the runs between them down.
    char* const end = bytes + result.size;
    char* next_return = static_cast<char*>(std::memchr(bytes, CARRIAGE_RETURN, result.size));
    if (next_return == nullptr) {
        return result;
    }
    char* kept_end = next_return;
    const char* run = next_return + 1;
    while (run < end) {
        const auto left = static_cast<std::size_t>(end - run);
        const void* found = std::memchr(run, CARRIAGE_RETURN, left);
        const char* run_end = found != nullptr ? static_cast<const char*>(found) : end;
        const auto run_size = static_cast<std::size_t>(run_end - run);
        // Run and target may overlap, which memcpy would not allow: in `ab\rcdef` four bytes move
        // down by one.
        std::memmove(kept_end, run, run_size);
        kept_end += run_size;
        run = run_end + 1;
    }
    result.size = static_cast<std::size_t>(kept_end - bytes);
    return result;
}
