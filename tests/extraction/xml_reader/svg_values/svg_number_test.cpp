/*
 * Checks the number reader and, built on the same grammar, the length reader. The number reader
 * takes the longest number at the start of a text and reports how many characters it used, so a
 * caller can go on from there. The length reader wants the whole text to be one number with at
 * most a unit, blanks around it aside. Both give nothing when there is no number they can place,
 * so each table pairs a text with an optional value.
 */
#include "extraction/xml_reader/svg_values/svg_number.h"
#include "extraction/xml_reader/svg_values/svg_length.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct NumberCase {
    std::string_view text;
    std::optional<double> value;  // nothing: not a number
    // Characters the number takes up, a sign and a complete exponent included; the loop compares
    // it only when a number was read.
    std::size_t length;
};

TEST(SvgNumber, FollowsTheNumberGrammarAndStopsWhereItEnds) {
    // An exponent counts only with digits behind it: "1em" gives 1 with length 1 and leaves "em"
    // to be read as a unit. A second point or a sign ends the number too, so "1.5.5" stops after 3
    // characters and "10-20" after 2.
    const std::vector<NumberCase> cases{
        {"12", 12.0, 2},
        {"-12.5", -12.5, 5},
        {"+3", 3.0, 2},
        {".5", 0.5, 2},
        {"-.5e1", -5.0, 5},
        {"1.", 1.0, 2},
        {"1e3", 1000.0, 3},
        {"1E-2", 0.01, 4},
        {"2e+2", 200.0, 4},
        {"1e", 1.0, 1},
        {"1em", 1.0, 1},
        {"1e+", 1.0, 1},
        {"1e-x", 1.0, 1},
        {"1.5.5", 1.5, 3},
        {"10-20", 10.0, 2},
        {"12,3", 12.0, 2},
        {"0x10", 0.0, 1},
        {"007", 7.0, 3},
        {"0.1", 0.1, 3},
        {"123.456", 123.456, 7},
        {"9007199254740993", 9007199254740992.0, 16},  // a tie, to even
        {"1e308", 1e308, 5},
        {"", std::nullopt, 0},
        {"-", std::nullopt, 0},
        {".", std::nullopt, 0},
        {"-.e1", std::nullopt, 0},
        {"e5", std::nullopt, 0},
        {" 1", std::nullopt, 0},
        {"+-1", std::nullopt, 0},
        {"inf", std::nullopt, 0},
        {"nan", std::nullopt, 0},
        {"1e400", std::nullopt, 0},
    };
    for (const NumberCase& row : cases) {
        SCOPED_TRACE(row.text);
        const std::optional<SvgNumber> number = read_svg_number(row.text);
        // An assertion, since the lines below dereference both optionals and need them to agree.
        ASSERT_EQ(number.has_value(), row.value.has_value());
        if (number) {
            EXPECT_EQ(number->value, *row.value);
            EXPECT_EQ(number->length, row.length);
        }
    }
}

struct BeyondCase {
    // Owns its text, unlike NumberCase, because some rows are joined at run time and a view of
    // such a temporary would dangle.
    std::string text;
    std::optional<double> value;  // nothing: not a number
    std::size_t length;
};

