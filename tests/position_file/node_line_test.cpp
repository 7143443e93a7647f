#include "position_file/node_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The node line as printf writes it from the values.
std::string printed_node_line(std::int64_t number, double cx, double cy) {
    char line[NODE_LINE_CAPACITY];
    const int length = std::snprintf(line, sizeof line, "%lld %7.3f %7.3f\r\n",
                                     static_cast<long long>(number), cx, -cy);
    return {line, static_cast<std::size_t>(length)};
}

std::string node_line(std::int64_t number, std::string_view cx_field, std::string_view cy_field) {
    char line[NODE_LINE_CAPACITY];
    return {line, format_node_line(line, number, cx_field, cy_field)};
}

// Numbers one after another are made from the last one's text: every
// carry up to a million and beyond, then numbers out of turn, which are
// written in full, and the turn taken up again after them.
TEST(NodeLine, NumbersInTurnAndOutOfTurn) {
    for (std::int64_t number = 1; number <= 1'200'000; ++number) {
        const std::string got = node_line(number, "  1.500", "882.940");
        const std::string expected = printed_node_line(number, 1.5, 882.94);
        if (got != expected) {
            FAIL() << "number " << number << ": got \"" << got << "\"";
        }
    }
    const std::vector<std::int64_t> numbers = {7,
                                               8,
                                               8,
                                               0,
                                               1,
                                               9,
                                               10,
                                               99,
                                               100,
                                               5,
                                               999'999'999,
                                               1'000'000'000,
                                               1'000'000'001,
                                               999'999'999'999'999'999,
                                               1'000'000'000'000'000'000,
                                               INT64_MAX,
                                               1,
                                               2};
    for (const std::int64_t number : numbers) {
        SCOPED_TRACE(number);
        EXPECT_EQ(node_line(number, "  0.000", "  0.000"), printed_node_line(number, 0.0, 0.0));
    }
}

// The fields as format_coordinate writes them, cy negated.
TEST(NodeLine, Fields) {
    EXPECT_EQ(node_line(3, "  1.500", "  0.000"), "3   1.500  -0.000\r\n");
    EXPECT_EQ(node_line(3, "882.940", "300.730"), "3 882.940 -300.730\r\n");
    EXPECT_EQ(node_line(3, "12345.000", " 12.300"), "3 12345.000 -12.300\r\n");
    EXPECT_EQ(node_line(3, "1000.000", "1000.000"), "3 1000.000 -1000.000\r\n");
}

ShortField short_field(std::string_view text) {
    ShortField field = 0;
    std::memcpy(&field, text.data(), SHORT_FIELD_LENGTH);
    return field;
}

// Short fields give the same lines as the same fields as text.
TEST(NodeLine, ShortFieldsAsText) {
    const std::string_view fields[] = {"  0.000", "  1.500", " 12.300", "882.940", "999.999"};
    for (const std::string_view cx : fields) {
        for (const std::string_view cy : fields) {
            SCOPED_TRACE(std::string(cx) + "," + std::string(cy));
            char line[NODE_LINE_CAPACITY];
            const std::string got(line, format_node_line_from_short_fields(
                                            line, 42, short_field(cx), short_field(cy)));
            EXPECT_EQ(got, node_line(42, cx, cy));
        }
    }
}

}  // namespace
