/*
 * Writes each row through two formatters into separate buffers, so that neither line can pass on
 * bytes the other wrote; short_field packs the row's text for the second one.
 */
#include "extraction/progress_line.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

namespace {

// Copies SHORT_FIELD_LENGTH bytes without looking at the text's size, so the text must have at
// least that many; starting from 0 gives the word's remaining bytes a fixed value.
ShortField short_field(std::string_view text) {
    ShortField field = 0;
    std::memcpy(&field, text.data(), SHORT_FIELD_LENGTH);
    return field;
}

// The line from short fields is the line from the same fields as text, and
// both are what printf writes.
TEST(ProgressLine, ShortFieldsAsText) {
    struct Row {
        std::string_view cx, cy, r, line;
    };
    const Row rows[] = {
        {"882.940", "300.730", "  1.640", " pos.: 882.940 300.730 / rad.:   1.640             \r"},
        {"  0.000", " 12.300", "999.999", " pos.:   0.000  12.300 / rad.: 999.999             \r"},
    };
    for (const Row& row : rows) {
        char general[PROGRESS_LINE_CAPACITY];
        char fixed[PROGRESS_LINE_CAPACITY];
        EXPECT_EQ(
            std::string(general, format_progress_line_from_fields(general, row.cx, row.cy, row.r)),
            row.line);
        EXPECT_EQ(std::string(fixed, format_progress_line_from_short_fields(
                                         fixed, short_field(row.cx), short_field(row.cy),
                                         short_field(row.r))),
                  row.line);
    }
}

}  // namespace
