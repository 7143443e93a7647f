#include "position_file/field/coordinate_format.h"
#include "position_file/tsplib/node_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string coordinate_text(double value) {
    char text[COORDINATE_TEXT_CAPACITY];
    return {text, format_coordinate(text, value)};
}

struct FormatCase {
    double value;
    std::string text;
};

TEST(FormatCoordinate, WritesLikePercent7Point3f) {
    const std::vector<FormatCase> cases = {
        {10.0, " 10.000"},
        {-20.0, "-20.000"},
        {123.4567, "123.457"},
        {0.0, "  0.000"},
        {-0.0, " -0.000"},
        {-0.0004, " -0.000"},
        {-0.0006, " -0.001"},
        {0.0625, "  0.062"},  // ties go to the even digit
        {0.1875, "  0.188"},
        {2.5, "  2.500"},
        {0.0005, "  0.001"},  // the double lies just above the tie
        {0.0015, "  0.002"},
        {1.0005, "  1.000"},  // the double lies just below the tie
        {-1234.5, "-1234.500"},
        {12345678.9, "12345678.900"},
        {999.9995, "1000.000"},
        {1073741823.9999, "1073741824.000"},
        {1e22, "10000000000000000000000.000"},
        {123456789012345678901234567890.0, "123456789012345677877719597056.000"},
    };
    for (const FormatCase& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(coordinate_text(row.value), row.text);
        char reference[512];
        std::snprintf(reference, sizeof reference, "%7.3f", row.value);
        EXPECT_EQ(row.text, reference);
    }
}

// The field of -v made from the field of v, for v not negative, is the
// field that formatting -v gives.
TEST(WriteNegatedField, AddsTheSignBeforeTheFirstDigit) {
    const std::vector<double> values = {0.0,    0.0004,   0.0006, 5.0,        99.9994,    99.9996,
                                        123.45, 999.9996, 1234.5, 1e7,        12345678.9, 1e22,
                                        0.0625, 2.5,      1e-300, 123456.0005};
    for (const double value : values) {
        SCOPED_TRACE(value);
        CoordinateField field;
        format_field(field, value);
        char negated[COORDINATE_TEXT_CAPACITY + 1];
        EXPECT_EQ(std::string(negated, write_negated_field(negated, field)),
                  coordinate_text(-value));
    }
}

// The node line of a circle, from the fields of its values.
std::string node_line(std::int64_t number, double cx, double cy) {
    CoordinateField cx_field;
    CoordinateField cy_field;
    format_field(cx_field, cx);
    format_field(cy_field, cy);
    char line[NODE_LINE_CAPACITY];
    NodeNumbers numbers;
    return {line, format_node_line(line, numbers, number, cx_field, cy_field)};
}

TEST(FormatNodeLine, NumberCxAndNegatedCy) {
    EXPECT_EQ(node_line(1, 10.0, 20.0), "1  10.000 -20.000\r\n");
    EXPECT_EQ(node_line(2, 123.4567, 0.0), "2 123.457  -0.000\r\n");
    EXPECT_EQ(node_line(10000000000, 0.0625, 1234.5), "10000000000   0.062 -1234.500\r\n");
}

}  // namespace
