/*
 * Finds the orientation by following the TIFF structure inside an Exif segment. exif_orientation
 * checks the mark and the eight-byte header and settles the byte order; orientation_in_directory
 * then scans the entries through TiffBytes. Every failed check falls back to 1.
 */
#include "stippler/image/exif_orientation.h"

#include <cstdint>
#include <cstring>

namespace dravik::stippler {

namespace {

constexpr std::size_t EXIF_MARK_SIZE = 6;  // "Exif\0\0"
constexpr std::uint16_t ORIENTATION_TAG = 0x0112;
constexpr std::uint16_t SHORT_TYPE = 3;
constexpr std::size_t ENTRY_SIZE = 12;

// The TIFF part of the segment, read in its own byte order.
struct TiffBytes {
    const unsigned char* data;
    std::size_t size;
    bool big_end_first;

    // Compares by subtraction, after offset <= size is known, so a huge offset from the data
    // cannot wrap the sum.
    [[nodiscard]] bool holds(std::size_t offset, std::size_t length) const {
        return offset <= size && length <= size - offset;
    }
    // Does no bounds check: callers establish the range first, with holds or the segment's minimum
    // size.
    [[nodiscard]] std::uint16_t word(std::size_t offset) const {
        const unsigned first = data[offset];
        const unsigned second = data[offset + 1];
        return static_cast<std::uint16_t>(big_end_first ? (first << 8U) | second
                                                        : (second << 8U) | first);
    }
    // The byte order also decides which word is the high one: 08 00 00 00 with the low end first
    // has high 0 and low 8, giving 8.
    [[nodiscard]] std::uint32_t double_word(std::size_t offset) const {
        const std::uint32_t high = word(big_end_first ? offset : offset + 2);
        const std::uint32_t low = word(big_end_first ? offset + 2 : offset);
        return (high << 16U) | low;
    }
};

// The orientation in the first directory's entries, 1 if none is valid.
int orientation_in_directory(const TiffBytes& tiff, std::size_t directory) {
    if (!tiff.holds(directory, 2)) {
        return 1;
    }
    const std::size_t entries = tiff.word(directory);
    for (std::size_t index = 0; index < entries; ++index) {
        const std::size_t entry = directory + 2 + index * ENTRY_SIZE;
        if (!tiff.holds(entry, ENTRY_SIZE)) {
            return 1;
        }
        if (tiff.word(entry) != ORIENTATION_TAG) {
            continue;
        }
        // A SHORT sits in the first two bytes of the four-byte value field in either byte order,
        // so it is read as a word.
        const std::uint16_t value = tiff.word(entry + 8);
        const bool valid = tiff.word(entry + 2) == SHORT_TYPE && tiff.double_word(entry + 4) == 1 &&
                           value >= 1 && value <= 8;
        // The first entry with the tag settles the answer, even when its type, count or value is
        // invalid.
        return valid ? value : 1;
    }
    return 1;
}

}  // namespace

int exif_orientation(const unsigned char* segment, std::size_t size) {
    if (size < EXIF_MARK_SIZE + 8 || std::memcmp(segment, "Exif\0\0", EXIF_MARK_SIZE) != 0) {
        return 1;
    }
    const unsigned char* const header = segment + EXIF_MARK_SIZE;
    TiffBytes tiff{header, size - EXIF_MARK_SIZE, false};
    if (std::memcmp(header, "MM", 2) == 0) {
        tiff.big_end_first = true;
    } else if (std::memcmp(header, "II", 2) != 0) {
        return 1;
    }
    if (tiff.word(2) != 42) {
        return 1;
    }
    // The offset counts from the TIFF header, which is why tiff.data starts after the Exif mark.
    return orientation_in_directory(tiff, tiff.double_word(4));
}

}  // namespace dravik::stippler
