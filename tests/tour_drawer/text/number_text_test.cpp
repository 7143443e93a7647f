/*
 * Tests the small text helpers for reading headers and reporting faults: integer_of reads a strict
 * whole number, quoted_text makes a text visible in a message, and header_field splits a line's
 * fields into key and value. header_key_is is a shortcut for comparing that key, and the last test
 * holds it to the answer header_field gives.
 */
#include "tour_drawer/text/number_text.h"
#include "tour_drawer/text/header_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(IntegerOf, ASignAndDigitsOnly) {
    struct Case {
        std::string text;
        std::optional<std::int64_t> value;
    };
    // Both ends of the 64-bit range are read, but 9223372036854775808 is one past the greatest
    // value and gives no value instead of being clamped. A blank, a second sign or any character
    // after the digits also refuses the text.
    const std::vector<Case> cases = {
        {"7", 7},
        {"+07", 7},
        {"-1", -1},
        {"-0", 0},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {" 1", std::nullopt},
        {"x", std::nullopt},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(integer_of(row.text), row.value);
    }
}

TEST(Quoted, AsPythonsReprOfAString) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    // Single quotes are the rule. Double quotes are used when the text holds a single quote and no
    // double one; with both kinds, single quotes stay and the inner one is escaped. The row of
    // control characters passes its length of 4, since a string built from the pointer alone would
    // end at the leading zero byte.
    const std::vector<Case> cases = {
        {"x", "'x'"},
        {"", "''"},
        {"it's", "\"it's\""},
        {"a'b\"c", "'a\\'b\"c'"},
        {"say \"hi\"", "'say \"hi\"'"},
        {"back\\slash", "'back\\\\slash'"},
        {"\t\n\r", "'\\t\\n\\r'"},
        {std::string("\0\x01\x1f\x7f", 4), "'\\x00\\x01\\x1f\\x7f'"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(quoted_text(row.text), row.quoted);
    }
}

TEST(HeaderField, KeyAndValueAroundTheFirstColon) {
    struct Case {
        std::vector<std::string_view> fields;
        std::string key;
        std::string value;
    };
    // Fields are joined with one blank on either side of the first colon, and later colons belong
    // to the value. Without a colon the whole line is the key, so DIMENSION 5 is not the key
    // DIMENSION. A line that starts with a colon has an empty key.
    const std::vector<Case> cases = {
        {{"DIMENSION", ":", "5"}, "DIMENSION", "5"},
        {{"DIMENSION:", "5"}, "DIMENSION", "5"},
        {{"DIMENSION", ":5"}, "DIMENSION", "5"},
        {{"TYPE:TOUR"}, "TYPE", "TOUR"},
        {{"COMMENT", ":", "a:b", "c"}, "COMMENT", "a:b c"},
        {{"NODE_COORD_SECTION"}, "NODE_COORD_SECTION", ""},
        {{"DIMENSION", "5"}, "DIMENSION 5", ""},
        {{":", "x"}, "", "x"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.key + "|" + row.value);
        const HeaderField field = header_field(row.fields);
        EXPECT_EQ(field.key, row.key);
        EXPECT_EQ(field.value, row.value);
    }
}

// header_key_is answers as header_field's key would, without building it.
TEST(HeaderField, KeyTestAgreesWithTheKey) {
    // These lines are near misses of TOUR_SECTION: one letter more or less, a colon before it, or
    // a second word before the colon, which makes the key "TOUR_SECTION x".
    const std::vector<std::vector<std::string_view>> lines = {
        {"TOUR_SECTION"},
        {"TOUR_SECTION", ":"},
        {"TOUR_SECTION:"},
        {"TOUR_SECTION:", "x"},
        {"TOUR_SECTION", ":x"},
        {"TOUR_SECTION", "x"},
        {"TOUR_SECTION", "x:"},
        {"TOUR_SECTIONS"},
        {"TOUR_SECTIO"},
        {"TOUR_SECTION_:"},
        {":TOUR_SECTION"},
        {"1", "2", "3"},
        {"NODE_COORD_SECTION", ":", "7"},
        {"DIMENSION:5"},
    };
    for (const auto& fields : lines) {
        for (const std::string_view word : {"TOUR_SECTION", "NODE_COORD_SECTION", "DIMENSION"}) {
            SCOPED_TRACE(std::string(fields[0]) + " / " + std::string(word));
            // The expected answer is computed, not listed, so each of the 14 lines can be tried
            // with all three words and a change to header_field's rule carries over to
            // header_key_is.
            EXPECT_EQ(header_key_is(fields, word), header_field(fields).key == word);
        }
    }
}

}  // namespace
