// The Exif orientation tag, in either byte order, and every way a segment
// can be cut short or wrong: a wrong segment is orientation 1, never a read
// beyond its end (the sanitize preset checks).

#include "stippler/image/exif_orientation.h"
#include "stippler/support/image_writing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dravik::stippler::exif_orientation;

int orientation_of(const std::string& segment) {
    // A copy of its own size, so that a read beyond it is seen.
    const std::vector<unsigned char> bytes(segment.begin(), segment.end());
    return exif_orientation(bytes.data(), bytes.size());
}

TEST(ExifOrientation, TheTagInEitherByteOrder) {
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        EXPECT_EQ(orientation_of(exif_segment(orientation, false)), orientation);
        EXPECT_EQ(orientation_of(exif_segment(orientation, true)), orientation);
    }
}

TEST(ExifOrientation, WrongOrShortSegmentsAreUpright) {
    const std::string good = exif_segment(6, true);
    struct Case {
        const char* name;
        std::string segment;
    };
    std::vector<Case> cases = {
        {"empty", ""},
        {"not Exif", "JFIF" + good.substr(4)},
        {"an unknown byte order", good.substr(0, 6) + "XX" + good.substr(8)},
        {"not 42", good.substr(0, 9) + "\x2B" + good.substr(10)},
        {"the value out of range", good.substr(0, 24) + std::string("\0\x09", 2) + good.substr(26)},
        {"the value 0", good.substr(0, 24) + std::string("\0\0", 2) + good.substr(26)},
        {"a type other than SHORT",
         good.substr(0, 18) + std::string("\0\x04", 2) + good.substr(20)},
        {"a count of 2", good.substr(0, 23) + "\x02" + good.substr(24)},
        {"the directory beyond the end",
         good.substr(0, 10) + std::string("\0\0\x10\0", 4) + good.substr(14)},
    };
    for (std::size_t cut = 0; cut < good.size() - 4; ++cut) {
        cases.push_back({"cut short", good.substr(0, cut)});
    }
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SCOPED_TRACE(row.segment.size());
        EXPECT_EQ(orientation_of(row.segment), 1);
    }
}

}  // namespace
