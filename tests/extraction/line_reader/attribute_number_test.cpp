#include "extraction/line_reader/attribute_number.h"
#include "support/number_found.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A value text as it follows the opening quote, and what reading it gives.
struct ValueCase {
    std::string text;
    std::optional<double> value;
};

TEST(ReadAttributeNumber, ValueTexts) {
    const std::vector<ValueCase> cases = {
        {"12.5\" r=\"1\"", 12.5},
        {"-12.5\"", 0.0},  // a sign ends the number at once
        {"+5\"", 0.0},
        {" 5\"", 0.0},
        {"1e3\"", 1.0},  // no exponents
        {"2.5E-1\"", 2.5},
        {"12.5px\"", 12.5},
        {"50%\"", 50.0},
        {"5,5\"", 5.0},
        {"1.2.3\"", 1.2},  // a second point ends the number
        {".5\"", 0.5},
        {"5.\"", 5.0},
        {"007\"", 7.0},
        {"\"", 0.0},   // an empty value counts as found
        {".\"", 0.0},  // so does a lone point
        {"..5\"", 0.0},
        {"0.0625\"", 0.0625},
        {"123456789012345678901234567890\"", 123456789012345678901234567890.0},
        {"3\xb2\"", 3.0},      // a byte above 0x7f is not a digit
        {"12", std::nullopt},  // the value runs to the end of the piece
        {"", std::nullopt},
        {"1.5.", std::nullopt},
    };
    for (const ValueCase& row : cases) {
        SCOPED_TRACE("text: " + row.text);
        const std::string piece = "<circle cx=\"" + row.text;
        EXPECT_EQ(number_found_at(piece, 12), row.value);
    }
}

TEST(ReadAttributeNumber, ReadsFromTheGivenStartOnly) {
    const std::string piece = "r=\"5\" cx=\"17\"/";
    EXPECT_EQ(number_found_at(piece, 3), 5.0);
    EXPECT_EQ(number_found_at(piece, 10), 17.0);
    EXPECT_EQ(number_found_at(piece, 11), 7.0);
}

}  // namespace
