#pragma once

#include "tour_drawer/problem/point.h"

#include <cstddef>
#include <cstdint>
#include <span>

// The crossings of a closed tour: `vertices` are its points in tour order,
// edge i runs from vertex i to vertex i + 1, and the last edge back to
// vertex 0. A crossing is a pair of edges that are not neighbours in the
// tour (do not follow each other, so share no node) and have a point in
// common: they cross, one touches the other, or they overlap on one line
// (segments_meet). Two edges that follow each other never count, even where
// they fold back over each other. Each pair counts once. Tours of fewer
// than four vertices have no crossings.

// A count that may have stopped at a bound on its work.
struct CrossingCount {
    // Every crossing when `complete`; else those found before the count
    // stopped, fewer than or as many as the tour has.
    std::uint64_t crossings = 0;
    // The pairs of edges tested (each pair at most once): the count's work.
    std::uint64_t pairs_tested = 0;
    // False when the count stopped because another pair would have made
    // more than the bound's tests.
    bool complete = true;
};

// No bound: every pair that needs a test is tested.
constexpr std::uint64_t NO_TEST_BOUND = UINT64_MAX;

// The count, exact. Small tours are counted pair by pair; larger ones in a
// grid (count_crossings_in_grid), which tests only pairs of edges that
// share a cell: about linear time on a good tour, whose edges are short and
// cross seldom, and up to the pairs' quadratic time on a tour such as a
// random order, whose long edges share cells with nearly every other.
std::uint64_t count_crossings(std::span<const Point> vertices);

// The same count, stopped before it tests more than `most_pair_tests`
// pairs: complete, and the same as count_crossings, whenever the tour
// needs no more tests than that.
CrossingCount count_crossings_within(std::span<const Point> vertices,
                                     std::uint64_t most_pair_tests);

// The plain count: every pair of edges tested.
std::uint64_t count_crossings_pairwise(std::span<const Point> vertices);

// The count in a grid of about one cell for every edge: every edge is put
// into each cell that it passes, and the pairs that share a cell are tested
// once each (the first time a pair meets in any cell).
std::uint64_t count_crossings_in_grid(std::span<const Point> vertices);

// Whether edges `first` < `second` of a tour of edge_count edges follow
// each other (edge 0 follows the last one).
inline bool are_tour_neighbours(std::size_t first, std::size_t second, std::size_t edge_count) {
    return second == first + 1 || (first == 0 && second + 1 == edge_count);
}
