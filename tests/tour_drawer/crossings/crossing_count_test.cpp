#include "tour_drawer/crossings/crossing_count.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Coordinates of up to 100 times this stay below COORDINATE_LIMIT.
constexpr std::int64_t FAR_OUT = 1'000'000'000'000'000;

struct CountCase {
    std::string name;
    std::vector<Point> vertices;  // in tour order
    std::uint64_t crossings;
};

// What counts, on tours small enough to count by hand. Each is counted by
// both ways, and by the grid also with its vertices moved far out, where
// its products need 128 bits.
TEST(CrossingCount, WhatCounts) {
    const std::vector<CountCase> cases = {
        {"a square in order", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 0},
        {"a bow tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, 1},
        {"three nodes folded onto one line", {{0, 0}, {10, 0}, {5, 0}}, 0},
        {"three nodes at one point", {{4, 4}, {4, 4}, {4, 4}}, 0},
        {"one node", {{1, 2}}, 0},
        {"two nodes", {{1, 2}, {3, 4}}, 0},
        {"four collinear nodes, overlapping twice", {{0, 0}, {10, 0}, {5, 0}, {15, 0}}, 2},
        {"a node on an edge two along: both its edges touch that one",
         {{0, 0}, {10, 0}, {5, 5}, {5, 0}, {0, 5}},
         2},
        {"a pentagram", {{0, 100}, {59, -81}, {-95, 31}, {95, 31}, {-59, -81}}, 5},
        {"two nodes at one point, apart in the tour", {{0, 0}, {10, 0}, {0, 0}, {0, 10}}, 2},
        {"six nodes at one point: every pair that is not neighbours",
         {{7, 7}, {7, 7}, {7, 7}, {7, 7}, {7, 7}, {7, 7}},
         9},
    };
    for (const CountCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(count_crossings_pairwise(row.vertices), row.crossings);
        EXPECT_EQ(count_crossings_in_grid(row.vertices), row.crossings);
        EXPECT_EQ(count_crossings(row.vertices), row.crossings);
        std::vector<Point> far = row.vertices;
        for (Point& vertex : far) {
            vertex = {vertex.x * FAR_OUT - 1, -vertex.y * FAR_OUT};
        }
        EXPECT_EQ(count_crossings_in_grid(far), row.crossings);
    }
}

// Points of a square of 1000 units in random order: long edges, tens of
// thousands of crossings, counted in the grid.
std::vector<Point> tangled_tour(std::size_t count) {
    std::mt19937_64 random(count);
    std::uniform_int_distribution<std::int64_t> coordinate(0, 1'000'000);
    std::vector<Point> tour(count);
    for (Point& point : tour) {
        point = {coordinate(random), coordinate(random)};
    }
    return tour;
}

// The bound's edge: a count that needs exactly the bound's tests is whole
// and exact; one test fewer stops it, told as incomplete, with no more
// crossings than the tour has. Both ways of counting, pairwise and grid.
TEST(CrossingCount, TheBoundOnTests) {
    const std::vector<std::vector<Point>> tours = {
        {{0, 100}, {59, -81}, {-95, 31}, {95, 31}, {-59, -81}},
        tangled_tour(300),
    };
    for (const std::vector<Point>& tour : tours) {
        SCOPED_TRACE(tour.size());
        const CrossingCount whole = count_crossings_within(tour, NO_TEST_BOUND);
        ASSERT_TRUE(whole.complete);
        EXPECT_EQ(whole.crossings, count_crossings_pairwise(tour));
        ASSERT_GT(whole.pairs_tested, 1U);
        const CrossingCount at_bound = count_crossings_within(tour, whole.pairs_tested);
        EXPECT_TRUE(at_bound.complete);
        EXPECT_EQ(at_bound.crossings, whole.crossings);
        EXPECT_EQ(at_bound.pairs_tested, whole.pairs_tested);
        for (const std::uint64_t bound :
             {whole.pairs_tested - 1, whole.pairs_tested / 2, std::uint64_t{1}, std::uint64_t{0}}) {
            SCOPED_TRACE(bound);
            const CrossingCount stopped = count_crossings_within(tour, bound);
            EXPECT_FALSE(stopped.complete);
            EXPECT_EQ(stopped.pairs_tested, bound);
            EXPECT_LE(stopped.crossings, whole.crossings);
        }
    }
}

// A box wide one way and low the other: its products need more than 64
// bits, though its height alone is small.
TEST(CrossingCount, ALongLowZigzag) {
    std::vector<Point> vertices;
    for (std::int64_t index = 0; index < 32; ++index) {
        vertices.push_back({index * 30'000'000'000, index % 2 == 0 ? 0 : 2'000'000});
    }
    // The closing edge, from the last node back to the first, crosses
    // every other edge but its two neighbours.
    EXPECT_EQ(count_crossings_pairwise(vertices), 29U);
    EXPECT_EQ(count_crossings_in_grid(vertices), 29U);
    EXPECT_EQ(count_crossings(vertices), 29U);
}

TEST(CrossingCount, TourNeighbours) {
    EXPECT_TRUE(are_tour_neighbours(3, 4, 10));
    EXPECT_TRUE(are_tour_neighbours(0, 9, 10));
    EXPECT_FALSE(are_tour_neighbours(0, 8, 10));
    EXPECT_FALSE(are_tour_neighbours(1, 9, 10));
    EXPECT_FALSE(are_tour_neighbours(3, 5, 10));
    EXPECT_TRUE(are_tour_neighbours(0, 2, 3));
}

}  // namespace
