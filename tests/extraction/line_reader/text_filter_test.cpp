/*
 * Feeds filter_text_block a table of raw blocks, each in a mutable copy because the filter works
 * in place: it closes the gaps left by \r, ends the text before \x1a, and passes nul and high
 * bytes through.
 */
#include "extraction/line_reader/text_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FilterCase {
    std::string raw;
    std::string text;
    bool input_ended;
};

TEST(FilterTextBlock, RemovesCarriageReturnsAndStopsAtTheMark) {
    const std::vector<FilterCase> cases = {
        {"", "", false},
        {"plain\n", "plain\n", false},
        {"a\r\nb\r\n", "a\nb\n", false},
        {"c\rx=\"1\"", "cx=\"1\"", false},
        {"\r\r\r", "", false},
        {"\rstart", "start", false},
        {"end\r", "end", false},
        {"one\rline\rends\r", "onelineends", false},
        {"before\x1a after", "before", true},
        {"\x1a", "", true},
        {"a\rb\x1a\rc", "ab", true},
        {std::string("nul\0 and \x80\xff\n", 12), std::string("nul\0 and \x80\xff\n", 12), false},
    };
    for (const FilterCase& row : cases) {
        SCOPED_TRACE("raw: " + row.raw);
        std::string block = row.raw;
        const FilteredBlock filtered = filter_text_block(block.data(), block.size());
        // Only the first filtered.size bytes are the result: "a\r\nb\r\n" has 6 bytes, of which 4
        // remain.
        EXPECT_EQ(block.substr(0, filtered.size), row.text);
        EXPECT_EQ(filtered.input_ended, row.input_ended);
    }
}

}  // namespace
