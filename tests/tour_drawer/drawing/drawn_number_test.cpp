/*
 * Covers the two steps from a coordinate in the problem to a number in the drawing:
 * drawn_thousandths divides by the scale and rounds, and append_thousandths writes the whole
 * thousandths as text with three decimals.
 */
#include "tour_drawer/drawing/drawn_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

TEST(DrawnNumber, ScaledCoordinatesRoundToTheNearestThousandthTiesToEven) {
    struct Case {
        std::int64_t file;
        std::uint32_t scale;
        std::int64_t drawn;
    };
    // Ties go to the even neighbour on both sides of zero: 15 / 10 gives 2, 25 / 10 gives 2 and
    // -25 / 10 gives -2. Half of a thousandth, 500'000 / 1'000'000, gives 0, and one more gives 1.
    const std::vector<Case> cases = {
        {364'700, 1, 364'700},
        {-20'000, 1, -20'000},
        {364'700'000, 1000, 364'700},
        {14, 10, 1},
        {16, 10, 2},
        {5, 10, 0},
        {15, 10, 2},
        {25, 10, 2},
        {35, 10, 4},
        {-15, 10, -2},
        {-25, 10, -2},
        {-14, 10, -1},
        {499'999, 1'000'000, 0},
        {500'000, 1'000'000, 0},
        {1'500'000, 1'000'000, 2},
        {500'001, 1'000'000, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::to_string(row.file) + " / " + std::to_string(row.scale));
        EXPECT_EQ(drawn_thousandths(row.file, row.scale), row.drawn);
    }
}

TEST(DrawnNumber, ThreeDecimalsAsPrintfWritesThem) {
    struct Case {
        std::int64_t thousandths;
        std::string text;
    };
    // For -1 the whole part is 0 and carries no sign, so the minus has to be written separately.
    // 62 needs its leading zero, or it would read as 0.62.
    const std::vector<Case> cases = {
        {0, "0.000"},
        {62, "0.062"},
        {-1, "-0.001"},
        {-10'000, "-10.000"},
        {1'234'567, "1234.567"},
        {999'999'999'999'999'999, "999999999999999.999"},
        {-999'999'999'999'999'999, "-999999999999999.999"},
    };
    for (const Case& row : cases) {
        // The text starts non-empty to show that the number is appended and nothing before it is
        // lost.
        std::string text = "<";
        append_thousandths(text, row.thousandths);
        EXPECT_EQ(text, "<" + row.text);
    }
}

}  // namespace
