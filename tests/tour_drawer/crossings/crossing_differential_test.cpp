#include "tour_drawer/crossings/crossing_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using Random = std::mt19937_64;
using Tour = std::vector<Point>;

std::int64_t uniform(Random& random, std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random);
}

// Points anywhere in a square of `side` thousandths from `low`, in random
// order: long edges that cross often. A small side gives many collinear and
// equal points.
Tour scattered(Random& random, std::size_t count, std::int64_t low, std::int64_t side) {
    Tour tour(count);
    for (Point& point : tour) {
        point = {uniform(random, low, low + side), uniform(random, low, low + side)};
    }
    return tour;
}

// A good tour: a jittered grid visited row after row, every other row
// backwards (a serpentine), then a few pieces turned round (2-opt moves
// undone), each of which makes a crossing or two.
Tour serpentine(Random& random, std::size_t count, std::size_t turned_pieces) {
    const auto columns = static_cast<std::size_t>(std::ceil(std::sqrt(count)));
    constexpr std::int64_t SPACING = 1000;
    Tour tour;
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t row = index / columns;
        const std::size_t column = row % 2 == 0 ? index % columns : columns - 1 - index % columns;
        tour.push_back({static_cast<std::int64_t>(column) * SPACING + uniform(random, -300, 300),
                        static_cast<std::int64_t>(row) * SPACING + uniform(random, -300, 300)});
    }
    for (std::size_t piece = 0; piece < turned_pieces; ++piece) {
        const auto first =
            static_cast<std::size_t>(uniform(random, 0, static_cast<std::int64_t>(count) - 1));
        const auto length = static_cast<std::size_t>(uniform(random, 2, 12));
        const std::size_t last = std::min(count, first + length);
        std::reverse(tour.begin() + static_cast<std::ptrdiff_t>(first),
                     tour.begin() + static_cast<std::ptrdiff_t>(last));
    }
    return tour;
}

// Points on one line, x from 0 to `span`, y = slope * x, in random order:
// every pair of edges is collinear.
Tour on_one_line(Random& random, std::size_t count, std::int64_t slope, std::int64_t span) {
    Tour tour(count);
    for (Point& point : tour) {
        const std::int64_t x = uniform(random, 0, span);
        point = {x, slope * x};
    }
    return tour;
}

// Points on three vertical lines, so that many edges run along one another.
Tour on_three_lines(Random& random, std::size_t count) {
    Tour tour(count);
    for (Point& point : tour) {
        point = {7 * uniform(random, 0, 2), uniform(random, 0, 40)};
    }
    return tour;
}

// A dense cluster and far points, visited in turn: long edges through a
// crowd of short ones.
Tour cluster_and_far_points(Random& random, std::size_t count) {
    Tour tour(count);
    for (std::size_t index = 0; index < count; ++index) {
        tour[index] = index % 3 == 0 ? Point{uniform(random, -900'000, 900'000),
                                             uniform(random, -900'000, 900'000)}
                                     : Point{uniform(random, 0, 2'000), uniform(random, 0, 2'000)};
    }
    return tour;
}

// A handful of places, each visited many times.
Tour few_places(Random& random, std::size_t count) {
    const Tour places = {{0, 0}, {5, 0}, {5, 5}, {0, 5}, {10, 10}};
    Tour tour(count);
    for (Point& point : tour) {
        point = places[static_cast<std::size_t>(uniform(random, 0, 4))];
    }
    return tour;
}

// A good tour with a few long jumps to far corners and back.
Tour good_with_long_jumps(Random& random, std::size_t count) {
    Tour tour = serpentine(random, count, 0);
    for (int jump = 0; jump < 4; ++jump) {
        const auto at =
            static_cast<std::size_t>(uniform(random, 0, static_cast<std::int64_t>(count) - 1));
        tour[at] = {uniform(random, -50'000, 100'000), uniform(random, -50'000, 100'000)};
    }
    return tour;
}

struct Family {
    std::string name;
    std::function<Tour(Random&, std::size_t)> make;
};

std::vector<Family> families() {
    constexpr std::int64_t LIMIT = COORDINATE_LIMIT - 1;
    return {
        {"scattered", [](Random& r, std::size_t n) { return scattered(r, n, 0, 1'000'000); }},
        {"scattered in a tiny square",
         [](Random& r, std::size_t n) { return scattered(r, n, -2, 4); }},
        {"scattered to the limit",
         [](Random& r, std::size_t n) { return scattered(r, n, -LIMIT, 2 * LIMIT); }},
        {"serpentine", [](Random& r, std::size_t n) { return serpentine(r, n, 0); }},
        {"serpentine, pieces turned",
         [](Random& r, std::size_t n) { return serpentine(r, n, 1 + n / 20); }},
        {"far serpentine",
         [](Random& r, std::size_t n) {
             Tour tour = serpentine(r, n, 1 + n / 20);
             for (Point& point : tour) {
                 point = {point.x * 1'000'000'000 - LIMIT / 2, point.y * 999'999'937 + 12345};
             }
             return tour;
         }},
        {"one diagonal line", [](Random& r, std::size_t n) { return on_one_line(r, n, 3, 60); }},
        {"one level line", [](Random& r, std::size_t n) { return on_one_line(r, n, 0, 1'000); }},
        {"one long steep line",
         [](Random& r, std::size_t n) { return on_one_line(r, n, 1'000'000, 100'000); }},
        {"three vertical lines", on_three_lines},
        {"cluster and far points", cluster_and_far_points},
        {"few places", few_places},
        {"good with long jumps", good_with_long_jumps},
    };
}

// The grid's count, and the count as the drawer makes it, are the plain
// count of every pair, on tours of every family and of every size from the
// smallest on, below and above the size at which the grid takes over.
TEST(CrossingDifferential, GridCountIsThePairwiseCount) {
    const std::vector<std::size_t> sizes = {3, 4, 5, 6, 7, 8, 13, 31, 32, 33, 64, 100, 257, 700};
    Random random(20261222);
    for (const Family& family : families()) {
        for (const std::size_t size : sizes) {
            for (int round = 0; round < 3; ++round) {
                const Tour tour = family.make(random, size);
                SCOPED_TRACE(family.name + ", " + std::to_string(size) + " nodes, round " +
                             std::to_string(round));
                const std::uint64_t expected = count_crossings_pairwise(tour);
                ASSERT_EQ(count_crossings_in_grid(tour), expected);
                ASSERT_EQ(count_crossings(tour), expected);
            }
        }
    }
}

// Larger tours, once each: grids of many cells, made coarser for the
// tours of long edges.
TEST(CrossingDifferential, LargerToursToo) {
    Random random(7);
    for (const Family& family : families()) {
        const Tour tour = family.make(random, 2000);
        SCOPED_TRACE(family.name);
        ASSERT_EQ(count_crossings(tour), count_crossings_pairwise(tour));
    }
}

}  // namespace
