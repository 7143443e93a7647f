#include "position_file/tsplib/dimension_field.h"
#include "support/memory_io.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string HEAD = "NAME: output\r\nCOMMENT: TSP art\r\nTYPE: TSP\r\nDIMENSION: ";
const std::string FIELD_AND_AFTER = "       \r\nEDGE_WEIGHT_TYPE: EUC_2D\r\nNODE_COORD_SECTION\r\n";

// Fills in the count of a file made of the header and a tail of the given
// size, and gives the file's content afterwards.
std::string filled_file(std::int64_t count, const std::string& tail) {
    MemoryTarget target;
    target.bytes = HEAD + FIELD_AND_AFTER + tail;
    EXPECT_EQ(write_dimension(target, count, static_cast<off_t>(target.bytes.size())), 0);
    return target.bytes;
}

TEST(WriteDimension, CountsUpToSevenDigitsFillTheField) {
    const std::string tail = "1   5.000  -0.000\r\nEOF";
    EXPECT_EQ(filled_file(0, tail), HEAD + "0      " + FIELD_AND_AFTER.substr(7) + tail);
    EXPECT_EQ(filled_file(1, tail), HEAD + "1      " + FIELD_AND_AFTER.substr(7) + tail);
    EXPECT_EQ(filled_file(9999999, tail), HEAD + "9999999" + FIELD_AND_AFTER.substr(7) + tail);
}

// Longer counts widen the field; the rest of the file moves, intact, also
// when it is longer than the chunks it is moved in.
TEST(WriteDimension, LongerCountsWidenTheField) {
    std::string tail;
    for (int node = 1; tail.size() < 3 * 1024 * 1024 + 17; ++node) {
        tail += std::to_string(node) + "   5.000  -0.000\r\n";
    }
    tail += "EOF";
    const std::vector<std::pair<std::int64_t, std::string>> counts = {
        {10000000, "10000000"},
        {123456789012, "123456789012"},
    };
    for (const auto& [count, digits] : counts) {
        SCOPED_TRACE(digits);
        EXPECT_EQ(filled_file(count, tail), HEAD + digits + FIELD_AND_AFTER.substr(7) + tail);
    }
}

}  // namespace