// A number too small for a double rounds to zero, as its nearest double; one
// too large for it is not a number this reader places.
TEST(SvgNumber, TellsUnderflowFromOverflow) {
    const std::string zeros(400, '0');
    const std::string one_and_zeros = "1" + zeros;
    const std::string point_zeros_one = "0." + zeros + "1";
    // The written exponent alone does not decide the outcome. A point, 400 zeros and a 1 make
    // 1e-401, so "e70" still leaves 1e-331, which rounds to zero, while "e800" makes 1e399, which
    // is too large. Likewise 1e400 with "e-90" is 1e310, still beyond a double.
    const std::vector<BeyondCase> cases{
        {"1e-400", 0.0, 6},
        {"-1e-400", -0.0, 7},
        {"+2.5E-330", 0.0, 9},
        {"1e-99999999999999999999", 0.0, 23},
        {point_zeros_one, 0.0, point_zeros_one.size()},
        {point_zeros_one + "e70", 0.0, point_zeros_one.size() + 3},
        {"0e99999", 0.0, 7},
        {"1e400", std::nullopt, 0},
        {"-1e400", std::nullopt, 0},
        {"1e99999999999999999999", std::nullopt, 0},
        {one_and_zeros, std::nullopt, 0},
        {one_and_zeros + "e-90", std::nullopt, 0},
        {point_zeros_one + "e800", std::nullopt, 0},
        {"0.001e-305", 1e-308, 10},  // a subnormal, still read exactly
    };
    for (const BeyondCase& row : cases) {
        SCOPED_TRACE(row.text.substr(0, 30));
        const std::optional<SvgNumber> number = read_svg_number(row.text);
        ASSERT_EQ(number.has_value(), row.value.has_value());
        if (number) {
            EXPECT_EQ(number->value, *row.value);
            // -0.0 compares equal to 0.0, so the sign that "-1e-400" must keep needs a check of
            // its own.
            EXPECT_EQ(std::signbit(number->value), std::signbit(*row.value));
            EXPECT_EQ(number->length, row.length);
        }
    }
    EXPECT_EQ(read_svg_length("1e-400in"), 0.0);
    EXPECT_EQ(read_svg_length("1e400in"), std::nullopt);
}

TEST(SvgNumber, KeepsTheSignOfNegativeZero) {
    const std::optional<SvgNumber> number = read_svg_number("-0");
    ASSERT_TRUE(number);
    EXPECT_TRUE(std::signbit(number->value));
}

TEST(SvgNumber, TrimsOnlyXmlBlanks) {
    // The vertical tab in the next check is white space to C but not to XML, so it has to stay.
    EXPECT_EQ(trim_xml_blanks(" \t\r\n12 \n"), "12");
    EXPECT_EQ(trim_xml_blanks("\v12"), "\v12");
    EXPECT_EQ(trim_xml_blanks("   "), "");
}

struct LengthCase {
    std::string_view text;
    std::optional<double> user_units;
};

TEST(SvgLength, ReadsUserUnitsAndAbsoluteUnitsAtNinetySixToTheInch) {
    // One inch is 96 units, 2.54 cm or 72 pt, so 3pt gives 3 * 96 / 72 = 4. Relative units and
    // percentages give nothing, as does a blank between number and unit.
    const std::vector<LengthCase> cases{
        {"12", 12.0},           {" 12 ", 12.0},          {"\n-2.5e1\t", -25.0},
        {"12px", 12.0},         {"12PX", 12.0},          {"1in", 96.0},
        {"1cm", 96.0 / 2.54},   {"25.4mm", 96.0},        {"1mm", 96.0 / 25.4},
        {"4Q", 96.0 / 25.4},    {"4q", 96.0 / 25.4},     {"72pt", 96.0},
        {"3pt", 4.0},           {"1pc", 16.0},           {"1e1px", 10.0},
        {"10%", std::nullopt},  {"1em", std::nullopt},   {"1ex", std::nullopt},
        {"1rem", std::nullopt}, {"12 px", std::nullopt}, {"12pxx", std::nullopt},
        {"px", std::nullopt},   {"", std::nullopt},      {"auto", std::nullopt},
        {"1,2", std::nullopt},
    };
    for (const LengthCase& row : cases) {
        SCOPED_TRACE(row.text);
        const std::optional<double> length = read_svg_length(row.text);
        ASSERT_EQ(length.has_value(), row.user_units.has_value());
        if (length) {
            // Allows a few units in the last place, as converting a unit may round; lengths
            // without a unit are held to exact equality in the next test.
            EXPECT_DOUBLE_EQ(*length, *row.user_units);
        }
    }
}

TEST(SvgLength, NumbersWithoutUnitsAreReadExactly) {
    for (const std::string_view text : {"0.1", "364.70", "1234.5678", "-0.0625"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(read_svg_length(text), read_svg_number(text)->value);
    }
}

}  // namespace
