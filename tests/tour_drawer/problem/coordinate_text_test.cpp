/*
 * Checks that read_coordinate turns decimal text into whole thousandths with no rounding, and that
 * it tells apart the ways a text can fail. A table holds the edge cases, and a second test writes
 * many values as text and reads them back. Floating point could not pass: values near the limit
 * have 18 digits.
 */
#include "tour_drawer/problem/coordinate_text.h"

#include "tour_drawer/problem/point.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(CoordinateText, ReadIntoThousandthsExactly) {
    struct Case {
        std::string text;
        CoordinateReading reading;
        std::int64_t thousandths;
    };
    constexpr auto READ = CoordinateReading::READ;
    // Decimals past the third are accepted only if they are zeros: 1.2500 is read, 0.0625 is not.
    // A well-formed exponent is refused even where the value is whole, as in 1e3, while the broken
    // 1e is no number at all. Leading zeros do not count towards the size, and the limit itself,
    // 10^15 units, is already too large.
    const std::vector<Case> cases = {
        {"364.700", READ, 364'700},
        {"-20.000", READ, -20'000},
        {"-0.000", READ, 0},
        {"0.062", READ, 62},
        {"12", READ, 12'000},
        {"+.5", READ, 500},
        {"1.", READ, 1'000},
        {"1.2500", READ, 1'250},
        {"007.5", READ, 7'500},
        {"999999999999999.999", READ, COORDINATE_LIMIT - 1},
        {"-999999999999999.999", READ, -(COORDINATE_LIMIT - 1)},
        {"0000999999999999999.9", READ, COORDINATE_LIMIT - 100},
        {"0.0625", CoordinateReading::NOT_IN_THOUSANDTHS, 0},
        {"1.0001", CoordinateReading::NOT_IN_THOUSANDTHS, 0},
        {"1e3", CoordinateReading::NOT_IN_THOUSANDTHS, 0},
        {"2.5E-1", CoordinateReading::NOT_IN_THOUSANDTHS, 0},
        {"1000000000000000", CoordinateReading::TOO_LARGE, 0},
        {"-1000000000000000.000", CoordinateReading::TOO_LARGE, 0},
        {"x", CoordinateReading::NOT_A_NUMBER, 0},
        {"", CoordinateReading::NOT_A_NUMBER, 0},
        {".", CoordinateReading::NOT_A_NUMBER, 0},
        {"-", CoordinateReading::NOT_A_NUMBER, 0},
        {"--1", CoordinateReading::NOT_A_NUMBER, 0},
        {"1.2.3", CoordinateReading::NOT_A_NUMBER, 0},
        {"1e", CoordinateReading::NOT_A_NUMBER, 0},
        {"inf", CoordinateReading::NOT_A_NUMBER, 0},
        {"nan", CoordinateReading::NOT_A_NUMBER, 0},
        {"1,5", CoordinateReading::NOT_A_NUMBER, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text);
        const Coordinate coordinate = read_coordinate(row.text);
        EXPECT_EQ(coordinate.reading, row.reading);
        // The thousandths mean something only after a successful reading; the zeros in the other
        // rows are fillers and are not compared.
        if (row.reading == READ) {
            EXPECT_EQ(coordinate.thousandths, row.thousandths);
        }
    }
}

// Every value below the limit, written with three decimals as dravik
// writes it, reads back as itself.
TEST(CoordinateText, ThreeDecimalTextsReadBackAsTheirValues) {
    // The fixed seed gives the same sequence of random numbers on each run, so a failure can be
    // repeated.
    std::mt19937_64 random(20261222);
    std::uniform_int_distribution<std::int64_t> any_value(-(COORDINATE_LIMIT - 1),
                                                          COORDINATE_LIMIT - 1);
    std::uniform_int_distribution<std::int64_t> small_value(-2'000'000, 2'000'000);
    for (int round = 0; round < 20'000; ++round) {
        // Values drawn from the full range almost never have few digits, so every other round
        // stays within 2000 units of zero, where padding and the sign matter.
        const std::int64_t value = round % 2 == 0 ? any_value(random) : small_value(random);
        // The sign comes off first, because the remainder of a negative number is negative and
        // would put a minus among the decimals. The range is far from the least 64-bit value, so
        // the negation cannot overflow.
        const std::int64_t magnitude = value < 0 ? -value : value;
        std::string decimals = std::to_string(magnitude % 1000);
        // Pads to three digits: a remainder of 62 becomes 062.
        decimals.insert(0, 3 - decimals.size(), '0');
        // The minus is added by hand, since for a value such as -62 the whole part is 0 and would
        // lose it.
        const std::string text =
            (value < 0 ? "-" : "") + std::to_string(magnitude / 1000) + "." + decimals;
        SCOPED_TRACE(text);
        const Coordinate coordinate = read_coordinate(text);
        ASSERT_EQ(coordinate.reading, CoordinateReading::READ);
        ASSERT_EQ(coordinate.thousandths, value);
    }
}

}  // namespace
