/*
 * Checks how TextLines cuts a text into numbered lines and fields. Each table row pairs a text
 * with the lines it should give, and lines_of runs a reader to its end to collect what it really
 * gives. One comparison per row then covers the line numbers, the fields and the count of lines.
 */
#include "tour_drawer/text/text_lines.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Line = std::pair<std::size_t, std::vector<std::string>>;

std::vector<Line> lines_of(std::string_view text) {
    std::vector<Line> lines;
    TextLines reader(text);
    while (reader.next()) {
        // number() and fields() are read only after next() has returned true. The fields are
        // copied into strings, so the collected lines no longer depend on the reader.
        lines.emplace_back(reader.number(), std::vector<std::string>(reader.fields().begin(),
                                                                     reader.fields().end()));
    }
    return lines;
}

struct LinesCase {
    std::string name;
    std::string text;
    std::vector<Line> lines;
};

TEST(TextLines, LinesAndFieldsAreCutAsTheScriptCutThem) {
    const std::vector<LinesCase> cases = {
        {"CR LF ends one line", "1 2\r\n3\r\n", {{1, {"1", "2"}}, {2, {"3"}}}},
        {"a lone CR ends a line", "a\r\rb", {{1, {"a"}}, {3, {"b"}}}},
        {"LF then CR are two ends", "a\n\rb", {{1, {"a"}}, {3, {"b"}}}},
        {"blank lines are counted, not given", "\n\n x \t y\x1fz \n", {{3, {"x", "y", "z"}}}},
        {"vertical tab, form feed and 0x1C to 0x1E end lines",
         "a\vb\fc\x1c"
         "d\x1d"
         "e\x1e"
         "f",
         {{1, {"a"}}, {2, {"b"}}, {3, {"c"}}, {4, {"d"}}, {5, {"e"}}, {6, {"f"}}}},
        {"a last line without its end", "no end", {{1, {"no", "end"}}}},
        {"an empty text", "", {}},
        {"only line ends and blanks", "\r\n \t\r\n\n", {}},
        {"other control bytes belong to the field",
         std::string("a\0b c\x01", 6),
         {{1, {std::string("a\0b", 3), "c\x01"}}}},
    };
    for (const LinesCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(lines_of(row.text), row.lines);
    }
}

}  // namespace
