/*
 * Checks the length, the crossing count and the report's text for small tours whose values can be
 * worked out by hand. measure_tour gathers the figures into a TourQuality, and quality_text turns
 * that into the line shown to the user.
 */
#include "tour_drawer/quality/tour_quality.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(TourQuality, LengthIsTheSumOfTheTrueEdgeLengths) {
    // The drawing's (0, 0), (10, 0), (10, 10), (0, 10.5), in thousandths.
    const std::vector<Point> square = {{0, 0}, {10'000, 0}, {10'000, -10'000}, {0, -10'500}};
    // The third term is the slanted edge from (10, 10) to (0, 10.5), and the last one closes the
    // tour; together they make about 40.51.
    const double expected = 10 + 10 + std::sqrt(100 + 0.25) + 10.5;
    EXPECT_NEAR(tour_length(square, 1), expected, 1e-12);
    // dravik --scale=1000 wrote every coordinate a thousand times larger:
    // the drawing's length is the same.
    std::vector<Point> scaled = square;
    for (Point& vertex : scaled) {
        vertex = {vertex.x * 1000, vertex.y * 1000};
    }
    EXPECT_NEAR(tour_length(scaled, 1000), expected, 1e-9);
    const TourQuality quality = measure_tour(scaled, 1000);
    EXPECT_EQ(quality.nodes, 4U);
    EXPECT_NEAR(quality.length, expected, 1e-9);
    EXPECT_EQ(quality.crossings, 0U);
    EXPECT_TRUE(quality.crossings_complete);
}

// A tour that needs more tests than the bound is told "at least".
TEST(TourQuality, ACountStoppedAtItsBound) {
    // The edges (0, 0) to (10, 10) and (10, 0) to (0, 10), in units, cross at (5, 5); the other
    // two are the upright sides.
    const std::vector<Point> bow_tie = {{0, 0}, {10'000, 10'000}, {10'000, 0}, {0, 10'000}};
    // Its 6 pairs of edges, neighbours included, are 6 tests.
    const TourQuality whole = measure_tour(bow_tie, 1, 6);
    EXPECT_TRUE(whole.crossings_complete);
    EXPECT_EQ(whole.crossings, 1U);
    // The count itself is not checked here, as it depends on which pair is tested first.
    const TourQuality stopped = measure_tour(bow_tie, 1, 1);
    EXPECT_FALSE(stopped.crossings_complete);
    // The text is compared from ", at least " to its end, which leaves the length out. Were the
    // phrase absent, substr would throw.
    EXPECT_EQ(quality_text(stopped).substr(quality_text(stopped).find(", at least ")),
              ", at least " + std::to_string(stopped.crossings) + " crossings");
}

TEST(TourQuality, TheReportsText) {
    struct Case {
        TourQuality quality;
        std::string text;
    };
    // Lengths are rounded to one decimal: 40.55 gives 40.5 because the nearest double lies just
    // below it, and 1'000'123.96 carries over to 1000124.0.
    const std::vector<Case> cases = {
        {{2831, 18643.24, 0}, "2831 nodes, length 18643.2, 0 crossings"},
        {{1, 0, 0}, "1 node, length 0.0, 0 crossings"},
        {{4, 40.55, 1}, "4 nodes, length 40.5, 1 crossing"},
        {{1'000'000, 1'000'123.96, 12'345'678'901},
         "1000000 nodes, length 1000124.0, 12345678901 crossings"},
        {{20'000, 10'495'093.1, 30'000'000, false},
         "20000 nodes, length 10495093.1, at least 30000000 crossings"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(quality_text(row.quality), row.text);
    }
}

}  // namespace
