// A short field scaled by 10^exponent is written straight into the node
// line (ScaledShortField) where it can be. These tests hold the node lines
// and tails so written to those written from the plain scaled fields (the
// point moved in the text, the new text converted), for short texts of
// every width and number of decimals, at every factor it takes; and they
// check which fields it takes.

#include "position_file/field/scaled_short_field.h"
#include "extraction/line_reader/scaled_number.h"
#include "extraction/line_reader/short_number.h"
#include "extraction/shared/circle_writing.h"
#include "position_file/tsplib/node_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CoordinateField short_field(const std::string& text) {
    const std::string piece = text + "\" r=\"1\"/>";
    CoordinateField field;
    EXPECT_NE(read_short_number(piece.data(), 0, piece.size(), field), 0U) << text;
    return field;
}

std::string line_of(const CoordinateField& cx, const CoordinateField& cy) {
    char line[NODE_LINE_CAPACITY];
    NodeNumbers numbers;
    return {line, format_node_line(line, numbers, 1234, cx, cy)};
}

std::string line_of(const ScaledShortField& cx, const ScaledShortField& cy) {
    char line[NODE_LINE_CAPACITY];
    NodeNumbers numbers;
    return {line, format_node_line(line, numbers, 1234, cx, cy)};
}

std::string tail_of(const ScaledShortField& cx, const ScaledShortField& cy) {
    char tail[NODE_LINE_CAPACITY];
    return {tail, format_node_tail(tail, cx, cy)};
}

// Integer parts of one to four digits, without and with one to three
// decimals; the partner value gives every line two widths.
TEST(ScaledShortField, NodeLinesAreThoseOfThePlainScaledFields) {
    const std::vector<std::string> texts = {
        "1",   "7",     "9.5",    "1.25",    "3.125", "10",     "42.",     "99.99",
        "100", "123.4", "505.05", "999.999", "1000",  "2319.1", "4096.25", "9999.999",
        "0",   "0.5",   "0.05",   "0.001",   "0.999", "60.000", "7.000",   "1000.001"};
    const std::string partner = "2319.1";
    for (const std::string& text : texts) {
        const CoordinateField field = short_field(text);
        const CoordinateField other = short_field(partner);
        for (unsigned exponent = 0; exponent <= MOST_SCALE_EXPONENT; ++exponent) {
            SCOPED_TRACE(text + " at 10^" + std::to_string(exponent));
            const bool below_one = text[0] == '0';
            ASSERT_EQ(scales_as_words(field, exponent), exponent >= FIELD_DECIMALS && !below_one);
            if (!scales_as_words(field, exponent)) {
                continue;
            }
            CoordinateField plain;
            CoordinateField plain_other;
            make_scaled_field_plain(text, exponent, plain);
            make_scaled_field_plain(partner, exponent, plain_other);
            const ScaledShortField scaled{field, exponent};
            const ScaledShortField scaled_other{other, exponent};
            EXPECT_EQ(line_of(scaled, scaled_other), line_of(plain, plain_other));
            EXPECT_EQ(line_of(scaled_other, scaled), line_of(plain_other, plain));
            const std::string line = line_of(plain, plain_other);
            EXPECT_EQ(tail_of(scaled, scaled_other), line.substr(line.find(' ') + 1));
        }
    }
}

}  // namespace
