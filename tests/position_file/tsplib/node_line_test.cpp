#include "position_file/tsplib/node_line.h"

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

CoordinateField field_of(std::string_view text) {
    CoordinateField field;
    std::memcpy(field.text, text.data(), text.size());
    field.length = text.size();
    return field;
}

// The node line written with the odometer `numbers`.
std::string node_line(NodeNumbers& numbers, std::int64_t number, std::string_view cx_field,
                      std::string_view cy_field) {
    char line[NODE_LINE_CAPACITY];
    return {line, format_node_line(line, numbers, number, field_of(cx_field), field_of(cy_field))};
}

// The same with an odometer of its own.
std::string node_line(std::int64_t number, std::string_view cx_field, std::string_view cy_field) {
    NodeNumbers numbers;
    return node_line(numbers, number, cx_field, cy_field);
}

// Numbers one after another are made from the last one's text: every
// carry up to a million and beyond, then numbers out of turn, which are
// written in full, and the turn taken up again after them.
TEST(NodeLine, NumbersInTurnAndOutOfTurn) {
    NodeNumbers odometer;
    for (std::int64_t number = 1; number <= 1'200'000; ++number) {
        const std::string got = node_line(odometer, number, "  1.500", "882.940");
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
        EXPECT_EQ(node_line(odometer, number, "  0.000", "  0.000"),
                  printed_node_line(number, 0.0, 0.0));
    }
}

// A tail numbered later gives the line that format_node_line gives, in
// turn and out of turn.
TEST(NodeLine, NumberedTailsAreWholeLines) {
    NodeNumbers numbers;
    for (const std::int64_t number : {1, 2, 3, 9, 10, 11, 99'999, 100'000, 7}) {
        SCOPED_TRACE(number);
        char tail[NODE_LINE_CAPACITY]{};
        const std::size_t tail_length =
            format_node_tail(tail, field_of("  1.500"), field_of("882.940"));
        char line[NODE_LINE_CAPACITY];
        const std::size_t length =
            number_node_tail(line, numbers, number, std::string_view(tail, tail_length));
        EXPECT_EQ(std::string(line, length), printed_node_line(number, 1.5, 882.94));
    }
}

// The fields as format_coordinate writes them, cy negated.
TEST(NodeLine, Fields) {
    EXPECT_EQ(node_line(3, "  1.500", "  0.000"), "3   1.500  -0.000\r\n");
    EXPECT_EQ(node_line(3, "882.940", "300.730"), "3 882.940 -300.730\r\n");
    EXPECT_EQ(node_line(3, "12345.000", " 12.300"), "3 12345.000 -12.300\r\n");
    EXPECT_EQ(node_line(3, "1000.000", "1000.000"), "3 1000.000 -1000.000\r\n");
}

// The minus sign takes the last blank before the digits of a seven-character
// field, and widens a field with none.
TEST(NodeLine, MinusSignPlacement) {
    const std::string_view fields[] = {"  0.000", "  1.500",  " 12.300",     "882.940",
                                       "999.999", "2319.100", "12345678.900"};
    for (const std::string_view cy : fields) {
        SCOPED_TRACE(std::string(cy));
        const double value = std::stod(std::string(cy));
        EXPECT_EQ(node_line(42, "  1.500", cy), printed_node_line(42, 1.5, value));
    }
}

}  // namespace
