/*
 * Writes a decimal count into a fixed-width field inside a file that is already written. A count
 * that fits overwrites the field in place; a longer one first pushes everything behind the field
 * toward the end. All reads and writes give their own offset, so the descriptor's file position
 * plays no part. Failures return false with the cause in errno.
 */
#include "position_file/dimension_field.h"

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <vector>

namespace {

constexpr std::size_t SHIFT_CHUNK_SIZE = std::size_t{1024} * 1024;

// Writes all bytes at the offset, retrying short and interrupted writes.
bool write_all_at(int descriptor, const char* bytes, std::size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t written = ::pwrite(descriptor, bytes, size, offset);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
        offset += written;
    }
    return true;
}

// Reads exactly `size` bytes at the offset.
bool read_all_at(int descriptor, char* bytes, std::size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t got = ::pread(descriptor, bytes, size, offset);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            if (got == 0) {
                // pread reports the end of the file as 0 and leaves errno alone, so a cause is set
                // for callers that report it.
                errno = EIO;
            }
            return false;
        }
        bytes += got;
        size -= static_cast<std::size_t>(got);
        offset += got;
    }
    return true;
}

// Moves the bytes from `from` to `file_end` by `distance` toward the end,
// last chunk first so that nothing is overwritten before it is moved.
bool shift_tail(int descriptor, off_t from, off_t distance, off_t file_end) {
    std::vector<char> chunk(SHIFT_CHUNK_SIZE);
    off_t end = file_end;
    // A tail of 2.5 MiB moves as 1, 1 and 0.5 MiB, the short chunk being the one next to `from`.
    while (end > from) {
        const auto size = static_cast<std::size_t>(
            std::min<off_t>(end - from, static_cast<off_t>(SHIFT_CHUNK_SIZE)));
        const off_t start = end - static_cast<off_t>(size);
        if (!read_all_at(descriptor, chunk.data(), size, start) ||
            !write_all_at(descriptor, chunk.data(), size, start + distance)) {
            return false;
        }
        end = start;
    }
    return true;
}

}  // namespace

bool write_dimension(int descriptor, std::int64_t count, off_t file_end) {
    char digits[24];
    const auto length =
        static_cast<off_t>(std::to_chars(digits, digits + sizeof digits, count).ptr - digits);
    if (length > DIMENSION_FIELD_WIDTH) {
        // A count two digits wider than the field moves the tail by 2 bytes. This must precede the
        // write below, whose last digits would otherwise destroy the tail's first bytes.
        const off_t field_end = DIMENSION_MARK + DIMENSION_FIELD_WIDTH;
        if (!shift_tail(descriptor, field_end, length - DIMENSION_FIELD_WIDTH, file_end)) {
            return false;
        }
    }
    return write_all_at(descriptor, digits, static_cast<std::size_t>(length), DIMENSION_MARK);
}
