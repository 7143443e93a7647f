#include "tour_drawer/crossings/crossing_count.h"

#include <gtest/gtest.h>

#include <cstdint>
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
