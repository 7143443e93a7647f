/*
 * The count is written over the reserved field at DIMENSION_MARK. When it has more digits than the
 * field, shift_tail first moves everything behind the field toward the end, and the file grows by
 * the extra digits.
 */
#include "position_file/tsplib/dimension_field.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <vector>

namespace {

constexpr std::size_t SHIFT_CHUNK_SIZE = std::size_t{1024} * 1024;

// Moves the bytes from `from` to `file_end` by `distance` toward the end,
// last chunk first so that nothing is overwritten before it is moved.
int shift_tail(PositionTarget& target, off_t from, off_t distance, off_t file_end) {
    std::vector<char> chunk(SHIFT_CHUNK_SIZE);
    off_t end = file_end;
    while (end > from) {
        const auto size = static_cast<std::size_t>(
            std::min<off_t>(end - from, static_cast<off_t>(SHIFT_CHUNK_SIZE)));
        // With a distance of 2, a chunk read from 100 to 200 lands on 102 to 202; bytes 200 and
        // 201 were moved in the turn before.
        const off_t start = end - static_cast<off_t>(size);
        if (const int error = target.read_at(chunk.data(), size, start); error != 0) {
            return error;
        }
        if (const int error = target.write_at(chunk.data(), size, start + distance); error != 0) {
            return error;
        }
        end = start;
    }
    return 0;
}

}  // namespace

int write_dimension(PositionTarget& target, std::int64_t count, off_t file_end) {
    char digits[24];
    // to_chars adds no null, so the length comes from its end pointer; 24 characters hold any
    // 64-bit count.
    const auto length =
        static_cast<off_t>(std::to_chars(digits, digits + sizeof digits, count).ptr - digits);
    if (length > DIMENSION_FIELD_WIDTH) {
        const off_t field_end = DIMENSION_MARK + DIMENSION_FIELD_WIDTH;
        if (const int error =
                shift_tail(target, field_end, length - DIMENSION_FIELD_WIDTH, file_end);
            error != 0) {
            return error;
        }
    }
    // This must follow the shift, or the extra digits would overwrite the first bytes behind the
    // field. A shorter count leaves the rest of the field as it was.
    return target.write_at(digits, static_cast<std::size_t>(length), DIMENSION_MARK);
}
