/*
 * Builds CoordinateField values straight from padded text, bypassing number formatting, and
 * compares the finished line with one written out in full.
 */
#include "extraction/shared/progress_line.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

namespace {

// The text must fit in field.text, as nothing here checks it. Leading spaces belong to the field
// and count in its length: "  1.640" gives 7.
CoordinateField field_of(std::string_view text) {
    CoordinateField field;
    std::memcpy(field.text, text.data(), text.size());
    field.length = text.size();
    return field;
}

// The line is what printf writes, whether every field has the usual seven
// characters (the line's frame is copied whole) or not.
TEST(ProgressLine, AsPrintfWritesIt) {
    struct Row {
        std::string_view cx, cy, r, line;
    };
    // The last three rows widen cx, cy and r in turn, which moves what follows: 2319.100 pushes
    // the rest one place right.
    const Row rows[] = {
        {"882.940", "300.730", "  1.640", " pos.: 882.940 300.730 / rad.:   1.640             \r"},
        {"  0.000", " 12.300", "999.999", " pos.:   0.000  12.300 / rad.: 999.999             \r"},
        {"2319.100", "  3.700", "  0.700",
         " pos.: 2319.100   3.700 / rad.:   0.700             \r"},
        {"  1.000", "12345678.900", "  0.700",
         " pos.:   1.000 12345678.900 / rad.:   0.700             \r"},
        {"  1.000", "  2.000", "1000.000",
         " pos.:   1.000   2.000 / rad.: 1000.000             \r"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.line));
        char line[PROGRESS_LINE_CAPACITY];
        EXPECT_EQ(std::string(line, format_progress_line(line, field_of(row.cx), field_of(row.cy),
                                                         field_of(row.r))),
                  row.line);
    }
}

}  // namespace
